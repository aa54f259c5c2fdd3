// Calculator-style number entry on the text an edit shows, key by key, as
// the pocket calculator takes it.
#include <gtest/gtest.h>

#include <string>

#include "edits/single_line/numeric_entry.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// Types `keys` into a number shown by `picture`, starting from `start`
// ("<" is Backspace), as the edit does after the first key of a focus: the
// text shown is laid out again after every key.
Value TypeKeys(const std::string& picture, const Value& start, const std::string& keys, NumericEntry entry = {}) {
    Value value = start;
    for (char key : keys) {
        const std::string shown = FormatPicture(value, picture);
        if (key == '<') value = EraseNumberKey(entry, shown, picture, ',');
        else if (auto typed = TypeNumberKey(entry, shown, picture, key, ',')) value = *typed;
    }
    return value;
}

TEST(NumericEntry, DigitsComeInFromTheRightAndDecimalsFromTheLeft) {
    struct Case { const char* picture; Value start; const char* keys; Value expected; };
    const Case cases[] = {
        // The worked examples: six whole digits in two groups, two decimals.
        {"999,999.99", Value(0), "12", Value(12)},
        {"999,999.99", Value(0), "12.5", Value::Float(12.5, 2)},
        {"999,999.99", Value(0), "12.57", Value::Float(12.57, 2)},
        {"999,999.99", Value(0), "12.578", Value::Float(12.58, 2)},  // the last place is replaced
        {"999,999.99", Value(0), "12.578<", Value::Float(12.5, 2)},
        {"999,999.99", Value(0), "12.578<<", Value::Float(12, 2)},
        {"999,999.99", Value(0), "12.578<<<", Value::Float(12, 2)},  // leaves the decimals
        {"999,999.99", Value(0), "12.578<<<<", Value::Float(1, 2)},
        {"999,999.99", Value(0), "1234567", Value(234567)},            // the leftmost digit falls off
        {"999,999,999", Value(123456789), "1", Value(234567891)},
        {"999,999,999", Value(0), "12.34", Value(1234)},               // no decimals: "." changes nothing
        {"", Value(0), "123", Value(0)},                               // no picture, no digits
        {"999 copies", Value(5), "42", Value(542)},
        {"999.99%", Value(0), "95.5", Value::Float(95.5, 2)},
        {"999,999.99", Value::Float(-5, 2), "3", Value(-53)},           // the sign stays in the text
        {"999,999.99", Value(-5), "<", Value(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeKeys(c.picture, c.start, c.keys), c.expected) << c.picture << " " << c.keys;
}

TEST(NumericEntry, BackspaceOverTheLastDigitOfANegativeNumberShowsAPlainZero) {
    EXPECT_EQ(FormatPicture(TypeKeys("999,999.99", Value(-5), "<"), "999,999.99"), "      0,00");
    EXPECT_EQ(FormatPicture(TypeKeys("999,999", Value(-5), "<"), "999,999"), "      0");
}

TEST(NumericEntry, DecimalKeyOnlyMovesOnToTheDecimals) {
    NumericEntry entry;
    EXPECT_FALSE(TypeNumberKey(entry, "     12,00", "999,999.99", '.', ',').has_value());
    EXPECT_TRUE(entry.decimalMode);
    EXPECT_EQ(entry.decimalIndex, 0);
}

TEST(NumericEntry, NumberTooLargeForThePictureStartsAfresh) {
    NumericEntry entry;
    EXPECT_EQ(TypeNumberKey(entry, FormatPicture(Value(1234567), "999,999"), "999,999", '7', ','), Value(7));
    entry = {true, 0};
    EXPECT_EQ(TypeNumberKey(entry, FormatPicture(Value(1234567), "999,999.99"), "999,999.99", '5', ','),
              Value::Float(0.5, 2));
}

}  // namespace
}  // namespace brinsolate
