// How the answers of the pages are read (page_request.h), tested natively.
#include "link/server/page_request.h"

#include <cctype>

#include "core/json/json_parser.h"
#include "core/json/json_value.h"
#include "link/server/answer_kind.h"

namespace brinsolate {
namespace {

constexpr int kHttpOk = 200;

// One line of text, no markup, nothing of "Ok:" in it: a refusal as the
// server's pages write them ("Insufficient balance ! Balance : ...").
bool IsPlainRefusal(std::string_view text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) return false;
    text = text.substr(0, end + 1);
    if (text.find_first_of("\r\n") != std::string_view::npos || text.find("Ok:") != std::string_view::npos)
        return false;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (at + 1 < text.size() && (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '/' ||
                                     text[at + 1] == '!' || text[at + 1] == '?'))
            return false;
    return true;
}

// The short sentence that stands for an answer that is not the page's own.
std::string NotThePagesOwn(const HttpAnswer& answer) {
    if (answer.status != kHttpOk)
        return "The answer that came was not the page's own (HTTP status " + std::to_string(answer.status) + ")";
    if (answer.text.find_first_not_of(" \t\r\n") == std::string::npos) return "The answer that came was empty";
    return "The answer that came was not the page's own";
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
