// How the answers are told apart: by their first characters, and for a
// page that must not be done twice, by what only the page itself answers.
#include <gtest/gtest.h>

#include "link/server/answer_kind.h"
#include "link/server/page_request.h"

namespace brinsolate {
namespace {

TEST(AnswerKind, OnlyTheFirstCharactersDecide) {
    const struct {
        const char* answer;
        bool json;
        bool ok;
    } cases[] = {
        {"{\"records\":1}", true, false},
        {"{\"broken", true, false},      // parsing is the caller's business
        {"[{\"id\":1}]", false, false},  // an array is no answer object
        {" {\"id\":1}", false, false},
        {"{ \"id\":1}", false, false},
        {"Ok:57;20240131 09:30;1000", false, true},
        {"Ok", false, false},
        {"ok:1", false, false},
        {"HTTP: Connect error", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsJsonAnswer(c.answer), c.json) << c.answer;
        EXPECT_EQ(IsOkAnswer(c.answer), c.ok) << c.answer;
    }
}

// A booking or a new member's save is refused only by a plain refusal of its
// page: any other answer may come from after the page did its work (a
// gateway gave up waiting, the page failed after its commit), so it is a lost
// answer, shown in a short sentence instead of the page.
TEST(AnswerKind, APageSentOnceIsRefusedOnlyByItsPlainRefusal) {
    const std::string gateway = "<html><head><title>504 Gateway Time-out</title></head><body></body></html>";
    const std::string longShown =
        "The answer that came was not the page's own (HTTP status 502): \"" + std::string(77, 'w') + "...\"";
    const struct {
        const char* what;
        HttpAnswer answer;
        AnswerKind kind;
        const char* text;  // or the values after "Ok:"
    } cases[] = {
        {"done", {HttpOutcome::Answered, "Ok:57;20240131 09:30;1000", 200}, AnswerKind::Ok, "57;20240131 09:30;1000"},
        {"done, another status", {HttpOutcome::Answered, "Ok:57", 500}, AnswerKind::Ok, "57"},
        {"a refusal",
         {HttpOutcome::Answered, "Insufficient balance ! Balance : 1.000,00", 200},
         AnswerKind::Refused,
         "Insufficient balance ! Balance : 1.000,00"},
        {"a refusal and a line end",
         {HttpOutcome::Answered, "Access denied !\r\n", 200},
         AnswerKind::Refused,
         "Access denied !\r\n"},
        {"a gateway's page",
         {HttpOutcome::Answered, gateway, 504},
         AnswerKind::Lost,
         "The answer that came was not the page's own (HTTP status 504): \"504 Gateway Time-out\""},
        {"a refusal's text with another status",
         {HttpOutcome::Answered, "Access denied !", 500},
         AnswerKind::Lost,
         "The answer that came was not the page's own (HTTP status 500): \"Access denied !\""},
        {"blanks", {HttpOutcome::Answered, " \r\n", 200}, AnswerKind::Lost, "The answer that came was empty"},
        {"nothing", {HttpOutcome::Answered, "", 200}, AnswerKind::Lost, "The answer that came was empty"},
        {"a notice before Ok:",
         {HttpOutcome::Answered, "\nNotice: Undefined index: x in /srv/a.php on line 3\nOk:57", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Notice: Undefined index: x in /srv/a.php on line 3\""},
        {"a notice in one line before Ok:",
         {HttpOutcome::Answered, "Notice: x Ok:57", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Notice: x Ok:57\""},
        {"HTML with the status 200",
         {HttpOutcome::Answered, "<br />\n<b>Fatal error</b>: x", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Fatal error: x\""},
        {"a tag in one line",
         {HttpOutcome::Answered, "<b>Warning</b>: x", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Warning: x\""},
        {"a refusal with markup",
         {HttpOutcome::Answered, "Saldo tidak cukup !<br>", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Saldo tidak cukup !\""},
        {"a refusal over two lines",
         {HttpOutcome::Answered, "Saldo tidak cukup !\r\nSaldo : 1.000", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own: \"Saldo tidak cukup !\""},
        {"markup alone",
         {HttpOutcome::Answered, "<br />", 200},
         AnswerKind::Lost,
         "The answer that came was not the page's own"},
        {"a long line",
         {HttpOutcome::Answered, "<p>" + std::string(100, 'w') + "</p>", 502},
         AnswerKind::Lost,
         longShown.c_str()},
        {"a \"<\" that is no tag",
         {HttpOutcome::Answered, "Invalid amount : <5 !", 200},
         AnswerKind::Refused,
         "Invalid amount : <5 !"},
        {"no answer", {HttpOutcome::NoAnswer, "HTTP: Request error", 0}, AnswerKind::Lost, "HTTP: Request error"},
        {"not sent",
         {HttpOutcome::NotSent, "HTTP: Connect error", 0},
         AnswerKind::TransportFailure,
         "HTTP: Connect error"},
    };
    for (const auto& c : cases) {
        const Answer<std::string> read = OnceValuesOf(c.answer);
        EXPECT_EQ(read.kind, c.kind) << c.what;
        EXPECT_EQ(read.Ok() ? read.value : read.text, c.text) << c.what;
    }
}

}  // namespace
}  // namespace brinsolate
