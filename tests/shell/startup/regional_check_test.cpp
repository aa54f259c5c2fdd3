// The regional check: only a plain 10-character rendering of 4143442847 is
// accepted; anything else is refused with the box, byte for byte.
#include <gtest/gtest.h>

#include "platform/runtime/national_format.h"
#include "platform/runtime/testing/recording_services.h"
#include "shell/startup/regional_check.h"

namespace brinsolate {
namespace {

// The refusal is compared whole, text and caption alike, so any change to its wording, spacing or
// the CRLF between its two sentences fails every refused case below.
constexpr char kRefusal[] =
    "Your Ms. Windows Regional+Language setting was not acceptable by our application !\r\n"
    "Country Set 'English (United Stated)' is not allowed to be customized modified, except other country set !";

// Each rendering goes straight to AcceptRegionalRendering: only blanks around the digits are
// trimmed, so grouping marks, decimals, exponent form, a sign, an empty string or a tab all mean
// refusal.
TEST(RegionalCheck, RenderingsOfTheProbeNumber) {
    const struct {
        const char* rendering;
        bool accepted;
    } cases[] = {
        {"4143442847", true},
        {"  4143442847  ", true},
        {"4.143.442.847", false},
        {"4,143,442,847", false},
        {"4143442847,00", false},
        {"4143442847.0", false},
        {"4,14344E+09", false},
        {"-1", false},
        {"", false},
        {"4143442847\t", false},  // only blanks are trimmed
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, so a refused rendering must show exactly one box of its
        // own.
        RecordingServices seam;
        EXPECT_EQ(AcceptRegionalRendering(c.rendering), c.accepted) << '"' << c.rendering << '"';
        if (c.accepted) {
            EXPECT_TRUE(seam.messageBoxes.empty()) << c.rendering;
            continue;
        }
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.rendering;
        EXPECT_EQ(seam.messageBoxes[0].text, kRefusal);
        EXPECT_EQ(seam.messageBoxes[0].caption, "Error");
        // Owner 0: the box is shown with no owner window.
        EXPECT_EQ(seam.messageBoxes[0].owner, 0u);
    }
}

TEST(RegionalCheck, TheProgramsNumberFormattingPasses) {
    RecordingServices seam;
    // With default national settings the program's own formatting must yield an accepted rendering
    // and show no box.
    SetNationalSettings(NationalSettings{});
    EXPECT_TRUE(ISREGIONALSETTINGOK());
    EXPECT_TRUE(seam.messageBoxes.empty());
}

}  // namespace
}  // namespace brinsolate
