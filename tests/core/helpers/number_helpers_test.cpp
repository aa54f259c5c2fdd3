/*
 * Checks how the number helpers read shown texts back into numbers and write numbers out under
 * pictures, with the separators of the national settings. By default a comma marks decimals and a
 * period thousands, while a picture always writes a comma for the thousands place and a period for
 * the decimal place. The last test changes the national settings and puts the saved copy back,
 * showing the helpers read the separators on each call rather than keeping them.
 */
#include "core/helpers/number_helpers.h"

#include <gtest/gtest.h>

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// VOVAL skips any prefix before the digits, drops the period thousands marks, reads the comma as
// the decimal point and stops at the first blank or other character after the number, so "1 000"
// is 1; a text without digits gives 0.
TEST(NumberHelpers, ValReadsWhatUsersTypedOrWereShown) {
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"0", 0},
        {"000", 0},
        {"007", 7},
        {"0,5", 0.5},
        {"000,5", 0.5},
        {"Rp 1.250.000", 1250000},
        {"Rp 1.234.567,50 ", 1234567.5},
        {"12,5%", 12.5},
        {"1.234,5", 1234.5},
        {"-1.500", -1500},
        {"1 000", 1},
        {"abc", 0},
        {"  42", 42},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(VOVAL(c.text).AsFloat(), c.number) << '"' << c.text << '"';
    // A text without decimals gives a long value and one with decimals a float, as the two checks
    // show.
    EXPECT_TRUE(VOVAL("1.250.000").IsLong()) << "a whole number stays whole";
    EXPECT_TRUE(VOVAL("0,5").IsFloat());
}

TEST(NumberHelpers, UntransformKeepsTheNumbersCharacters) {
    EXPECT_EQ(VODECIMALSEPCHR(), ",");
    // Keeps the digits, the given decimal separator and a minus, stops at a blank after digits
    // ("12 34" gives "12") and gives an empty text when there are no digits.
    EXPECT_EQ(VOUNTRANSVALUE("Rp 1.234.567,50 ", ","), "1234567,50");
    EXPECT_EQ(VOUNTRANSVALUE("12 34", ","), "12");
    EXPECT_EQ(VOUNTRANSVALUE("abc", ","), "");
    EXPECT_EQ(VOUNTRANSVALUE("12-3", ","), "12-3");
    EXPECT_EQ(VOUNTRANSVALUE("1,234.5", "."), "1234.5") << "with the decimal point, the comma is a thousands mark";
    // The expectations show the thousands marks removed, leading blanks kept and a trailing
    // percent sign dropped.
    EXPECT_EQ(VOUNTRANSVALUEPICT("1.234.567", "9,999,999"), "1234567");
    EXPECT_EQ(VOUNTRANSVALUEPICT("  1.234,50", "999,999.99"), "  1234,50");
    EXPECT_EQ(VOUNTRANSVALUEPICT("12", "9,999"), "1");
    EXPECT_EQ(VOUNTRANSVALUEPICT("12,5%", "99.9%"), "12,5");
}

