// How the answers of the pages are read (page_request.h), tested natively.
#include "link/server/page_request.h"

#include <algorithm>
#include <cctype>

#include "core/json/json_parser.h"
#include "core/json/json_value.h"
#include "link/server/answer_kind.h"

namespace brinsolate {
namespace {

constexpr int kHttpOk = 200;
constexpr std::string_view kBlanks = " \t\r\n";
// How much of the server's words stands beside the sentence for an answer that is not the page's own.
constexpr size_t kWordsShown = 80;

// TRUE when the "<" at `at` opens markup: a tag, its end, a comment or a declaration.
bool OpensMarkup(std::string_view text, size_t at) {
    return at + 1 < text.size() && (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '/' ||
                                    text[at + 1] == '!' || text[at + 1] == '?');
}

// One line of text, no markup, nothing of "Ok:" in it: a refusal as the
// server's pages write them ("Insufficient balance ! Balance : ...").
bool IsPlainRefusal(std::string_view text) {
    const size_t end = text.find_last_not_of(kBlanks);
    if (end == std::string_view::npos) return false;
    text = text.substr(0, end + 1);
    if (text.find_first_of("\r\n") != std::string_view::npos || text.find("Ok:") != std::string_view::npos)
        return false;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (OpensMarkup(text, at)) return false;
    return true;
}

// TRUE for the markup at `at` that sets words apart within a line (bold,
// a link, ...); any other tag ends a line (a title, a break, a paragraph).
bool IsInlineMarkup(std::string_view text, size_t at) {
    size_t start = at + 1;
    if (start < text.size() && text[start] == '/') ++start;
    size_t end = start;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    std::string name(text.substr(start, end - start));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kInline[] = {"a", "b", "i", "u", "em", "strong", "span", "font", "code", "small"};
    return std::find(std::begin(kInline), std::end(kInline), name) != std::end(kInline);
}

// The first line of `text` that says anything, its markup taken out and its
// blanks run together, cut short: the server's words, never its page.
std::string FirstWords(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<' && OpensMarkup(text, at)) {
            const size_t close = text.find('>', at);
            if (close == std::string_view::npos) break;
            if (!IsInlineMarkup(text, at)) plain += '\n';
            at = close;
        } else {
            plain += text[at];
        }
    }
    std::string words;
    for (size_t start = 0; start < plain.size() && words.empty();) {
        const size_t end = std::min(plain.find_first_of("\r\n", start), plain.size());
        for (size_t at = start; at < end; ++at) {
            const bool blank = plain[at] == ' ' || plain[at] == '\t';
            if (!blank) words += plain[at];
            else if (!words.empty() && words.back() != ' ') words += ' ';
        }
        start = end + 1;
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (words.size() > kWordsShown) words = words.substr(0, kWordsShown - 3) + "...";
    return words;
}

// The short sentence that stands for an answer that is not the page's own,
// and beside it the first words of the server's text.
std::string NotThePagesOwn(const HttpAnswer& answer) {
    if (answer.status == kHttpOk && answer.text.find_first_not_of(kBlanks) == std::string::npos)
        return "The answer that came was empty";
    const std::string words = FirstWords(answer.text);
    std::string sentence = "The answer that came was not the page's own";
    if (answer.status != kHttpOk) sentence += " (HTTP status " + std::to_string(answer.status) + ")";
    return words.empty() ? sentence : sentence + ": \"" + words + "\"";
}

}  // namespace

AnswerKind FailureKind(const HttpAnswer& answer) {
    switch (answer.outcome) {
        case HttpOutcome::NotSent: return AnswerKind::TransportFailure;
        case HttpOutcome::NoAnswer: return AnswerKind::Lost;
        case HttpOutcome::Answered: break;
    }
    return AnswerKind::Refused;
}

Answer<std::string> OkValuesOf(const HttpAnswer& answer) {
    if (answer.outcome == HttpOutcome::Answered && IsOkAnswer(answer.text))
        return {AnswerKind::Ok, answer.text.substr(3), {}};
    return {FailureKind(answer), {}, answer.text};
}

Answer<std::string> OnceValuesOf(const HttpAnswer& answer) {
    if (answer.outcome != HttpOutcome::Answered) return {FailureKind(answer), {}, answer.text};
    if (IsOkAnswer(answer.text)) return {AnswerKind::Ok, answer.text.substr(3), {}};
    if (answer.status == kHttpOk && IsPlainRefusal(answer.text)) return {AnswerKind::Refused, {}, answer.text};
    return {AnswerKind::Lost, {}, NotThePagesOwn(answer)};
}

Answer<std::shared_ptr<JSONOBJECT>> JsonRootOf(const HttpAnswer& answer) {
    if (answer.outcome != HttpOutcome::Answered || !IsJsonAnswer(answer.text))
        return {FailureKind(answer), nullptr, answer.text};
    JSONPARSER parser;
    if (!parser.LOADFROMSTRING(answer.text) || !parser.CERRMSG.empty())
        return {AnswerKind::Refused, nullptr, parser.CERRMSG + "\r\n" + answer.text};
    std::shared_ptr<JSONOBJECT> root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    if (!root) return {AnswerKind::Refused, nullptr, answer.text};
    return {AnswerKind::Ok, std::move(root), {}};
}

}  // namespace brinsolate
