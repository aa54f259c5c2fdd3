/*
 * Checks the fixed port list, the name check and the parity letters, each against literal answers.
 */
#include <gtest/gtest.h>

#include "devices/port_names.h"

namespace brinsolate {
namespace {

TEST(PortNames, TheFixedList) {
    const auto withNone = PORTAVAILABLE(true);
    // 37 names: "---", then COM1 to COM28, then LPT1 to LPT8. Without the marker there are 36.
    ASSERT_EQ(withNone.size(), 37u);
    EXPECT_EQ(withNone.front(), "---");
    EXPECT_EQ(withNone[1], "COM1");
    EXPECT_EQ(withNone[28], "COM28");
    EXPECT_EQ(withNone.back(), "LPT8");
    EXPECT_EQ(PORTAVAILABLE(false).size(), 36u);
}

TEST(PortNames, ValidNamesOnly) {
    struct Case {
        const char* name;
        const char* fallback;
        const char* answer;
    };
    // A valid name comes back as given; anything else, lower case or a trailing blank included,
    // gives the fallback, which is empty in all but the empty-name case.
    const Case cases[] = {
        {"LPT8", "", "LPT8"}, {"COM29", "", ""},    {"---", "", ""},   {"COM", "", ""},
        {"lpt1", "", ""},     {"", "COM1", "COM1"}, {"COM1 ", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PORTVALID(c.name, c.fallback), c.answer) << '"' << c.name << '"';
}

TEST(PortNames, ParityLetters) {
    // Parities 0 to 4 map to N, O, E, M and S; 5 is out of range and gives the empty string.
    const char* const letters[] = {"N", "O", "E", "M", "S", ""};
    for (uint16_t parity = 0; parity < 6; ++parity) EXPECT_EQ(PARITYTOCHAR(parity), letters[parity]);
}

}  // namespace
}  // namespace brinsolate