TEST(NumberHelpers, TransformShowsZeroAsAText) {
    // A zero is shown as the zero text right-aligned in the width: "999,999" is seven wide, so "-"
    // gets six blanks. With an empty zero text the digit 0 and the suffix are shown; with a zero
    // text the suffix is left out but its width counts, "999" plus " KB" giving six. A zero text
    // wider than the picture, such as "nothing", is shown whole.
    const struct {
        double value;
        const char* picture;
        const char* zero;
        const char* suffix;
        const char* shown;
    } cases[] = {
        {1234.5, "999,999.99", "-", "", "  1.234,50"},
        {0, "999,999", "-", "", "      -"},
        {0, "9,999", "-", "", "    -"},
        {0, "999", "", " KB", "  0 KB"},
        {0, "99", "nothing", "", "nothing"},
        {0, "999", "-", " KB", "     -"},
        {1250000, "999,999,999", "-", "", "  1.250.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VOTRANSFORM2(c.value, c.picture, c.zero, c.suffix), c.shown) << c.picture;
    }
    // VOTRANSFORM shows zero as "-", the same as VOTRANSFORM2 with "-" and no suffix.
    EXPECT_EQ(VOTRANSFORM(0, "999,999"), "      -");
    EXPECT_EQ(VOTRANSFORM(1234.5, "999,999.99"), "  1.234,50");
}

TEST(NumberHelpers, OutputAndPicturesWithThousandsSeparators) {
    // Thousands are grouped with periods after the sign, and the value's own decimal count sets
    // the decimals shown: 1234567.5 with one decimal is "1.234.567,5".
    EXPECT_EQ(VOSETOUTPUT(Value::Float(1234567.5, 1)), "1.234.567,5");
    EXPECT_EQ(VOSETOUTPUT(Value(-123)), "-123");
    EXPECT_EQ(VOSETOUTPUT(Value(-123456)), "-123.456");
    EXPECT_EQ(VOSETOUTPUT(Value(12)), "12");
    EXPECT_EQ(VOSETOUTPUT(Value::Float(0.25, 2)), "0,25");

    // A comma is put before each group of three digits counted from the right, so three or fewer
    // digits stay as they are and an empty text stays empty.
    const struct {
        const char* digits;
        const char* picture;
    } pictures[] = {
        {"999", "999"},
        {"9999", "9,999"},
        {"999999", "999,999"},
        {"9999999", "9,999,999"},
        {"99", "99"},
        {"9999999999", "9,999,999,999"},
        {"", ""},
    };
    for (const auto& c : pictures) EXPECT_EQ(VORETPICTURE(c.digits), c.picture) << c.digits;
}

TEST(NumberHelpers, WholePartAndDecimalsOfThePlainForm) {
    // The whole part is cut toward zero, so −12.75 gives −12; the decimals are padded to the
    // value's decimal count, 3.5 with three giving "500", and a whole value has none.
    EXPECT_EQ(VOINTEGER(Value::Float(12.75, 2)), Value(12));
    EXPECT_EQ(VOINTEGER(Value::Float(-12.75, 2)), Value(-12));
    EXPECT_EQ(VORETDEC(Value::Float(12.75, 2)), "75");
    EXPECT_EQ(VORETDEC(Value::Float(3.5, 3)), "500");
    const Value whole(1250);
    EXPECT_TRUE(VOINTEGER(whole) == whole);
    EXPECT_EQ(VORETDEC(whole), "");
}

TEST(NumberHelpers, GuardedArithmetic) {
    // Dividing by zero gives 0 instead of an infinity; VODEBET turns a negative amount into its
    // size and leaves others as they are.
    EXPECT_EQ(VODIVIDE(10, 0), 0);
    EXPECT_EQ(VODIVIDE(0, 4), 0);
    EXPECT_EQ(VODIVIDE(10, 4), 2.5);
    EXPECT_EQ(VODEBET(-2.5), 2.5);
    EXPECT_EQ(VODEBET(0), 0);
    EXPECT_EQ(VODEBET(7), 7);
}

TEST(NumberHelpers, SeparatorsAreReadOnEveryCall) {
    // The settings are global, so a copy is kept and put back at the end for the tests that expect
    // the default separators.
    const NationalSettings saved = National();
    NationalSettings point = saved;
    point.decimalSeparator = '.';
    point.thousandsSeparator = ',';
    SetNationalSettings(point);
    EXPECT_EQ(VODECIMALSEPCHR(), ".");
    // With the separators swapped, "$ 1,250.75" reads the comma as thousands, and the same picture
    // now writes commas for thousands and a period for decimals.
    EXPECT_DOUBLE_EQ(VOVAL("$ 1,250.75").AsFloat(), 1250.75);
    EXPECT_EQ(VOTRANSFORM(1234.5, "999,999.99"), "  1,234.50");
    SetNationalSettings(saved);
}

}  // namespace
}  // namespace brinsolate
