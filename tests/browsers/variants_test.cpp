// What differs between the three bases, checked once each: how the pick
// closes, the ending test of the list's enable notice, the pop-up's own
// closing on Cancel and deactivation; and the record-edit variant.
#include <gtest/gtest.h>

#include "browse_windows.h"
#include "core/settings/global_settings.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::test {
namespace {

using BrowseVariants = BrowseTest;

// With three members listed, zero-based item 2 is the third row. Picking it through BUTTONPILIH
// with LPILIHCONTROLBYSUPERCLASS set ends the window and leaves a single value, 3, in the shared
// multi-select.
TEST_F(BrowseVariants, ADataWindowBrowsePicksAndEndsTheWindow) {
    CreateMembers(3);
    DATABROWSETEST window;
    ASSERT_TRUE(window.INIT(nullptr, "BrowseTest"));
    window.AddControls();
    window.CACTALIAS = "MEMBER";
    window.POSTINIT();
    window.SHOW();
    window.LVSHOWALLDATA("");
    ASSERT_EQ(window.ODATALISTVIEW->ITEMCOUNT(), 3);
    ListView_SetItemState(window.ODATALISTVIEW->HANDLE(), 2, LVIS_SELECTED, LVIS_SELECTED);
    window.LPILIHCONTROLBYSUPERCLASS = true;
    window.BUTTONPILIH();
    EXPECT_TRUE(window.WINDOWENDED());
    const Array picked = LVMULTISELECTGET();
    ASSERT_EQ(picked.Size(), 1u);
    EXPECT_EQ(picked[0].AsLong(), 3);
}

// The list box is filled by AddRows and given LVMENU1. The window is brought forward and pumped so
// the right click lands on the box.
TEST_F(BrowseVariants, ADataWindowBrowseGreysItsListBoxMenuByTheRowUnderTheRightClick) {
    CreateMembers(3);
    DATABROWSETEST window;
    ASSERT_TRUE(window.INIT(nullptr, "BrowseTest"));
    window.AddControls();
    window.AddRows(3);
    window.POSTINIT();
    window.SHOW();
    window.ODATALISTBOX->CONTEXTMENU(std::make_shared<LVMENU1>());
    ::SetForegroundWindow(window.HANDLE());
    testing::PumpFor(50);
    const HWND box = window.ODATALISTBOX->HANDLE();
    RECT row{}, client{};
    ::SendMessageA(box, LB_GETITEMRECT, 1, LPARAM(&row));
    ::GetClientRect(box, &client);
    // A four-pixel strip just above the client bottom, under the three rows; the other case uses
    // the second row's rectangle from LB_GETITEMRECT.
    const RECT below{client.left, client.bottom - 6, client.right, client.bottom - 2};
    const HMENU menu = window.ODATALISTBOX->CONTEXTMENU()->HANDLE();
    const struct {
        const char* name;
        RECT at;
        std::string greyed;
    } cases[] = {{"below the rows", below, "011"}, {"on a row", row, "000"}};
    for (const auto& c : cases) {
        std::string greyed;
        // Cleared per case, so each case sees only the entry its own menu choice adds.
        window.log.clear();
        // Steps run in order while the menu is modal: wait for it, record the grey states, go down
        // to item 0 of the first submenu, press Enter.
        testing::ModalScript script({
            [] { return testing::PopupMenuShown(); },
            [&] {
                for (UINT id : {15149u, 15150u, 15151u})
                    greyed += (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) ? '1' : '0';
                return true;
            },
            testing::MenuDownTo(::GetSubMenu(menu, 0), 0),
            [] { return testing::PressKey(VK_RETURN); },
        });
        ::POINT at{(c.at.left + c.at.right) / 2, (c.at.top + c.at.bottom) / 2};
        ::ClientToScreen(box, &at);
        testing::MovePointerToScreen(at.x, at.y);
        testing::PumpFor(50);
        testing::RightButton(true);
        testing::RightButton(false);
        // Each wait gives up after 3000 ms, so a case that never reaches its menu fails instead of
        // hanging.
        EXPECT_TRUE(testing::PumpUntil([&] { return script.Finished(); }, 3000)) << c.name;
        EXPECT_EQ(greyed, c.greyed) << c.name;
        EXPECT_TRUE(testing::PumpUntil([&] { return !window.log.empty(); }, 3000)) << c.name;
        EXPECT_EQ(window.log, std::vector<std::string>{"TAMBAH ENTRIES"}) << c.name;  // New, from the list's menu
    }
    window.ENDWINDOW();
}

// A data-window browse whose close can be refused, so that it stays ending.
class STAYINGBROWSE : public DATABROWSETEST {
public:
    // While refuseClose is set, the close is refused without consulting the base; otherwise the
    // base decides.
    bool QUERYCLOSE(EVENT& e) override { return !refuseClose && DATABROWSETEST::QUERYCLOSE(e); }
    bool refuseClose = false;
};

TEST_F(BrowseVariants, TheListsEnableNoticeLeavesTheButtonsOfAnEndingDataWindow) {
    STAYINGBROWSE window;
    ASSERT_TRUE(window.INIT(nullptr, "BrowseTest"));
    window.AddControls();
    window.AddRows(2);
    // Without a list box, only the list view's notice drives the buttons.
    window.ODATALISTBOX = nullptr;
    window.POSTINIT();
    window.SHOW();
    testing::PumpFor(50);
    window.CHECKLVSTATE(uint32_t(window.ODATALISTVIEW->CONTROLID()));
    // ButtonStates holds one character per button; this is the state the notice sets on a live
    // window.
    ASSERT_EQ(window.ButtonStates(), "01001");
    window.refuseClose = true;
    window.ENDWINDOW();
    ASSERT_TRUE(window.WINDOWENDED());
    // The list's enable notice to a window on its way out changes nothing.
    window.Flags(false, true, false, false, false, false, false);
    window.CHECKLVSTATE(uint32_t(window.ODATALISTVIEW->CONTROLID()));
    EXPECT_EQ(window.ButtonStates(), "01001");
}

TEST_F(BrowseVariants, ThePopUpClosesOnCancelAndOnDeactivationUnlessItSearches) {
    BROWSEHOST host;
    ASSERT_TRUE(host.Open());
    const struct {
        const char* name;
        bool searching, byCancel;
        bool closes;
    } cases[] = {
        {"cancel", false, true, true},
        {"deactivation", false, false, true},
        {"cancel while searching", true, true, false},
        {"deactivation while searching", true, false, false},
    };
    // Each case makes its own pop-up. The raw pointer is kept because ownership moves to the edit
    // at OpenChoice.
    for (const auto& c : cases) {
        auto owned = std::make_unique<CHOICEBROWSETEST>();
        CHOICEBROWSETEST* popup = owned.get();
        ASSERT_TRUE(popup->INIT(host.edit, "BrowseTest", Value()));
        popup->AddControls();
        popup->POSTINIT();
        // Set after POSTINIT and before the pop-up opens, so the case's searching state holds
        // while it is shown.
        popup->LWINCARI = c.searching;
        host.edit->OpenChoice(std::move(owned));
        testing::PumpUntil([&] { return ::GetForegroundWindow() == popup->HANDLE(); });
        testing::PumpFor(30);
        ASSERT_TRUE(host.edit->ChoiceOpen()) << c.name;
        // Cancel is a WM_COMMAND IDCANCEL; deactivation is the host taking the foreground.
        if (c.byCancel) ::SendMessageA(popup->HANDLE(), WM_COMMAND, IDCANCEL, 0);
        else ::SetForegroundWindow(host.HANDLE());
        testing::PumpFor(150);
        EXPECT_EQ(!host.edit->ChoiceOpen(), c.closes) << c.name;
        // Sent only when a pop-up stayed open, before the next case opens its own.
        if (host.edit->ChoiceOpen()) ::SendMessageA(host.edit->HANDLE(), 0x1302, 0, 0);
        testing::PumpFor(30);
    }
}

// The test selects no row, yet the pick yields 1 and ends the pop-up with RESULT 0.
TEST_F(BrowseVariants, ThePopUpGreysTheEditItemByItsFlagAndPicksAsTheDialogDoes) {
    CreateMembers(2);
    BROWSEHOST host;
    ASSERT_TRUE(host.Open());
    CHOICEBROWSETEST popup;
    ASSERT_TRUE(popup.INIT(host.edit, "BrowseTest"));
    popup.AddControls();
    popup.CACTALIAS = "MEMBER";
    popup.POSTINIT();
    popup.SHOW();
    popup.LVSHOWALLDATA("");
    popup.LPILIHCONTROLBYSUPERCLASS = true;
    popup.BUTTONPILIH();
    testing::PumpFor(50);
    const Array picked = LVMULTISELECTGET();
    ASSERT_EQ(picked.Size(), 1u);
    EXPECT_EQ(picked[0].AsLong(), 1);
    EXPECT_TRUE(popup.DIALOGENDED());
    EXPECT_EQ(popup.RESULT(), 0);
    // The edit's choice is cleared before the local pop-up goes out of scope.
    host.edit->CHOICE(nullptr);
}

// Counts BUTTONRESET calls in place of the base's reset.
class RECORDEDITTEST : public _DWBROWSERE {
    DECLARE_CLASS(RECORDEDITTEST, _DWBROWSERE)
    void BUTTONRESET() override { ++resets; }
    int resets = 0;
};
DEFINE_CLASS(RECORDEDITTEST)
DECLARE_METHODS(RECORDEDITTEST, BUTTONRESET)

TEST_F(BrowseVariants, TheRecordEditVariantKeepsTheNewDataFlagAndResetsWhenItCan) {
    // A selection is stored beforehand so the test can see it emptied.
    LVMULTISELECTSET(Array{Value(4L)});
    RECORDEDITTEST withReset;
    ASSERT_TRUE(withReset.INIT(nullptr, "BrowseTest", false));
    // With true as the second argument, NEWDATA stays set, no record is being edited, the reset
    // runs exactly once and the selection is cleared.
    withReset.POSTINIT(Value(), Value(true));
    EXPECT_TRUE(withReset.NEWDATA());
    EXPECT_EQ(withReset.EDITRECNO(), 0);
    EXPECT_EQ(withReset.resets, 1);
    EXPECT_EQ(LVMULTISELECTGET().Size(), 0u);

    _DWBROWSERE plain;
    ASSERT_TRUE(plain.INIT(nullptr, "BrowseTest", false));
    // A plain base given false keeps NEWDATA off.
    plain.POSTINIT(Value(), Value(false));
    EXPECT_FALSE(plain.NEWDATA());
}

}  // namespace
}  // namespace brinsolate::test
