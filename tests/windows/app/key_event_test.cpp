// The keys the application takes before any window: Esc closing on its
// release, Enter-to-select, Ctrl+Shift+F12, Ctrl+Shift+Home, and the
// dialog's CHECKKEYEVENT.
#include <gtest/gtest.h>

#include "app_test_windows.h"
#include "choices/list_box/framework_list_box.h"
#include "core/settings/global_settings.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"
#include "windows/app/database_info_key.h"

namespace brinsolate::test {
namespace {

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

    void FocusOn(HWND control) {
        ::SetFocus(control);
        RunQueuedMessages(20);
    }
    void Key(WORD key, bool up) {
        testing::SendKey(key, up);
        RunQueuedMessages();
    }
    void Press(WORD key, bool control = false, bool shift = false) {
        testing::PressKey(key, control, shift);
        RunQueuedMessages();
    }
    HWND Item(int id) const { return ::GetDlgItem(dialog.HANDLE(), id); }

    _APP app;
    NAVIGATIONDIALOG dialog;
};

TEST_F(ApplicationKeys, EscClosesTheDialogOnceOnItsRelease) {
    dialog.RESULT(5);
    FocusOn(Item(ID_FIRST_EDIT));
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(dialog.ACTIVE()) << "nothing on the key-down";
    EXPECT_EQ(dialog.keysSeen, std::vector<int>{VK_ESCAPE}) << "the key-down goes to CHECKKEYEVENT";
    Key(VK_ESCAPE, true);
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_EQ(dialog.RESULT(), 0);
}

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
    auto* customers = dialog.OwnControl(std::make_unique<::brinsolate::_LISTVIEW>(&dialog, ID_EMPTY_LISTVIEW));
    customers->NAMESYM("CUSTOMERS"_sym);
    FocusOn(Item(ID_EMPTY_LISTVIEW));
    Press(VK_RETURN);
    EXPECT_EQ(dialog.customerSelects, 0) << "Enter-to-select is off at first";
    customers->ENTERTOSELECT(true);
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
    EXPECT_EQ(dialog.keysSeen, (std::vector<int>{VK_F12, VK_CONTROL, VK_F12, VK_SHIFT, VK_F12}))
        << "the other F12 keys went on to the dialog";
    Press(VK_F12, true, true);
    EXPECT_EQ(opened, 1);
    SetDatabaseInfoWindow(nullptr);
}

TEST_F(ApplicationKeys, CtrlShiftHomeAsksWhereToSaveAPictureOfTheScreen) {
    RecordingServices seam;
    const long language = LANGUAGEGET();
    LANGUAGESET(2);
    FocusOn(Item(ID_FIRST_EDIT));
    Press(VK_HOME, true, true);
    LANGUAGESET(static_cast<unsigned short>(language));
    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    EXPECT_EQ(seam.saveDialogs[0].caption, "Fillup file name");
    EXPECT_EQ(seam.saveDialogs[0].owner, uintptr_t(dialog.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
