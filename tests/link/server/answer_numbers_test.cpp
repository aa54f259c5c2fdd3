// Numbers read from the server's answers, natively: each reader takes a
// number whole or refuses it, in text and in JSON, and the save answer's id
// and PIN follow the same rule.
#include "link/server/answer_numbers.h"

#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "link/server/pages/member_save_answer.h"

namespace brinsolate {
namespace {

// The texts every reader refuses: a number with anything after its digits,
// or anything before them.
constexpr const char* kNoNumbers[] = {"", "2abc", "12abc", "2 3", "1e3", " 2", "2 ", "+2", "-", "0x1A", "2;"};

// WholeNumberText takes digits alone, with an optional leading minus. Leading zeros are allowed,
// so "007" is 7. Values past 32 bits still read, but 9999999999999999999 exceeds the signed 64-bit
// maximum and is refused.
TEST(AnswerNumbers, WholeNumbersAreDigitsAloneWithAMinusFirst) {
    const struct {
        const char* text;
        std::optional<std::int64_t> number;
    } cases[] = {
        {"0", 0},
        {"57", 57},
        {"007", 7},
        {"-5", -5},
        {"2147483648", 2147483648},
        {"999999999999999999", 999999999999999999},
        {"9999999999999999999", {}},
        {"2.5", {}},
        {"2.", {}},
        {"--2", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumberText(c.text), c.number) << c.text;
    // kNoNumbers is refused here as it is by AmountText. No reader trims blanks, takes a plus sign
    // or hex, or stops at a separator such as ";".
    for (const char* text : kNoNumbers) EXPECT_EQ(WholeNumberText(text), std::nullopt) << text;
}

// An amount needs digits on both sides of at most one point, so ".5", "5." and "-.5" are refused.
// A comma is never a decimal separator.
TEST(AnswerNumbers, AmountsAreDigitsWithOnePointAndAMinusFirst) {
    const struct {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"150000", 150000}, {"1750000.5", 1750000.5},
        {"-3.25", -3.25},   {"0.0001", 0.0001},
        {"12,5", {}},       {".5", {}},
        {"5.", {}},         {"1.2.3", {}},
        {"-.5", {}},        {"1 000", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountText(c.text), c.amount) << c.text;
    for (const char* text : kNoNumbers) EXPECT_EQ(AmountText(text), std::nullopt) << text;
}

TEST(AnswerNumbers, JsonNumbersAreReadWholeAndStringsByTheTextRule) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING(
        R"({"int":57,"whole":2.0,"exp":1e3,"half":2.5,"big":4294967297,"str":"57","strMinus":"-5",)"
        R"("strLetters":"2abc","strBlank":" 2","strHalf":"2.5","strExp":"1e3","strEmpty":"","null":null,)"
        R"("yes":true,"obj":{"a":1},"arr":[1]})"));
    const auto root = parser.ROOTJSON()->VALASOBJECT();
    ASSERT_TRUE(root);
    // A JSON number counts as whole when its value is whole: 2.0 and 1e3 give 2 and 1000, while
    // 2.5 is only an amount. Strings follow the text rules, so a quoted "1e3" is refused by both
    // readers. Null and a missing key give 0, while true, objects and arrays give nothing.
    const struct {
        const char* key;
        std::optional<std::int64_t> whole;
        std::optional<double> amount;
        // This is the text JsonAsWritten gives for refusals. Strings come back as sent, and true
        // comes back as "true". Numbers come back in the form listed, so 1e3 becomes "1000" while
        // 2.0 stays "2.0". Containers come back as a size summary.
        const char* written;
    } cases[] = {
        {"int", 57, 57, "57"},
        {"whole", 2, 2, "2.0"},
        {"exp", 1000, 1000, "1000"},
        {"half", {}, 2.5, "2.5"},
        {"big", 4294967297, 4294967297.0, "4294967297"},
        {"str", 57, 57, "57"},
        {"strMinus", -5, -5, "-5"},
        {"strLetters", {}, {}, "2abc"},
        {"strBlank", {}, {}, " 2"},
        {"strHalf", {}, 2.5, "2.5"},
        {"strExp", {}, {}, "1e3"},
        {"strEmpty", {}, {}, ""},
        {"null", 0, 0, ""},
        {"missing", 0, 0, ""},
        {"yes", {}, {}, "true"},
        {"obj", {}, {}, "<JSONObject; Size = 1>"},
        {"arr", {}, {}, "<JSONArray; Size = 1>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonWholeNumber(*root, c.key), c.whole) << c.key;
        EXPECT_EQ(JsonAmount(*root, c.key), c.amount) << c.key;
        EXPECT_EQ(JsonAsWritten(*root, c.key), c.written) << c.key;
    }
}

// AsInt32 and AsUint32 pass a 64-bit value through only when it fits the 32-bit range. -2147483648
// fits a signed int, but 2147483648 does not. An unsigned value refuses -1 and 4294967296. An
// empty input stays empty.
TEST(AnswerNumbers, ThirtyTwoBitsHoldWhatTheyCanAndNothingMore) {
    EXPECT_EQ(AsInt32(2147483647), 2147483647);
    EXPECT_EQ(AsInt32(-2147483648LL), -2147483647 - 1);
    EXPECT_EQ(AsInt32(2147483648LL), std::nullopt);
    EXPECT_EQ(AsInt32(std::nullopt), std::nullopt);
    EXPECT_EQ(AsUint32(4294967295LL), 4294967295u);
    EXPECT_EQ(AsUint32(4294967296LL), std::nullopt);
    EXPECT_EQ(AsUint32(-1), std::nullopt);
}

// "Ok:" is taken off before: the member's id, and a new member's PIN after ";".
TEST(SavedMemberAnswer, TheIdAndThePinAreReadWholeOrTheAnswerIsRefused) {
    // An id of 0 marks a refused case, and pin then holds the refusal text. In " 57" the text
    // keeps the id's own leading blank after the prefix's blank. A PIN after ";" must be exactly
    // six digits, with leading zeros kept. An empty PIN after ";" gives an empty PIN.
    const struct {
        const char* values;
        std::int32_t id;  // 0: refused
        const char* pin;  // the PIN read, or the refusal's text
    } cases[] = {
        {"57", 57, ""},
        {"57;639494", 57, "639494"},
        {"57;", 57, ""},
        {"57;012345", 57, "012345"},
        {"2abc;639494", 0, "The server answered an invalid member id: 2abc"},
        {"12abc", 0, "The server answered an invalid member id: 12abc"},
        {"2.5", 0, "The server answered an invalid member id: 2.5"},
        {"2 3", 0, "The server answered an invalid member id: 2 3"},
        {"1e3", 0, "The server answered an invalid member id: 1e3"},
        {" 57", 0, "The server answered an invalid member id:  57"},
        {"0", 0, "The server answered an invalid member id: 0"},
        {"2147483648", 0, "The server answered an invalid member id: 2147483648"},
        {"", 0, "The server answered an invalid member id: "},
        {"57;63949", 0, "The server answered an invalid PIN: 63949"},
        {"57;6394945", 0, "The server answered an invalid PIN: 6394945"},
        {"57;63 494", 0, "The server answered an invalid PIN: 63 494"},
        {"57;639494;1", 0, "The server answered an invalid PIN: 639494;1"},
    };
    for (const auto& c : cases) {
        // Any refusal is AnswerKind::Refused, whether it comes from the id or the PIN. A bad PIN
        // refuses the whole answer even when the id read.
        const Answer<SavedMember> saved = ReadSavedMember(c.values);
        if (c.id == 0) {
            EXPECT_EQ(saved.kind, AnswerKind::Refused) << c.values;
            EXPECT_EQ(saved.text, c.pin) << c.values;
            continue;
        }
        ASSERT_TRUE(saved.Ok()) << c.values << ": " << saved.text;
        EXPECT_EQ(saved.value.id, c.id) << c.values;
        EXPECT_EQ(saved.value.pin, c.pin) << c.values;
    }
}

}  // namespace
}  // namespace brinsolate
