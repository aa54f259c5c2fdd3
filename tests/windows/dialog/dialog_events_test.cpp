// Control events passed on in two steps, and the empty-field check.
#include <gtest/gtest.h>

#include "dialog_test_windows.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/window_base/control_events.h"

namespace brinsolate::test {
namespace {

void LoseFocus(const BASEDIALOG& dialog, const CONTROL& edit) {
    ::SendMessageA(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(edit.CONTROLID(), EN_KILLFOCUS),
                   reinterpret_cast<LPARAM>(edit.HANDLE()));
}

TEST(DialogEvents, EditChangeReachesTheEditThenTheDialog) {
    struct Case {
        bool shown;
        bool autoWords;
        int autoWordCalls;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        BASEDIALOG dialog;
        ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
        if (c.shown) dialog.SHOW();
        dialog.EDITCHANGEEVENT = c.autoWords;
        ::SetWindowTextA(dialog.editA->HANDLE(), "Ana");
        EXPECT_EQ(dialog.editA->changeHooks, 1);
        EXPECT_EQ(dialog.editA->autoWordCalls, c.autoWordCalls) << "shown " << c.shown << " switch " << c.autoWords;
        EXPECT_EQ(dialog.log.back(), "EVENT_EDITCHANGE 101");
    }
}

TEST(DialogEvents, LeavingAnEmptyMandatoryEditShowsOneBoxAndTakesTheFocusBack) {
    RecordingServices seam;
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.SHOW();
    ::SetFocus(dialog.editB->HANDLE());  // the operator moved from A to B
    dialog.editA->notAllowEmpty = true;
    dialog.editB->notAllowEmpty = true;
    // The box takes the focus from the next empty mandatory edit, and so does
    // the focus coming back: no second box.
    seam.messageBoxScript.push_back([&](const MessageBoxRequest&) {
        LoseFocus(dialog, *dialog.editB);
        return IDOK;
    });
    LoseFocus(dialog, *dialog.editA);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "This field cannot be empty !");
    EXPECT_EQ(::GetFocus(), dialog.editA->HANDLE());
    EXPECT_EQ(dialog.log.back(), "EVENT_EDITKILLFOCUS 101");

    // Filled, or not mandatory: no box.
    ::SetWindowTextA(dialog.editA->HANDLE(), "x");
    LoseFocus(dialog, *dialog.editA);
    dialog.editB->notAllowEmpty = false;
    LoseFocus(dialog, *dialog.editB);
    EXPECT_EQ(seam.messageBoxes.size(), 1u);

    // After the box the check works again.
    ::SetWindowTextA(dialog.editA->HANDLE(), "  ");
    LoseFocus(dialog, *dialog.editA);
    EXPECT_EQ(seam.messageBoxes.size(), 2u) << "blank text is empty";
}

// A box that does not come back (the program ended from it) leaves the
// check ready for the next empty mandatory edit.
TEST(DialogEvents, TheEmptyFieldCheckWorksAgainAfterABoxThatThrew) {
    RecordingServices seam;
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.editA->notAllowEmpty = true;
    seam.messageBoxScript.push_back([](const MessageBoxRequest&) -> int { throw ProgramEnded(1); });
    MandatoryFieldCheck check;
    EXPECT_THROW(check.Check(dialog, *dialog.editA), ProgramEnded);
    check.Check(dialog, *dialog.editA);
    EXPECT_EQ(seam.messageBoxes.size(), 2u) << "no box the second time";
}

}  // namespace
}  // namespace brinsolate::test
