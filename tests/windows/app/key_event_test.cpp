// The keys the application takes before any window: Esc closing on its
// release, Enter-to-select, Ctrl+Shift+F12, Ctrl+Shift+Home, and the
// dialog's CHECKKEYEVENT.
#include <gtest/gtest.h>

#include <functional>

#include "app_test_windows.h"
#include "choices/list_box/framework_list_box.h"
#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/win32_class.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/win32/windows_services.h"
#include "windows/app/app_object.h"
#include "windows/app/database_info_key.h"

namespace brinsolate::test {
namespace {

// Each test gets a fresh application object and a shown, foreground dialog. The queue is pumped
// before the test starts, so that activation and the initial focus have settled.
class ApplicationKeys : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(dialog.Create());
        dialog.SHOW();
        ::SetForegroundWindow(dialog.HANDLE());
        RunQueuedMessages();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // The short pump lets the focus-change messages be handled before the next key.
    void FocusOn(HWND control) {
        ::SetFocus(control);
        RunQueuedMessages(20);
    }
    // Sends only one transition (down or up), which is what the Esc tests need to separate the
    // key-down from the release.
    void Key(WORD key, bool up) {
        testing::SendKey(key, up);
        RunQueuedMessages();
    }
    // Sends a full press and release, with Ctrl and/or Shift held around it when asked.
    void Press(WORD key, bool control = false, bool shift = false) {
        testing::PressKey(key, control, shift);
        RunQueuedMessages();
    }
    HWND Item(int id) const { return ::GetDlgItem(dialog.HANDLE(), id); }

