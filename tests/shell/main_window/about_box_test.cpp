// The about box: its texts, its links and its OK.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/global_settings.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "shell/main_window/about_box.h"
#include "windows/error_report/support_address.h"

namespace brinsolate {
namespace {

// Sends a left-button press and release at client point (2,2) straight to the control's window
// procedure, so the control handles them as its own click without going through the input queue.
void ClickText(HWND dialog, int id) {
    HWND text = ::GetDlgItem(dialog, id);
    ::SendMessageA(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::SendMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST(AboutBox, ShowsTheReleaseAndOpensItsLinks) {
    RecordingServices seam;
    const std::string name = APPLICATIONNAMEGET();
    WINHELPABOUTQZ about;
    ASSERT_TRUE(about.INIT(nullptr));
    EXPECT_EQ(about.CAPTION(), name);
    EXPECT_EQ(testing::TextOf(about.HANDLE(), WINHELPABOUTQZ::kIdVersion), name + ", Release: " + APPRELEASEGET());
    EXPECT_EQ(testing::TextOf(about.HANDLE(), WINHELPABOUTQZ::kIdEmail), kSupportAddress);
    EXPECT_FALSE(testing::TextOf(about.HANDLE(), WINHELPABOUTQZ::kIdCopyright).empty());
    // The steps run in order inside the modal loop that SHOW starts. The first clicks both links.
    // The second clicks OK, which ends that loop so SHOW returns and the checks below run.
    testing::ModalScript script({
        [&] {
            ClickText(about.HANDLE(), WINHELPABOUTQZ::kIdWebsite);
            ClickText(about.HANDLE(), WINHELPABOUTQZ::kIdEmail);
            return true;
        },
        [&] { return testing::ClickControl(about.HANDLE(), WINHELPABOUTQZ::kIdOk); },
    });
    about.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(about.RESULT(), 0);
    // The recording services note each shell open, so the two clicks are recorded in click order.
    // First comes the website with the "Open" verb, then the support address as a mailto: link.
    // Only the first entry's verb is checked.
    ASSERT_EQ(seam.shellOpens.size(), 2u);
    EXPECT_EQ(seam.shellOpens[0].verb, "Open");
    EXPECT_EQ(seam.shellOpens[0].file, WINHELPABOUTQZ::kWebsite);
    EXPECT_EQ(seam.shellOpens[1].file, std::string("mailto:") + kSupportAddress);
}

}  // namespace
}  // namespace brinsolate
