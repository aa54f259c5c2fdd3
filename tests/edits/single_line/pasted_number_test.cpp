// The number of a pasted text is read whole or refused: no part of it may
// pass for the number.
#include <gtest/gtest.h>

#include "edits/single_line/pasted_number.h"

namespace brinsolate {
namespace {

TEST(PastedNumber, TakesTheWholeNumberOrNothing) {
    const struct {
        const char* clipboard;
        const char* number;  // nullptr: no number
    } cases[] = {
        {"7000", "7000"},
        {" 7 000 ", "7000"},
        {"7\xA0"
         "000",
         "7000"},  // the no-break blank of formatted numbers
        {"1 234 567,50", "1234567,50"},
        {"1.234.567", "1234567"},
        {"1.234,5", "1234,5"},
        {"0,125", "0,125"},
        {",5", "0,5"},
        {"-7", "-7"},
        {"+7", "7"},
        {"Rp 12.345,6", "12345,6"},
        {"Rp. 12.000,-", "12000"},
        {"150000\r\n", "150000"},  // a cell copied from a sheet
        {"\t42\t", "42"},
        {"007", "007"},
        // A part of the text would pass for the number.
        {"1e9", nullptr},
        {"12 34", nullptr},
        {"1.23", nullptr},  // "." groups thousands: a group of three or none
        {"1.2345", nullptr},
        {"1234.567", nullptr},   // a first group longer than three
        {"1.234 567", nullptr},  // two kinds of separator
        {"7  000", nullptr},
        {"1,234.50", nullptr},  // another country's separators
        {"12,", nullptr},
        {"12,5,3", nullptr},
        {"12abc", nullptr},
        {"12 Rp", nullptr},
        {"3 + 4", nullptr},
        {"- 7", nullptr},  // a sign apart from its number
        {"Rp -", nullptr},
        {"abc", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {",-", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> read = PastedNumberText(c.clipboard, ',', '.');
        if (c.number) EXPECT_EQ(read, std::optional<std::string>(c.number)) << "\"" << c.clipboard << "\"";
        else EXPECT_EQ(read, std::nullopt) << "\"" << c.clipboard << "\" read as " << read.value_or("");
    }
}

}  // namespace
}  // namespace brinsolate
