// The list view's "Additional" submenu: what each context menu holds after
// the list view got it, in both languages, and what its commands do.
#include <gtest/gtest.h>

#include "commands_window.h"
#include "listviews/store/sort_cycle.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/error.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::test {
namespace {

// One entry of a menu as a person reads it: "-" for a separator, else
// "id caption", and "> caption" for an entry that opens a submenu.
std::vector<std::string> Entries(HMENU menu) {
    // Items are read by position. The submenu test comes first because GetMenuItemID returns -1
    // for an item that opens a submenu.
    std::vector<std::string> entries;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        // Captions longer than 127 characters are truncated.
        char caption[128] = {};
        ::GetMenuStringA(menu, UINT(i), caption, sizeof caption, MF_BYPOSITION);
        if (::GetSubMenu(menu, i)) entries.push_back(std::string("> ") + caption);
        else if (::GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) entries.push_back("-");
        else entries.push_back(std::to_string(::GetMenuItemID(menu, i)) + " " + caption);
    }
    return entries;
}

// The first popup of the list's context menu, which holds the list's own entries.
HMENU FirstPopup(const _LISTVIEW& list) { return ::GetSubMenu(list.CONTEXTMENU()->HANDLE(), 0); }

HMENU AdditionalOf(const _LISTVIEW& list) {
    HMENU popup = FirstPopup(list);
    // Additional is expected as the popup's last entry, at GetMenuItemCount - 1.
    return ::GetSubMenu(popup, ::GetMenuItemCount(popup) - 1);
}

using ContextMenu = CommandsTest<>;

TEST_F(ContextMenu, EveryListViewGetsTheAdditionalSubmenuInItsLanguage) {
    const struct {
        long language;
        std::vector<std::string> items;
    } cases[] = {
        {2,
         {"8001 Return to Original Sorting", "8002 Auto-size All Columns", "-", "8003 Column Configuration...",
          "8004 Column Calculation...", "8005 Column Sub Total...", "8007 ListView Information", "-",
          "8006 Set Marked ListView-Item Color", "8008 Set ListView-Item Background Color",
          "8009 Set ListView Background Color", "8010 Set ListView Text-Font", "8012 Find Item in ListView", "-",
          "8014 Export to XLS/Excel file..."}},
        {1,
         {"8001 Kembali ke Urutan Semula", "8002 Auto-size Semua Kolom", "-", "8003 Konfigurasi Kolom...",
          "8004 Kalkulasi Kolom...", "8005 Sub Total Kolom...", "8007 Informasi ListView", "-",
          "8006 Set Warna Tanda (Mark) ListView-Item", "8008 Set Warna Background ListView-Item",
          "8009 Set Warna Background ListView", "8010 Set Huruf Teks pada ListView", "8012 Mencari Item pada ListView",
          "-", "8014 Eksport ke file XLS/Excel..."}},
    };
    // Each case creates a new list inside its Language scope, so the menu is built in that
    // language. The dialog is not opened here.
    for (const auto& c : cases) {
        const Language language(c.language);
        _LISTVIEW list(&dialog, ID_LIST);
        // With no menu of its own, the popup holds only a separator and the Additional submenu.
        EXPECT_EQ(Entries(FirstPopup(list)), (std::vector<std::string>{"-", "> Additional"})) << c.language;
        EXPECT_EQ(Entries(AdditionalOf(list)), c.items) << c.language;
        EXPECT_TRUE(list.LCONTEXTMENUADDITIONAL());
        // The accessor must return the same menu that is attached to the popup.
        EXPECT_EQ(list.OCONTEXTMENUADDITIONAL()->HANDLE(), AdditionalOf(list));
    }
}

// A menu set after the list is created keeps its own entries ahead of the added separator and
// submenu.
TEST_F(ContextMenu, ANewMenuKeepsItsEntriesBeforeTheSubmenu) {
    ASSERT_TRUE(dialog.Open());
    dialog.rows->CONTEXTMENU(std::make_shared<LVMENUKOREKSI>());
    EXPECT_EQ(Entries(FirstPopup(*dialog.rows)),
              (std::vector<std::string>{"15150 E&dit Data\tBACKSPACE", "-", "> Additional"}));
    // 15 matches the item count of the full Additional list above, separators included.
    EXPECT_EQ(::GetMenuItemCount(AdditionalOf(*dialog.rows)), 15);
}