    _APP app;
    NAVIGATIONDIALOG dialog;
};

TEST_F(ApplicationKeys, EscClosesTheDialogOnceOnItsRelease) {
    // A nonzero result makes the 0 checked at the end show that Esc reset it.
    dialog.RESULT(5);
    FocusOn(Item(ID_FIRST_EDIT));
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(dialog.ACTIVE()) << "nothing on the key-down";
    EXPECT_EQ(dialog.keysSeen, std::vector<int>{VK_ESCAPE}) << "the key-down goes to CHECKKEYEVENT";
    Key(VK_ESCAPE, true);
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_EQ(dialog.RESULT(), 0);
}

// The Esc pressed in the grid cell is the grid's. Its release arrives after the focus has moved to
// the edit, and a later full press there is the one that closes.
TEST_F(ApplicationKeys, EscPressedInAGridClosesNothingUntilTheNextEscElsewhere) {
    FocusOn(dialog.grid->cell);
    Press(VK_ESCAPE);
    EXPECT_TRUE(dialog.ACTIVE());
    FocusOn(Item(ID_FIRST_EDIT));
    Key(VK_ESCAPE, true);
    EXPECT_TRUE(dialog.ACTIVE()) << "a release without its own key-down still belongs to the grid";
    Press(VK_ESCAPE);
    EXPECT_FALSE(dialog.ACTIVE());
}

TEST_F(ApplicationKeys, EscThatClosesADroppedDownListLeavesTheDialogOpen) {
    HWND combo = Item(ID_COMBO);
    FocusOn(combo);
    // Alt is held down across the Down press; only its release is pumped, so the drop-down has
    // opened by the time of the check.
    testing::SendKey(VK_MENU, false);
    testing::PressKey(VK_DOWN);
    Key(VK_MENU, true);
    ASSERT_TRUE(::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << "Alt+Down drops the list down";
    Press(VK_ESCAPE);
    EXPECT_FALSE(::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << "Esc closes the list";
    EXPECT_TRUE(dialog.ACTIVE()) << "and nothing else";
    Press(VK_ESCAPE);
    EXPECT_FALSE(dialog.ACTIVE()) << "the next Esc closes the dialog";
}

// A box or a popup menu takes Esc's key-down in its own loop and closes on
// it; the release alone then reaches the dialog under it. Each case over a
// dialog of its own, which its own Esc still closes afterwards.
TEST_F(ApplicationKeys, EscThatClosesABoxOrAMenuLeavesTheDialogUnderIt) {
    // Real services replace the installed ones so that BOXERROR and BOXASK show system boxes that
    // take real keys. The earlier services are put back at the end.
    WindowsServices boxes;
    RuntimeServices* before = InstallServices(&boxes);
    // A system message box, no window of the GUI layer, has the keyboard.
    const auto boxShown = [] {
        return testing::WaitUntil(
            [] {
                HWND active = ::GetActiveWindow();
                return active && IsClass(active, "#32770") && !GetObjectByHandle(active);
            },
            "the box");
    };
    const auto pressEsc = [] { return testing::PressKey(VK_ESCAPE); };
    // One menu serves all cases and is destroyed once after the loop.
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 1, "Copy");
    const struct {
        const char* what;
        std::function<void(NAVIGATIONDIALOG&)> open;
    } cases[] = {
        {"an error box",
         [&](NAVIGATIONDIALOG& under) {
             // The script runs its steps while BOXERROR blocks in the box's own loop; Finished
             // confirms that every step ran.
             testing::ModalScript script({boxShown(), pressEsc});
             BOXERROR(&under, "Empty field Name !");
             EXPECT_TRUE(script.Finished());
         }},
        {"a box that came between an Esc's press in the dialog and its release",
         [&](NAVIGATIONDIALOG& under) {
             // The Esc key-down reaches the dialog before the box opens; the matching release and
             // a full Esc press then go to the box. The dialog must not pair its key-down with
             // that release.
             Key(VK_ESCAPE, false);
             testing::ModalScript script({boxShown(), [] {
                                              testing::SendKey(VK_ESCAPE, true);
                                              return testing::PressKey(VK_ESCAPE);
                                          }});
             BOXASK(&under, "Do you want to preview the report ?", 1);
             EXPECT_TRUE(script.Finished());
         }},
        {"a context menu",
         [&](NAVIGATIONDIALOG& under) {
             // TPM_RETURNCMD makes TrackPopupMenu return the choice instead of posting a command,
             // so closing with Esc sends nothing to the dialog.
             testing::ModalScript script({testing::WaitUntil(testing::PopupMenuShown, "the menu"), pressEsc});
             RECT area{};
             ::GetWindowRect(::GetDlgItem(under.HANDLE(), ID_FIRST_EDIT), &area);
             ::TrackPopupMenu(menu, TPM_RETURNCMD, area.left, area.bottom, 0, under.HANDLE(), nullptr);
             EXPECT_TRUE(script.Finished());
         }},
    };
    // Each case gets its own dialog over the fixture's dialog, so one case's leftover key state
    // cannot affect the next.
    for (const auto& c : cases) {
        NAVIGATIONDIALOG under;
        ASSERT_TRUE(under.Create());
        under.SHOW();
        ::SetForegroundWindow(under.HANDLE());
        HWND edit = ::GetDlgItem(under.HANDLE(), ID_FIRST_EDIT);
        FocusOn(edit);
        c.open(under);
        RunQueuedMessages();
        EXPECT_TRUE(under.ACTIVE()) << "Esc on " << c.what << " closed the dialog too";
        // Without a window manager Wine sometimes leaves the keyboard with no
        // window after a box closed at once (it gives the X focus back with
        // a stale time); the operator's click brings the dialog back.
        ::SetForegroundWindow(under.HANDLE());
        FocusOn(edit);
        Press(VK_ESCAPE);
        EXPECT_FALSE(under.ACTIVE()) << "after " << c.what << ", an Esc of its own closes the dialog";
    }
    ::DestroyMenu(menu);
    InstallServices(before);
}

// The stub list box has no ITEM_SELECT of its own, so Enter goes by its name to the window's
// CUSTOMERS_SELECT. The stub list view handles Enter itself, which leaves customerSelects at 1.
TEST_F(ApplicationKeys, EnterSelectsThroughTheControlOrItsWindow) {
    FocusOn(Item(ID_LIST));
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 1) << "the window's CUSTOMERS_Select";
    EXPECT_EQ(::GetFocus(), Item(ID_LIST)) << "the key was used up";
    FocusOn(Item(ID_FILLED_LISTVIEW));
    Press(VK_RETURN);
    EXPECT_EQ(dialog.filledList->selects, 1) << "the list view's own ITEM_SELECT";
    EXPECT_EQ(dialog.customerSelects, 1);
}

TEST_F(ApplicationKeys, EnterInTheRealFrameworkListBoxSelectsThroughItsWindowWhileSwitchedOn) {
    // Id 150 is not in the template, so the framework list box is created at the given position.
    // CURRENTITEMNO(1) gives Enter an item to select.
    auto* real =
        dialog.OwnControl(std::make_unique<::brinsolate::_LISTBOX>(&dialog, 150, POINT{10, 10}, DIMENSION{80, 40}));
    real->NAMESYM("CUSTOMERS"_sym);
    real->ADDITEM("one");
    real->CURRENTITEMNO(1);
    FocusOn(real->HANDLE());
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 1) << "the window's CUSTOMERS_Select";
    real->ENTERTOSELECT(false);
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 1) << "switched off: Enter goes on";
}

