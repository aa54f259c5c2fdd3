// Form navigation through the application's loop: real keys to the control
// with the focus, and where the focus is afterwards.
#include <gtest/gtest.h>

#include "app_test_windows.h"
#include "core/private_messages.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

class FormNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(dialog.Create());
        // The framework's combo box marks its edit field.
        ::SetWindowLongPtrA(ComboEdit(), GWLP_USERDATA, LONG_PTR(msg::kComboEditFieldMarker));
        dialog.SHOW();
        ::SetForegroundWindow(dialog.HANDLE());
        RunQueuedMessages();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    HWND Item(int id) const { return ::GetDlgItem(dialog.HANDLE(), id); }
    HWND ComboEdit() const { return ::GetWindow(Item(ID_COMBO), GW_CHILD); }
    // The dialog item that holds the focus (the combo box for its edit field).
    int FocusedItem() const {
        HWND focus = ::GetFocus();
        while (focus && ::GetParent(focus) != dialog.HANDLE()) focus = ::GetParent(focus);
        return focus ? ::GetDlgCtrlID(focus) : 0;
    }
    int FocusAfter(int startId, WORD key) {
        // As the dialog manager moves the focus, so a push button becomes the default one.
        ::SendMessageA(dialog.HANDLE(), WM_NEXTDLGCTL, WPARAM(Item(startId)), TRUE);
        if (dropCombo) ::SendMessageA(Item(ID_COMBO), CB_SHOWDROPDOWN, TRUE, 0);
        testing::PressKey(key);
        RunQueuedMessages();
        const int focused = FocusedItem();
        ::SendMessageA(Item(ID_COMBO), CB_SHOWDROPDOWN, FALSE, 0);
        return focused;
    }

    _APP app;
    NAVIGATIONDIALOG dialog;
    bool dropCombo = false;
};

struct NavigationCase {
    const char* what;
    int start;
    WORD key;
    int focusAfter;
};

TEST_F(FormNavigation, EnterAndDownGoToTheNextControlUnlessTheControlNeedsTheKey) {
    const NavigationCase cases[] = {
        {"Enter in an edit", ID_FIRST_EDIT, VK_RETURN, ID_APPLY},
        {"Down in an edit", ID_FIRST_EDIT, VK_DOWN, ID_APPLY},
        {"Up in a push button", ID_APPLY, VK_UP, ID_FIRST_EDIT},
        {"Enter in a push button", ID_APPLY, VK_RETURN, ID_APPLY},
        {"Enter in a want-Enter multi-line edit", ID_WANT_ENTER_EDIT, VK_RETURN, ID_WANT_ENTER_EDIT},
        {"Down in a want-Enter multi-line edit", ID_WANT_ENTER_EDIT, VK_DOWN, ID_WANT_ENTER_EDIT},
        {"Enter in a plain multi-line edit", ID_PLAIN_MULTILINE_EDIT, VK_RETURN, ID_LIST},
        {"Down in a list box", ID_LIST, VK_DOWN, ID_LIST},
        {"Down in a closed combo box", ID_COMBO, VK_DOWN, ID_EMPTY_LISTVIEW},
        {"Up in a closed combo box", ID_COMBO, VK_UP, ID_LIST},
        {"Down in an empty list view", ID_EMPTY_LISTVIEW, VK_DOWN, ID_FILLED_LISTVIEW},
        {"Down in a list view with items", ID_FILLED_LISTVIEW, VK_DOWN, ID_FILLED_LISTVIEW},
        {"Up in an edit", ID_LAST_EDIT, VK_UP, ID_FILLED_LISTVIEW},
    };
    for (const NavigationCase& c : cases) EXPECT_EQ(FocusAfter(c.start, c.key), c.focusAfter) << c.what;

    EXPECT_EQ(dialog.applyCalls, 1) << "Enter clicked the push button";
    char text[64] = {};
    ::GetWindowTextA(Item(ID_WANT_ENTER_EDIT), text, sizeof text);
    EXPECT_STREQ(text, "\r\n") << "Enter made a new line";
    EXPECT_EQ(::SendMessageA(Item(ID_LIST), LB_GETCURSEL, 0, 0), 1) << "Down moved the selection";
    EXPECT_FALSE(::GetKeyState(VK_SHIFT) & 0x8000) << "the simulated Shift is released";
}

// The focus put on a push button by its window, not by the dialog manager,
// leaves the button as it was (not the default one): Enter clicks it all the
// same, once per press, and also where the dialog takes Enter unconverted.
TEST_F(FormNavigation, EnterClicksThePushButtonWithTheFocusHoweverTheFocusCameThere) {
    for (const bool trapEnter : {true, false}) {
        dialog.trapEnter = trapEnter;
        dialog.applyCalls = 0;
        ::SetFocus(Item(ID_APPLY));
        ASSERT_FALSE(::SendMessageA(Item(ID_APPLY), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        testing::PressKey(VK_RETURN);
        RunQueuedMessages();
        EXPECT_EQ(dialog.applyCalls, 1) << "TRAPENTERKEY " << trapEnter;
        EXPECT_EQ(FocusedItem(), ID_APPLY) << "TRAPENTERKEY " << trapEnter;
    }
}

TEST_F(FormNavigation, DroppedComboBoxKeepsTheCursorKeysButNotEnter) {
    dropCombo = true;
    EXPECT_EQ(FocusAfter(ID_COMBO, VK_DOWN), ID_COMBO);
    EXPECT_EQ(::SendMessageA(Item(ID_COMBO), CB_GETCURSEL, 0, 0), 0) << "Down moved within the list";
    EXPECT_EQ(FocusAfter(ID_COMBO, VK_UP), ID_COMBO);
    EXPECT_EQ(FocusAfter(ID_COMBO, VK_RETURN), ID_EMPTY_LISTVIEW);
    EXPECT_EQ(::SendMessageA(Item(ID_COMBO), CB_GETCURSEL, 0, 0), 0) << "the choice stays when Enter moves on";
}

TEST_F(FormNavigation, DialogRefusingTheConversionGetsTheKeysUnchanged) {
    dialog.trapEnter = false;
    EXPECT_EQ(FocusAfter(ID_FIRST_EDIT, VK_RETURN), ID_FIRST_EDIT);
    EXPECT_EQ(FocusAfter(ID_FIRST_EDIT, VK_DOWN), ID_APPLY) << "only Enter is refused";
    dialog.trapCursor = false;
    EXPECT_EQ(FocusAfter(ID_FIRST_EDIT, VK_DOWN), ID_FIRST_EDIT);
    EXPECT_EQ(FocusAfter(ID_LAST_EDIT, VK_UP), ID_LAST_EDIT);
    EXPECT_EQ(FocusAfter(ID_EMPTY_LISTVIEW, VK_DOWN), ID_EMPTY_LISTVIEW);
}

}  // namespace
}  // namespace brinsolate::test
