#include <gtest/gtest.h>

#include "link/server/answer_kind.h"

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

}  // namespace
}  // namespace brinsolate
