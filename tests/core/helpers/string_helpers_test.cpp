/*
 * Runs the string helpers on small fixed texts: blank tests, hexadecimal conversions both ways,
 * building texts from character codes, random letter strings, character filters and capitalising
 * names. A wrong-length hex text is checked through the message RecordedSystemErrors collects, and
 * the random helpers through properties that must hold in every round.
 */
#include "core/helpers/string_helpers.h"

#include <gtest/gtest.h>

#include <set>

#include "recorded_system_errors.h"

namespace brinsolate {
namespace {

// Blanks, tabs, a doubled "\r" and "\r\n" between blanks count as empty, while a lone "\r", "\n"
// or "\r\n" counts as content.
TEST(StringHelpers, EmptyStringCountsLoneLineBreaksAsContent) {
    const struct {
        const char* text;
        bool empty;
    } cases[] = {
        {"", true},    {" ", true},   {"\t", true},    {"\r\r", true}, {" \r\n ", true},
        {"\r", false}, {"\n", false}, {"\r\n", false}, {" x ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VOEMPTYSTR(c.text), c.empty) << '"' << c.text << '"';
}

TEST(StringHelpers, HexadecimalTextsBothWays) {
    // Exactly one non-blank character gives two uppercase hex digits; a blank or two characters
    // give an empty text. VOSTRING2HEX skips blanks and tabs but keeps "\r".
    EXPECT_EQ(VOCHR2HEX("A"), "41");
    EXPECT_EQ(VOCHR2HEX("\r"), "0D");
    EXPECT_EQ(VOCHR2HEX("\xE9"), "E9");
    EXPECT_EQ(VOCHR2HEX(" "), "");
    EXPECT_EQ(VOCHR2HEX("AB"), "");
    EXPECT_EQ(VOSTRING2HEX("A B"), "4142");
    EXPECT_EQ(VOSTRING2HEX("A\tB\r"), "41420D");

    const struct {
        const char* hex;
        int value;
    } pairs[] = {{"ff", 255}, {"FF", 255}, {"G1", 1}, {"0x", 0}, {"7f", 127}};
    for (const auto& c : pairs) EXPECT_EQ(VOHEX2ASC(c.hex), c.value) << c.hex;

    // Digits are read in pairs and a lone last digit is dropped, so "41424" gives "AB"; a byte
    // above 127 survives the round trip.
    EXPECT_EQ(VOHEX2STRING("41424"), "AB");
    EXPECT_EQ(VOHEX2STRING(""), "");
    EXPECT_EQ(VOHEX2STRING(VOSTRING2HEX("Rp\xE9")), "Rp\xE9");
}

TEST(StringHelpers, HexOfWrongLengthIsAFatalError) {
    testing::RecordedSystemErrors errors;
    // Any length other than two gives 0 and raises one message naming the text and its length.
    EXPECT_EQ(VOHEX2ASC("ABC"), 0);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "Invalid Argument cHex on VOHex2Asc : ABC  length: 3");
}

TEST(StringHelpers, ReturnChrReadsCodesOrJoinsArrays) {
    // A text is read as comma-separated decimal codes, an empty item giving byte 0; an array's
    // elements are trimmed and joined, numbers as their digits; a plain number gives an empty
    // text.
    EXPECT_EQ(RETURNCHR(Value("72,105")), "Hi");
    EXPECT_EQ(RETURNCHR(Value("65")), "A");
    EXPECT_EQ(RETURNCHR(Value("")), "");
    EXPECT_EQ(RETURNCHR(Value("65,,66")), std::string("A\0B", 3));
    EXPECT_EQ(RETURNCHR(Value(Array{Value(" A "), Value("B"), Value(7)})), "AB7");
    EXPECT_EQ(RETURNCHR(Value(65)), "");
}

TEST(StringHelpers, RandomStringNeverRepeatsALetter) {
    // Fifty rounds so that each rule is seen to hold on many random results: only uppercase
    // letters, never "A" first and never the same letter twice in a row.
    for (int round = 0; round < 50; ++round) {
        const std::string text = RETRANDOMSTRING(12);
        ASSERT_EQ(text.size(), 12u);
        EXPECT_NE(text[0], 'A') << text;
        for (size_t i = 0; i < text.size(); ++i) {
            EXPECT_TRUE(text[i] >= 'A' && text[i] <= 'Z') << text;
            if (i > 0) {
                EXPECT_NE(text[i], text[i - 1]) << text;
            }
        }
    }
    EXPECT_EQ(RETRANDOMSTRING(0), "");
}

TEST(StringHelpers, RandomStringEndsForOneCharacterAndReversedRanges) {
    // Both ends are included, and reversed ends still give the letters between them; 200
    // characters make it very likely all three letters appear.
    EXPECT_EQ(RETRANDOMSTRING2(4, "X", "X"), "XXXX");
    std::set<char> seen;
    for (char c : RETRANDOMSTRING2(200, "C", "A")) seen.insert(c);
    EXPECT_EQ(seen, (std::set<char>{'A', 'B', 'C'}));
}

TEST(StringHelpers, DigitSpaceAndCharacterFilters) {
    // An empty text counts as all digits and all blanks; ISALLDIGIT2 also accepts the listed
    // characters, ISALLSPACE accepts no tab, and SCANCHR keeps only listed characters in their
    // order.
    EXPECT_TRUE(ISALLDIGIT(""));
    EXPECT_TRUE(ISALLDIGIT("0123456789"));
    EXPECT_FALSE(ISALLDIGIT("12 3"));
    EXPECT_TRUE(ISALLDIGIT2("12-3", {"-"}));
    EXPECT_FALSE(ISALLDIGIT2("12-3", {"+"}));
    EXPECT_TRUE(ISALLSPACE(""));
    EXPECT_TRUE(ISALLSPACE("   "));
    EXPECT_FALSE(ISALLSPACE(" \t"));
    EXPECT_EQ(SCANCHR("Rp 1.500,-", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","}), "1500,");
}

TEST(StringHelpers, NiceUpperKeepsListedWordsInTheirSpelling) {
    // Each word gets a capital first letter and listed words keep the list's spelling, even first
    // in the text; a listed word straight after the same word is capitalised ("di Di"), and double
    // blanks are kept.
    const struct {
        const char* text;
        std::vector<std::string> words;
        const char* nice;
    } cases[] = {
        {"JOHN OF THE HILL", {"of", "the"}, "John of the Hill"},
        {"ABC SHOP", {"ABC"}, "ABC Shop"},
        {"shop abc", {"ABC"}, "Shop ABC"},
        {"rumah di di sana", {"di"}, "Rumah di Di Sana"},
        {"abc", {"ABC"}, "ABC"},
        {"budi  santoso", {}, "Budi  Santoso"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MAKENICEUPPER(c.text, c.words), c.nice) << c.text;
}

}  // namespace
}  // namespace brinsolate
