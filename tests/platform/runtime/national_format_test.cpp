/*
 * Tests national number and date texts with a decimal comma and a thousands point. NumberText
 * gives trimmed plain text. FormatPicture lays a number into a picture of 9s. FormatTextPicture
 * places text position by position. TextToNumber reads numbers back, using the national separator
 * or a point. The date functions convert both eight-digit and day/month/year texts. Random and
 * whole-calendar round trips check that writing and reading agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/runtime/national_format.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

TEST(NumberText, TrimmedPlainForm) {
    struct Case {
        Value number;
        const char* text;
    };
    // Value::Float carries its own number of decimals. A plain double sum gets eight decimals, and
    // a text value gives empty text.
    const Case cases[] = {
        {Value(4143442847u), "4143442847"},  // the regional check: exactly 10 characters
        {Value(0), "0"},
        {Value(-1500), "-1500"},
        {Value(-2147483647 - 1), "-2147483648"},
        {Value::Float(12.5, 2), "12,50"},
        {Value::Float(1234567.5, 1), "1234567,5"},
        {Value::Float(12.75, 0), "13"},
        {Value::Float(2.675, 2), "2,68"},      // as written in decimal, not as stored
        {Value::Float(-2.675, 2), "-2,68"},
        {Value::Float(-0.001, 2), "0,00"},     // no sign on a zero
        {Value(0.1 + 0.2), "0,30000000"},
        {Value::Float(1e20, 0), "100000000000000000000"},
        {Value("12"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.number), c.text) << c.text;
}

TEST(NumberText, FollowsTheCurrentSeparator) {
    // The settings are saved and put back so later tests still see the comma.
    const NationalSettings saved = National();
    NationalSettings point = saved;
    point.decimalSeparator = '.';
    SetNationalSettings(point);
    EXPECT_EQ(NumberText(Value::Float(12.5, 2)), "12.50");
    SetNationalSettings(saved);
}

TEST(NumberPicture, ShowsNationalSeparators) {
    struct Case {
        Value number;
        const char* picture;
        const char* shown;
    };
    // Commas in the picture become thousands points and its point becomes the decimal comma. The
    // result keeps the picture's width, padded on the left. 99.999 rounds to 100,00, which fills
    // all seven positions, and 1234.567 in "9999" rounds to 1235.
    const Case cases[] = {
        {Value(1234.5), "999,999.99", "  1.234,50"},
        {Value::Float(1234567.5, 1), "999,999,999.9", "  1.234.567,5"},
        {Value(1234567), "999,999,999", "  1.234.567"},
        {Value(123), "999,999", "    123"},
        {Value(-123), "999,999", "   -123"},
        {Value(-1234), "999,999", " -1.234"},
        {Value(0), "999,999", "      0"},
        {Value(0.5), "999.99", "  0,50"},
        {Value(0.5), ".99", ",50"},
        {Value(12.5), "999.99%", " 12,50%"},
        {Value(99.999), "999.99%", "100,00%"},
        {Value(5), "999999. ", "     5, "},
        {Value(4143442847u), "999999999999999", "     4143442847"},
        {Value(1234.567), "9999", "1235"},
        {Value(-0.004), "99.99", " 0,00"},
        {Value(999999), "999,999", "999.999"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPicture(c.number, c.picture), c.shown) << c.picture << " " << c.shown;
    // More decimal positions than the formatting keeps digits for (a report form's picture may ask).
    EXPECT_EQ(FormatPicture(Value(1.5), "9." + std::string(60, '9')), "1,5" + std::string(59, '0'));
}

TEST(NumberPicture, OverflowForm) {
    struct Case {
        Value number;
        const char* picture;
        const char* shown;
    };
    // On overflow every digit and separator position becomes an asterisk, while the % is kept.
    // -123 needs four positions and "999" has three.
    const Case cases[] = {
        {Value(1234567), "999,999", "*******"},
        {Value(-123), "999", "***"},  // no room for the sign
        {Value(99999.5), "9,999.99", "********"},
        {Value(1000), "999.99%", "******%"},
        {Value(std::numeric_limits<double>::infinity()), "999", "***"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPicture(c.number, c.picture), c.shown) << c.picture;
}

TEST(TextPicture, LaysOutPositionByPosition) {
    struct Case {
        const char* text;
        const char* picture;
        const char* shown;
    };
    // A literal takes the text character at its position. For "0404", the characters at positions
    // 0 and 1 are kept, the '0' at position 2 gives way to '/', the '4' lands at position 3, and
    // the rest is blank. '!' upper-cases and a short picture cuts the text.
    const Case cases[] = {
        {"04/04/2024", "99/99/9999", "04/04/2024"},
        {"", "99/99/9999", "  /  /    "},
        {"0404", "99/99/9999", "04/4 /    "},  // literals take their positions
        {"abc1", "!!!!", "ABC1"},
        {"abcdef", "XXX", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTextPicture(c.text, c.picture), c.shown) << c.text;
}

TEST(TextToNumber, NationalDecimalSeparator) {
    struct Case {
        const char* text;
        Value number;
        int decimals;
        bool isFloat;
    };
    // Reading stops at the first character that cannot continue the number, so "12-3" gives 12 and
    // "1.234" gives 1. Decimals count the digits after the comma. Numbers too large for a long,
    // and everything with a comma, come back as floats.
    const Case cases[] = {
        {"1234,5", Value(1234.5), 1, true},
        {"-1500", Value(-1500), 0, false},
        {"", Value(0), 0, false},
        {"   ", Value(0), 0, false},
        {"0,5", Value(0.5), 1, true},
        {"  12,50", Value(12.5), 2, true},
        {"12-3", Value(12), 0, false},
        {"1.234", Value(1), 0, false},  // "." is no decimal separator here
        {"abc", Value(0), 0, false},
        {"-", Value(0), 0, false},
        {",25", Value(0.25), 2, true},
        {"4143442847", Value(4143442847u), 0, true},
        {"99999999999999999999999", Value(1e23), 0, true},
    };
    for (const Case& c : cases) {
        const Value n = TextToNumber(c.text);
        EXPECT_EQ(n, c.number) << c.text;
        EXPECT_EQ(n.Decimals(), c.decimals) << c.text;
        EXPECT_EQ(n.IsFloat(), c.isFloat) << c.text;
    }
}

TEST(TextToNumber, ReadsBackWhatNumberTextAndPicturesShow) {
    // A fixed seed makes each run test the same 2000 amounts, with 0 to 4 decimals in turn.
    std::mt19937 numbers(4711);
    std::uniform_real_distribution<double> amounts(-1e9, 1e9);
    for (int i = 0; i < 2000; ++i) {
        const int decimals = i % 5;
        const Value shown = Value::Float(amounts(numbers), decimals);
        const Value read = TextToNumber(NumberText(shown));
        // The tolerance is half a unit in the last decimal shown, for example 0.005 with two
        // decimals.
        EXPECT_NEAR(read.AsFloat(), shown.AsFloat(), 0.5 * std::pow(10.0, -decimals)) << NumberText(shown);
        EXPECT_EQ(NumberText(read), NumberText(shown));

        // A picture shows the same digits as the plain form with its own decimals.
        const int pictureDecimals = decimals ? 4 : 0;
        std::string laidOut = FormatPicture(shown, decimals ? "999,999,999,999.9999" : "999,999,999,999");
        std::erase(laidOut, National().thousandsSeparator);
        std::erase(laidOut, ' ');
        EXPECT_EQ(laidOut, NumberText(Value::Float(shown.AsFloat(), pictureDecimals)));
    }
}

TEST(TextToNumber, PointForServerAndJsonTexts) {
    struct Case {
        const char* text;
        Value number;
        int decimals;
    };
    // With a point as the separator an exponent is read: "1.5E3" is 1500 with no decimals and
    // "2e-3" has three. A comma stops the reading.
    const Case cases[] = {
        {"12.50", Value(12.5), 2},
        {"12", Value(12), 0},
        {"-0.125xyz", Value(-0.125), 3},
        {"1.5E3", Value(1500), 0},
        {"2e-3", Value(0.002), 3},
        {"12,5", Value(12), 0},
        {"1e", Value(1), 0},  // an exponent needs digits
    };
    for (const Case& c : cases) {
        const Value n = TextToNumber(c.text, '.');
        EXPECT_EQ(n, c.number) << c.text;
        EXPECT_EQ(n.Decimals(), c.decimals) << c.text;
    }
    EXPECT_TRUE(TextToNumber("2e-3", '.').IsFloat());
    EXPECT_TRUE(TextToNumber("12", '.').IsLong());
}

TEST(DateTexts, EightDigitsBothWays) {
    struct Case {
        const char* digits;
        Date date;
    };
    // Digits are read as year, month and day. Days that do not exist, short texts and separators
    // give an empty date, and an empty date is written as eight spaces.
    const Case cases[] = {
        {"20240404", Date::FromYMD(2024, 4, 4)},
        {"20240229", Date::FromYMD(2024, 2, 29)},
        {"20230229", Date()},
        {"19000229", Date()},
        {"20241301", Date()},
        {"2024040", Date()},
        {"        ", Date()},
        {"2024-4-4", Date()},
        {"00010101", Date::FromYMD(1, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(DateFromDigits(c.digits), c.date) << c.digits;
    EXPECT_EQ(DateToDigits(Date::FromYMD(2024, 4, 4)), "20240404");
    EXPECT_EQ(DateToDigits(Date::FromYMD(1, 1, 1)), "00010101");
    EXPECT_EQ(DateToDigits(Date()), "        ");
}

TEST(DateTexts, NationalFormatBothWays) {
    EXPECT_EQ(DateToText(Date::FromYMD(2024, 4, 4)), "04/04/2024");
    EXPECT_EQ(DateToText(Date()), "  /  /    ");
    struct Case {
        const char* text;
        Date date;
    };
    // A two-digit year of 69 reads as 2069 and 70 as 1970. A point is accepted as a separator as
    // well as a slash.
    const Case cases[] = {
        {"04/04/2024", Date::FromYMD(2024, 4, 4)},
        {"4/4/2024", Date::FromYMD(2024, 4, 4)},
        {"31/12/69", Date::FromYMD(2069, 12, 31)},  // two-digit years follow the epoch 1970
        {"01/01/70", Date::FromYMD(1970, 1, 1)},
        {"29/02/2023", Date()},
        {"  /  /    ", Date()},
        {"04/04", Date()},
        {"04.04.2024", Date::FromYMD(2024, 4, 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToDate(c.text), c.date) << c.text;
}

TEST(DateTexts, RoundTripsOverTheWholeCalendar) {
    // Stepping 997 days from the first day until AddDays leaves the range checks about 3,660 dates
    // across the calendar.
    for (Date d = Date::FromYMD(1, 1, 1); !d.IsEmpty(); d = d.AddDays(997)) {
        EXPECT_EQ(DateFromDigits(DateToDigits(d)), d);
        EXPECT_EQ(TextToDate(DateToText(d)), d);
    }
}

TEST(DateTexts, TodayAndTimeComeFromTheClock) {
    RecordingServices seam;
    // The clock comes from the recording services, and TimeText shows its hour, minute and second,
    // each padded to two digits.
    seam.now = {Date::FromYMD(2024, 4, 4), 7, 5, 9, 250};
    EXPECT_EQ(Today(), Date::FromYMD(2024, 4, 4));
    EXPECT_EQ(TimeText(), "07:05:09");
}

}  // namespace
}  // namespace brinsolate
