// The mouse on a browse dialog's lists: the right click's menu items read
// while the menu is open and the chosen command reaching the hook with the
// list's name; double clicks on a list view, a list box and a tree view.
#include <gtest/gtest.h>

#include "browse_windows.h"
#include "platform/gui/lists/tree_view_item.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::test {
namespace {

// Moves the pointer onto the middle of `rect` (client coordinates of `window`).
void PointAt(HWND window, const RECT& rect) {
    // The middle of `rect` is converted to screen coordinates. The pointer is then moved by that
    // point's offset from the centre of the window's screen rectangle. For example, with a window
    // spanning x 100 to 300 and a row middle at x 150, the offset passed is -50.
    RECT client;
    ::GetClientRect(window, &client);
    ::POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::POINT centre{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ::ClientToScreen(window, &middle);
    ::ClientToScreen(window, &centre);
    RECT bounds;
    ::GetWindowRect(window, &bounds);
    testing::MovePointerTo(window, middle.x - (bounds.left + bounds.right) / 2,
                           middle.y - (bounds.top + bounds.bottom) / 2);
}

// `row` is 1-based, while LVM_GETITEMRECT takes a 0-based index and reads the rectangle's left
// member as the part wanted. Row 2 is therefore sent as index 1 with LVIR_LABEL, and the label's
// rectangle comes back in the list's client coordinates.
RECT RowRect(HWND list, int row) {
    RECT rect{LVIR_LABEL, 0, 0, 0};
    ::SendMessageA(list, LVM_GETITEMRECT, WPARAM(row - 1), LPARAM(&rect));
    return rect;
}

void DoubleClick() {
    // Two press-and-release pairs in quick succession let the system turn the second press into a
    // double click.
    for (int i = 0; i < 2; ++i) testing::LeftButton(true), testing::LeftButton(false);
}

// Only the grey bit of the state is tested. A checked or disabled-only item counts as not greyed.
bool Greyed(HMENU menu, UINT id) { return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

class BrowseMouse : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        // Each test gets the same dialog: three rows and the LVMENU1 context menu on the list
        // view. The dialog is brought to the foreground so pointer input reaches it.
        OpenDialog(dialog, false);
        dialog.AddRows(3);
        dialog.ODATALISTVIEW->CONTEXTMENU(std::make_shared<LVMENU1>());
        ::SetForegroundWindow(dialog.HANDLE());
        testing::PumpFor(50);
    }
    BROWSETEST dialog;
};

TEST_F(BrowseMouse, RightClickGreysByFlagsAndRowAndRoutesTheCommandWithTheListsName) {
    const HWND list = dialog.ODATALISTVIEW->HANDLE();
    RECT client;
    ::GetClientRect(list, &client);
    // The bottom 20 pixels of the list's client area lie below the three rows, so a click there
    // hits no row.
    RECT below = client;
    below.top = client.bottom - 20;
    const struct {
        const char* name;
        RECT at;
        bool disableEdit;
        int position;  // item chosen in the open menu
        std::string greyed, hook;
    } cases[] = {
        {"on a row", RowRect(list, 2), false, 1, "000", "KOREKSI ROWS"},
        {"on empty space", below, false, 0, "011", "TAMBAH ROWS"},
        {"on a row, edit disabled", RowRect(list, 1), true, 3, "010", "HAPUS ROWS"},
    };
    for (const auto& c : cases) {
        dialog.Flags(false, false, c.disableEdit, false, false, false, false);
        dialog.log.clear();
        const HMENU menu = dialog.ODATALISTVIEW->CONTEXTMENU()->HANDLE();
        std::string greyed;
        // The steps run inside the menu's modal loop, one after another: they wait for the pop-up,
        // read the grey states while the menu is open, move to the case's item and press Enter to
        // choose it.
        testing::ModalScript script({
            [] { return testing::PopupMenuShown(); },
            [&] {
                for (UINT id : {15149u, 15150u, 15151u}) greyed += Greyed(menu, id) ? '1' : '0';
                return true;
            },
            testing::MenuDownTo(::GetSubMenu(menu, 0), c.position),
            [] { return testing::PressKey(VK_RETURN); },
        });
        PointAt(list, c.at);
        testing::PumpFor(50);
        testing::RightButton(true);
        testing::RightButton(false);
        // The hook is called only after the modal menu loop returns, so the test pumps for up to
        // three seconds until a log entry appears.
        EXPECT_TRUE(testing::PumpUntil([&] { return !dialog.log.empty(); }, 3000)) << c.name;
        EXPECT_TRUE(script.Finished()) << c.name;
        EXPECT_EQ(greyed, c.greyed) << c.name;
        // Whichever row or empty space was clicked, the hook's argument is the list view's name
        // ROWS.
        EXPECT_EQ(dialog.log, std::vector<std::string>{c.hook}) << c.name;
    }
}

TEST_F(BrowseMouse, DoubleClicksEditOrPickByTheFlags) {
    TREEVIEWITEM node("FIRST"_sym, "First");
    // The tree starts empty. A root node gives the double click a row to land on.
    ASSERT_TRUE(dialog.nodes->ADDITEM(Symbol(), node));
    RECT nodeRect{};
    const auto first = HTREEITEM(::SendMessageA(dialog.nodes->HANDLE(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // TVGN_ROOT returns the first root item. With TRUE, only that item's text rectangle is asked
    // for, so the click lands on the label.
    ASSERT_TRUE(TreeView_GetItemRect(dialog.nodes->HANDLE(), first, &nodeRect, TRUE));
    RECT boxRow{};
    ::SendMessageA(dialog.ODATALISTBOX->HANDLE(), LB_GETITEMRECT, 0, LPARAM(&boxRow));
    // The tree view gives "KOREKSI NODES" in every case, whatever the flags. The list view and
    // list box give PILIH in pick mode, even with everything disabled, and give KOREKSI only when
    // neither the all flag nor the edit flag is set.
    const struct {
        const char* name;
        bool all, edit, pickMode;
        std::vector<std::string> expected;  // list view, list box, tree view
    } cases[] = {
        {"edit", false, false, false, {"KOREKSI ROWS", "KOREKSI ENTRIES", "KOREKSI NODES"}},
        {"pick mode", false, false, true, {"PILIH ROWS", "PILIH ENTRIES", "KOREKSI NODES"}},
        {"all disabled, pick mode", true, false, true, {"PILIH ROWS", "PILIH ENTRIES", "KOREKSI NODES"}},
        {"all disabled", true, false, false, {"KOREKSI NODES"}},
        {"edit disabled", false, true, false, {"KOREKSI NODES"}},
    };
    for (const auto& c : cases) {
        dialog.Flags(c.all, false, c.edit, false, false, false, c.pickMode);
        dialog.log.clear();
        // The same double click is made on the list view's second row, the list box's first entry
        // and the tree's root node, in that order. The log is compared with the expected vector in
        // that order.
        for (const auto& [window, rect] :
             {std::pair{dialog.ODATALISTVIEW->HANDLE(), RowRect(dialog.ODATALISTVIEW->HANDLE(), 2)},
              std::pair{dialog.ODATALISTBOX->HANDLE(), boxRow}, std::pair{dialog.nodes->HANDLE(), nodeRect}}) {
            PointAt(window, rect);
            testing::PumpFor(30);
            DoubleClick();
            // The pump after each double click lets it be handled before the pointer moves to the
            // next window, so the log order follows the window order.
            testing::PumpFor(150);
        }
        EXPECT_EQ(dialog.log, c.expected) << c.name;
    }
}

TEST_F(BrowseMouse, ADoubleClickOffTheRowsDoesNothing) {
    const HWND list = dialog.ODATALISTVIEW->HANDLE();
    RECT client;
    ::GetClientRect(list, &client);
    // With only three rows, the bottom 20 pixels of the client area hold no row. A double click
    // there must reach no hook.
    client.top = client.bottom - 20;
    PointAt(list, client);
    testing::PumpFor(30);
    DoubleClick();
    testing::PumpFor(150);
    EXPECT_TRUE(dialog.log.empty());
}

}  // namespace
}  // namespace brinsolate::test