// A menu with no popup keeps only its top-level item; nothing is appended to it.
TEST_F(ContextMenu, AMenuWithoutPopupGetsNoSubmenu) {
    ASSERT_TRUE(dialog.Open());
    auto plain = std::make_shared<_CONTEXTMENU>();
    plain->APPENDITEM(15149, "New");
    dialog.rows->CONTEXTMENU(plain);
    EXPECT_EQ(Entries(plain->HANDLE()), (std::vector<std::string>{"15149 New"}));
}

// Rows go in as b, c, a and sorting by NAME gives a, b, c. Command 8001 must bring back b, c, a.
TEST_F(ContextMenu, ReturnToOriginalSortingRestoresTheInsertionOrder) {
    ASSERT_TRUE(dialog.Open([](WINDOW* owner, int id) { return std::make_unique<_LISTVIEW>(owner, id); },
                            [](_LISTVIEW& list) { list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1)); }));
    for (const char* name : {"b", "c", "a"}) dialog.AddRow(name, Value());
    dialog.rows->SORTING("NAME"_sym);
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"a", "b", "c"}));
    dialog.rows->LVMENUEVENT(8001);
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"b", "c", "a"}));
}

// Once locked, 8003 is greyed and invoking it opens neither a message box nor an enabled popup
// window.
TEST_F(ContextMenu, ColumnConfigurationIsGreyedAndInertWhenLocked) {
    ASSERT_TRUE(dialog.Open());
    dialog.rows->DISABLECOLUMNCONFIG(true);
    EXPECT_TRUE(::GetMenuState(AdditionalOf(*dialog.rows), 8003, MF_BYCOMMAND) & MF_GRAYED);
    dialog.rows->LVMENUEVENT(8003);
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_EQ(::GetWindow(dialog.HANDLE(), GW_ENABLEDPOPUP), nullptr) << "no dialog opened";
}

// Twelve rows with three selected must give the counts 12 and 3 in one box owned by the dialog.
TEST_F(ContextMenu, InformationCountsRowsAndSelectedRows) {
    ASSERT_TRUE(dialog.Open({}, [](_LISTVIEW& list) { list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1)); }));
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    for (int i = 1; i <= 12; ++i) dialog.AddRow("r" + std::to_string(i), Value());
#pragma GCC diagnostic pop
    // Select only adds, so the selection is cleared first to make it exactly rows 2, 5 and 9.
    dialog.rows->DESELECTALL();
    dialog.Select({2, 5, 9});
    dialog.rows->LVMENUEVENT(8007);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "ListView Info");
    EXPECT_EQ(seam.messageBoxes[0].text, "Total ListViewItem : 12\r\nTotal Selected : 3");
    EXPECT_EQ(seam.messageBoxes[0].owner, uintptr_t(dialog.HANDLE()));
}

// 8008 asks for a colour only when a row is selected. 8009 colours the list's background, so it
// asks without one.
TEST_F(ContextMenu, RowCommandsNeedASelectedRow) {
    ASSERT_TRUE(dialog.Open({}, [](_LISTVIEW& list) { list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1)); }));
    dialog.AddRow("r1", Value());
    dialog.rows->DESELECTALL();
    dialog.rows->LVMENUEVENT(8008);
    EXPECT_TRUE(seam.colorDialogs.empty()) << "no row selected: no colour asked";
    dialog.Select({1});
    dialog.rows->LVMENUEVENT(8008);
    EXPECT_EQ(seam.colorDialogs.size(), 1u);
    dialog.rows->LVMENUEVENT(8009);
    EXPECT_EQ(seam.colorDialogs.size(), 2u) << "the list's background needs no row";
}

// An owner without the sort settings leaves two rows as equal instead of
// raising an error for the names it lacks.
TEST_F(ContextMenu, ListViewSortAsksTheOwnerBeforeReadingItsSettings) {
    ASSERT_TRUE(dialog.Open());
    std::vector<std::string> errors;
    // Errors are collected instead of raised, and the previous handler is restored before the
    // check.
    const ErrorBlock previous = InstallErrorBlock([&](ERROR& e) { errors.push_back(e.DESCRIPTION); });
    LISTVIEWITEM first, second;
    first.SETTEXT("a", "NAME"_sym);
    second.SETTEXT("b", "NAME"_sym);
    // The two items belong to no list; comparing them must give 0.
    EXPECT_EQ(dialog.rows->LISTVIEWSORT(first, second), 0);
    InstallErrorBlock(previous);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace brinsolate::test