TEST_F(ApplicationKeys, EnterInTheFrameworkListViewSelectsThroughItsWindow) {
    // Wraps the template's empty list view by its id instead of creating a new window.
    auto* customers = dialog.OwnControl(std::make_unique<::brinsolate::_LISTVIEW>(&dialog, ID_EMPTY_LISTVIEW));
    customers->NAMESYM("CUSTOMERS"_sym);
    FocusOn(Item(ID_EMPTY_LISTVIEW));
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 0) << "Enter-to-select is off at first";
    customers->ENTERTOSELECT(true);
    // The focus is set again because the first Enter, which was not used up, may have moved it on
    // as navigation.
    FocusOn(Item(ID_EMPTY_LISTVIEW));
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 1) << "the window's CUSTOMERS_Select";
    EXPECT_EQ(::GetFocus(), Item(ID_EMPTY_LISTVIEW)) << "the key was used up";
}

TEST_F(ApplicationKeys, OnlyCtrlShiftF12OpensTheDatabaseInformation) {
    int opened = 0;
    SetDatabaseInfoWindow([&] { ++opened; });
    FocusOn(Item(ID_FIRST_EDIT));
    Press(VK_F12);
    Press(VK_F12, true);
    Press(VK_F12, false, true);
    EXPECT_EQ(opened, 0);
    // Each modifier's own key-down reaches CHECKKEYEVENT before F12, hence Ctrl and Shift in the
    // list.
    EXPECT_EQ(dialog.keysSeen, (std::vector<int>{VK_F12, VK_CONTROL, VK_F12, VK_SHIFT, VK_F12}))
        << "the other F12 keys went on to the dialog";
    Press(VK_F12, true, true);
    EXPECT_EQ(opened, 1);
    // Clears the hook so later tests do not call into this test's counter.
    SetDatabaseInfoWindow(nullptr);
}

TEST_F(ApplicationKeys, CtrlShiftHomeAsksWhereToSaveAPictureOfTheScreen) {
    RecordingServices seam;
    // The language is set to 2 for the caption and restored before the assertions, so a failing
    // check cannot leave it changed.
    const long language = LANGUAGEGET();
    LANGUAGESET(2);
    FocusOn(Item(ID_FIRST_EDIT));
    Press(VK_HOME, true, true);
    LANGUAGESET(static_cast<unsigned short>(language));
    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    EXPECT_EQ(seam.saveDialogs[0].caption, "Fillup file name");
    // The save dialog must be owned by the dialog that had the focus.
    EXPECT_EQ(seam.saveDialogs[0].owner, uintptr_t(dialog.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
