// The busy windows no window of the program opens yet: shown at once,
// clips that are missing leave their control empty, WINREDO gives its
// owner back however it goes.
#include <gtest/gtest.h>

#include "owner_form.h"
#include "utility/busy_windows/redo_window.h"
#include "utility/busy_windows/saving_data_window.h"
#include "utility/busy_windows/searching_window.h"
#include "utility/busy_windows/show_delay_window.h"

namespace brinsolate {
namespace {

using testing::OwnerForm;

TEST(OtherBusyWindows, SearchingAndDelayWindowsShowAtOnceAndLeaveTheOwnerUsable) {
    OwnerForm owner;
    WINSEARCHING searching;
    ASSERT_TRUE(searching.INIT(&owner.form));
    EXPECT_FALSE(searching.ODCANIMATION1->OPEN());  // no clip in the current folder: an empty control
    searching.SHOW();
    EXPECT_TRUE(searching.ISVISIBLE());
    EXPECT_EQ(searching.CAPTION(), "Searching...");
    EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE()));
    searching.ENDDIALOG();
    EXPECT_EQ(searching.HANDLE(), nullptr);

    WINSHOWDELAY delay;
    ASSERT_TRUE(delay.INIT(&owner.form));
    delay.ODCINFOTEXT->CAPTION("Wait 5 seconds");
    delay.SHOW();
    EXPECT_TRUE(delay.ISVISIBLE());
    EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE()));
    delay.ENDDIALOG();
    EXPECT_EQ(delay.HANDLE(), nullptr);
}

TEST(OtherBusyWindows, TheSavingWindowShowsItsDiskette) {
    OwnerForm owner;
    WINSAVINGDATA saving;
    ASSERT_TRUE(saving.INIT(&owner.form));
    saving.SHOW();
    EXPECT_TRUE(saving.ISVISIBLE());
    HWND picture = ::GetDlgItem(saving.HANDLE(), WINSAVINGDATA::kIdPicture);
    EXPECT_NE(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_EQ(saving.ODCSAVINGDATATEXT->CAPTION(), "Saving Data...");
    saving.ENDDIALOG();
}

TEST(OtherBusyWindows, TheRedoWindowKeepsItsOwnerDisabledUntilItGoes) {
    const struct {
        bool ended;  // ENDDIALOG, else the object is just destroyed
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        OwnerForm owner;
        {
            WINREDO redo;
            ASSERT_TRUE(redo.INIT(&owner.form, "Redo index..."));
            EXPECT_FALSE(::IsWindowEnabled(owner.form.HANDLE())) << c.ended;
            EXPECT_EQ(redo.CAPTION(), "Redo index...");
            EXPECT_EQ(redo.ODCINFO->CAPTION(), "Redo index...");
            redo.SHOW();
            EXPECT_TRUE(redo.ISVISIBLE());
            if (c.ended) redo.ENDDIALOG();
        }
        EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE())) << c.ended;
    }
}

}  // namespace
}  // namespace brinsolate
