// The status line: made on demand, growing the dialog once, its INFO text.
#include <gtest/gtest.h>

#include "dialog_test_windows.h"
#include "platform/gui/controls/status_bar.h"

namespace brinsolate::test {
namespace {

// The window rectangle includes the frame, so this is the height of the whole dialog, not only its
// client area.
int Height(const WINDOW& window) {
    RECT frame{};
    ::GetWindowRect(window.HANDLE(), &frame);
    return frame.bottom - frame.top;
}

TEST(StatusLine, ShowingGrowsTheDialogOnceAndHidingShrinksIt) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.SHOW();
    const int height = Height(dialog);
    EXPECT_FALSE(dialog.STATUSBARSHOW());

    dialog.STATUSBARSHOW(true);
    // Showing twice must grow the dialog only once, by 18 pixels in all.
    dialog.STATUSBARSHOW(true);
    EXPECT_EQ(Height(dialog), height + 18);
    ASSERT_NE(dialog.STATUSBAR(), nullptr);
    EXPECT_TRUE(dialog.STATUSBAR()->ISVISIBLE());
    RECT client{}, bar{};
    ::GetClientRect(dialog.HANDLE(), &client);
    ::GetWindowRect(dialog.STATUSBAR()->HANDLE(), &bar);
    ::MapWindowPoints(nullptr, dialog.HANDLE(), reinterpret_cast<::POINT*>(&bar), 2);
    EXPECT_EQ(bar.bottom, client.bottom) << "at the bottom";
    EXPECT_EQ(bar.right - bar.left, client.right) << "over the full width";

    dialog.STATUSBARSHOW(false);
    dialog.STATUSBARSHOW(false);
    EXPECT_EQ(Height(dialog), height);
    // The no-argument form was false before any bar existed and stays true after hiding.
    EXPECT_TRUE(dialog.STATUSBARSHOW()) << "hidden, not destroyed";
}

TEST(StatusLine, HidingALineNeverShownMakesItHiddenAndLeavesTheSize) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    const int height = Height(dialog);
    dialog.STATUSBARINFOTEXT(Value("lost"));  // no line yet: nothing happens
    // Hiding first creates the bar, hidden, without changing the dialog's height.
    dialog.STATUSBARSHOW(false);
    EXPECT_EQ(Height(dialog), height);
    ASSERT_NE(dialog.STATUSBAR(), nullptr);
    EXPECT_FALSE(dialog.STATUSBAR()->ISVISIBLE());
    // The text set before the bar existed is not kept; the INFO part holds only the single blank.
    EXPECT_EQ(dialog.STATUSBAR()->GETTEXT("INFO"_sym), " ");
}

TEST(StatusLine, InfoTextFollowsOneBlank) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.STATUSBARSHOW(true);
    const struct {
        Value text;
        const char* shown;
    } cases[] = {{Value("Saved"), " Saved"}, {Value(""), " "}, {Value(), " "}};
    for (const auto& c : cases) {
        dialog.STATUSBARINFOTEXT(c.text);
        EXPECT_EQ(dialog.STATUSBAR()->GETTEXT("INFO"_sym), c.shown);
    }
}

}  // namespace
}  // namespace brinsolate::test
