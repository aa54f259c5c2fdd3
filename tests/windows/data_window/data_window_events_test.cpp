// The data-window base's control events: hidden buttons, the empty-field
// check, list-view rows and context menus, and the context-menu commands.
#include <gtest/gtest.h>

#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "data_window_test_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::test {
namespace {

// Runs the application loop one step at a time for about 100 ms, so messages posted by the code
// under test are handled before the checks. The unsigned subtraction of tick counts stays correct
// when GetTickCount wraps.
void RunQueuedMessages() {
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 100;) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

// The id goes in the low word with notification 0 and no control handle, the way a menu command
// arrives.
void Command(CUSTOMERWINDOW& window, int id) { ::SendMessageA(window.HANDLE(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

class DataWindowEvents : public ::testing::Test {
protected:
    // The ready-made menus have their items in a known language.
    void SetUp() override {
        // The current language is saved before switching to 2, so TearDown can restore it for the
        // tests that follow.
        language_ = LANGUAGEGET();
        LANGUAGESET(2);
        ASSERT_TRUE(window.Create());
    }
    void TearDown() override { LANGUAGESET(static_cast<unsigned short>(language_)); }
    HWND Item(int id) const { return ::GetDlgItem(window.SurfaceHandle(), id); }
    // Adds count plain rows. With firstDisabled set, only row 1 is disabled.
    void AddRows(int count, bool firstDisabled = false) {
        for (int row = 1; row <= count; ++row) {
            LISTVIEWITEM item;
            item.DISABLED(firstDisabled && row == 1);
            window.rows->ADDITEM(item);
        }
    }
    // A right click on the list: an empty spot for row 0.
    void RightClickRow(int row) {
        // The NM_RCLICK notice the list would send. iItem is row − 1, so row 0 becomes -1, meaning
        // no item.
        NMITEMACTIVATE click{};
        click.hdr = {window.rows->HANDLE(), UINT_PTR(ID_ROWS), UINT(NM_RCLICK)};
        click.iItem = row - 1;
        ::SendMessageA(window.SurfaceHandle(), WM_NOTIFY, ID_ROWS, reinterpret_cast<LPARAM>(&click));
    }
    CUSTOMERWINDOW window;

private:
    long language_ = 0;
};

TEST_F(DataWindowEvents, HiddenPushButtonsShortcutDoesNothing) {
    window.SHOW();
    for (int id : {ID_HIDDEN, ID_ADD})
        ::SendMessageA(window.SurfaceHandle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(Item(id)));
    EXPECT_EQ(window.calls, std::vector<std::string>{"BUTTONADD"});
}

// The code edit (201) is emptied, and the focus moves to the name edit. That must give exactly one
// recorded box, put the focus back in the code edit, and pass the code edit's id to the window's
// kill-focus hook.
TEST_F(DataWindowEvents, LeavingAnEmptyMandatoryEditShowsOneBoxAndTakesTheFocusBack) {
    RecordingServices seam;
    window.SHOW();
    ::SetForegroundWindow(window.HANDLE());
    ::SetFocus(Item(ID_CODE));
    window.code->CAPTION("");
    ::SetFocus(Item(ID_NAME));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "This field cannot be empty !");
    EXPECT_EQ(::GetFocus(), Item(ID_CODE));
    EXPECT_EQ(window.calls, std::vector<std::string>{"EVENT_EDITKILLFOCUS 201"});
}

TEST_F(DataWindowEvents, TickedRowReachesTheListViewWhichTakesUpItsSelection) {
    ::SendMessageA(window.rows->HANDLE(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    AddRows(2);
    RunQueuedMessages();
    // Clears what adding the rows recorded, so only the tick below is counted.
    window.rows->stateChanges.clear();
    window.rows->selectionNotices = 0;
    LVITEMA tick{};
    tick.stateMask = LVIS_STATEIMAGEMASK;
    // Ticking row 2 (index 1) sets state image 2. It must reach ITEMSTATECHANGED as the pair {2,
    // 2}, row then image. The selection notice is checked only after the queue has run again.
    tick.state = INDEXTOSTATEIMAGEMASK(2);
    ::SendMessageA(window.rows->HANDLE(), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&tick));
    EXPECT_EQ(window.rows->stateChanges, (std::vector<std::pair<int, int>>{{2, 2}}));
    RunQueuedMessages();
    EXPECT_EQ(window.rows->selectionNotices, 1);
}

TEST_F(DataWindowEvents, DisabledRowCannotBeSelected) {
    // With row 1 disabled, selecting index 0 is refused, while index 1 is selected.
    AddRows(2, true);
    LVITEMA select{};
    select.stateMask = select.state = LVIS_SELECTED;
    ::SendMessageA(window.rows->HANDLE(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&select));
    ::SendMessageA(window.rows->HANDLE(), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
    EXPECT_EQ(::SendMessageA(window.rows->HANDLE(), LVM_GETITEMSTATE, 0, LVIS_SELECTED), 0);
    EXPECT_EQ(::SendMessageA(window.rows->HANDLE(), LVM_GETITEMSTATE, 1, LVIS_SELECTED), LVIS_SELECTED);
}

TEST_F(DataWindowEvents, RightClickOnAnEmptySpotGreysEditAndDeleteExceptInABrowseDialog) {
    auto menu = std::make_shared<LVMENU1>();
    window.rows->CONTEXTMENU(menu);
    AddRows(1);
    // Row 0 is an empty spot, so edit and delete are greyed. A click on row 1 enables edit again.
    RightClickRow(0);
    EXPECT_TRUE(::GetMenuState(menu->HANDLE(), msg::kCmdEdit, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(menu->HANDLE(), msg::kCmdDelete, MF_BYCOMMAND) & MF_GRAYED);
    RightClickRow(1);
    EXPECT_FALSE(::GetMenuState(menu->HANDLE(), msg::kCmdEdit, MF_BYCOMMAND) & MF_GRAYED);

    _DWDATABROWSER browser;
    ASSERT_TRUE(browser.Create());
    auto browserMenu = std::make_shared<LVMENU1>();
    browser.rows->CONTEXTMENU(browserMenu);
    // The browse dialog's list gets the same empty-spot click (iItem -1), yet edit stays enabled.
    NMITEMACTIVATE click{};
    click.hdr = {browser.rows->HANDLE(), UINT_PTR(ID_ROWS), UINT(NM_RCLICK)};
    click.iItem = -1;
    ::SendMessageA(browser.SurfaceHandle(), WM_NOTIFY, ID_ROWS, reinterpret_cast<LPARAM>(&click));
    EXPECT_FALSE(::GetMenuState(browserMenu->HANDLE(), msg::kCmdEdit, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(DataWindowEvents, ContextMenuCommandsReachTheirHooks) {
    // Of these three ids, only 58021 reaches the help hook, which receives the id.
    Command(window, 58000);
    Command(window, 58022);
    EXPECT_TRUE(window.calls.empty()) << "outside the help commands";
    Command(window, 58021);
    EXPECT_EQ(window.calls, std::vector<std::string>{"BUTTONHELPCALL 58021"});

    window.rows->CONTEXTMENU(std::make_shared<LVMENU1>());
    // The add-choice command comes after a right click has opened the context menu's state. It
    // calls both hooks in order, each with the list's name.
    RightClickRow(0);
    window.calls.clear();
    Command(window, msg::kCmdAddChoice);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"BUTTONTAMBAHPILIHAN ROWS", "BTNTAMBAHPILIHAN ROWS"}));

    // A window that has neither hook must take the same command without failing.
    BROWSEWINDOW withoutHooks;
    ASSERT_TRUE(withoutHooks.Create());
    ::SendMessageA(withoutHooks.HANDLE(), WM_COMMAND, msg::kCmdAddChoice, 0);  // nothing to call
}

TEST_F(DataWindowEvents, TickAllWaitsForAListViewsContextMenu) {
    ::SendMessageA(window.rows->HANDLE(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    AddRows(2);
    auto tickAll = [&] {
        // Builds the menu-command event directly, with the list as its source. This skips the menu
        // and goes straight to MENUCOMMAND.
        EVENT command(window.HANDLE(), WM_COMMAND, MAKEWPARAM(msg::kCmdTickAll, 0), 0);
        MENUCOMMANDEVENT e(command, nullptr, window.rows);
        window.MENUCOMMAND(e);
    };
    auto ticked = [&](int row) { return window.rows->GETITEMATTRIBUTES(row)->STATEIMAGEINDEX() == 2; };
    // Before any right click, tick-all changes nothing. After one, both rows show state image 2.
    tickAll();
    EXPECT_FALSE(ticked(1) || ticked(2)) << "no context menu was opened yet";
    window.rows->CONTEXTMENU(std::make_shared<LVMENU1>());
    RightClickRow(1);
    tickAll();
    EXPECT_TRUE(ticked(1) && ticked(2));
}

}  // namespace
}  // namespace brinsolate::test
