/*
 * Checks that ServerValueText writes each kind of Value in the server's form: whole numbers
 * plainly, floats with the decimals they were given, booleans as 1 and 0, dates as YYYYMMDD with
 * an empty date empty, and text with blanks trimmed. It also checks that ServerTrimmed strips
 * whitespace, NUL and vertical tabs only at the ends.
 */
#include <gtest/gtest.h>

#include "link/server/server_value.h"

namespace brinsolate {
namespace {

TEST(ServerValue, EachKindInTheServersForm) {
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(1234), "1234"},
        {Value(-7), "-7"},
        {Value(12.5), "12.5"},
        {Value::Float(1234.5, 2), "1234.50"},
        {Value::Float(150000, 0), "150000"},
        {Value::Float(-0.25, 2), "-0.25"},
        {Value(4143442847u), "4143442847"},
        {Value(true), "1"},
        {Value(false), "0"},
        {Value(Date()), ""},
        {Value(Date::FromYMD(2024, 1, 31)), "20240131"},
        {Value("  Ann Smith  "), "Ann Smith"},
        {Value("   "), ""},
        {Value("\tTab"), "\tTab"},  // only blanks are trimmed
        {Value(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerValueText(c.value), c.text) << c.text;
}

// What a server's trim takes away at either end, and nothing inside.
TEST(ServerValue, TheServersTrimTakesBlanksTabsLineEndsNulAndVerticalTabsAtEitherEnd) {
    const struct {
        // A std::string rather than a C string, so that the case with embedded NULs keeps all six
        // of its characters.
        std::string text;
        const char* kept;
    } cases[] = {
        {"Cash\t", "Cash"},         {"\r\nCash \x0B", "Cash"}, {std::string("\0Cash\0", 6), "Cash"},
        {"a\tb\r\nc", "a\tb\r\nc"}, {" \t\r\n", ""},           {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerTrimmed(c.text), c.kept) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace brinsolate
