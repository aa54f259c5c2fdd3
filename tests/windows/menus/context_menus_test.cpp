// The ready-made context menus: items, ids and captions in both languages,
// and the name symbol windows recognise them by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/helpers/language_scope.h"
#include "core/objects/object_additions.h"
#include "platform/gui/handle_registry.h"
#include "windows/menus/menu_functions.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

struct Item {
    UINT id;  // 0 for a separator
    std::string caption;
    // The defaulted == lets whole item lists be compared. PrintTo makes gtest print mismatches as
    // id and quoted caption.
    bool operator==(const Item&) const = default;
};

void PrintTo(const Item& item, std::ostream* os) { *os << item.id << " \"" << item.caption << "\""; }

// The items of the menu's one popup, as the user sees them.
std::vector<Item> PopupItems(const MENU& menu) {
    // Only the first popup is read; every menu tested here has one.
    HMENU popup = menu.GETSUBMENU(0);
    std::vector<Item> items;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        // Captions longer than 127 characters would be cut.
        char text[128] = {};
        ::GetMenuStringA(popup, UINT(i), text, sizeof text, MF_BYPOSITION);
        const bool separator = ::GetMenuState(popup, UINT(i), MF_BYPOSITION) & MF_SEPARATOR;
        // Separators are recorded with id 0, whatever id the item reports.
        items.push_back({separator ? 0 : ::GetMenuItemID(popup, i), text});
    }
    return items;
}

// The caption of the first top-level item is the popup's title.
std::string Title(const MENU& menu) {
    char text[64] = {};
    ::GetMenuStringA(menu.HANDLE(), 0, text, sizeof text, MF_BYPOSITION);
    return text;
}

// The English list menu is one titled popup with New, Edit and Delete at ids 15149 to 15151. A
// separator sits before Delete.
TEST(ContextMenus, ListMenuOffersItsCommandsInEnglish) {
    brinsolate::testing::LanguageScope english(2);
    LVMENU1 menu;
    EXPECT_EQ(::GetMenuItemCount(menu.HANDLE()), 1);
    EXPECT_EQ(Title(menu), "LVMenu1");
    EXPECT_EQ(PopupItems(menu),
              (std::vector<Item>{
                  {15149, "&New Data\tINS"}, {15150, "E&dit Data\tBACKSPACE"}, {0, ""}, {15151, "Dele&te Data\tDEL"}}));
    EXPECT_EQ(menu.NAMESYM(), "LVMENU1"_sym);
}

// Every list-menu variant shares the name LVMENU1 and the title LVMenu1, and carries only its own
// items. In the add-and-delete variant, the add item lacks the "\tINS" shortcut.
TEST(ContextMenus, EveryMenuHasItsItemsNameAndTitleInIndonesian) {
    brinsolate::testing::LanguageScope indonesian(1);
    const Item add{15149, "&Tambah Data\tINS"}, edit{15150, "&Koreksi Data\tBACKSPACE"},
        remove{15151, "&Hapus Data\tDEL"}, separator{0, ""};
    const struct {
        std::shared_ptr<_CONTEXTMENU> menu;
        const char* name;
        const char* title;
        std::vector<Item> items;
    } cases[] = {
        {std::make_shared<LVMENUEMPTY>(), "LVMENU1", "LVMenu1", {}},
        {std::make_shared<LVMENUHAPUS>(), "LVMENU1", "LVMenu1", {remove}},
        {std::make_shared<LVMENUKOREKSI>(), "LVMENU1", "LVMenu1", {edit}},
        {std::make_shared<LVMENUKOREKSIHAPUS>(), "LVMENU1", "LVMenu1", {edit, separator, remove}},
        {std::make_shared<LVMENUTAMBAH>(), "LVMENU1", "LVMenu1", {add}},
        {std::make_shared<LVMENUTAMBAHHAPUS>(), "LVMENU1", "LVMenu1", {{15149, "&Tambah Data"}, separator, remove}},
        {std::make_shared<LVMENUTAMBAHKOREKSI>(), "LVMENU1", "LVMenu1", {add, separator, edit}},
        {std::make_shared<PILIHMENU1>(),
         "PILIHMENU1",
         "PilihMenu1",
         {{2369, "Memasukkan Pilihan &Baru"}, {2370, "&Menghapus Pilihan yang dipilih tersebut"}}},
        {std::make_shared<PILIHMENUHAPUS1>(),
         "PILIHMENUHAPUS1",
         "PilihMenuHapus1",
         {{2370, "&Menghapus Pilihan yang dipilih tersebut"}}},
    };
    for (const auto& c : cases) {
        // The name is read three ways: the method, symbol access, and the free function. All three
        // must agree.
        EXPECT_EQ(c.menu->NAMESYM(), Symbol(c.name)) << c.menu->ClassName();
        EXPECT_EQ(c.menu->Access("NAMESYM"_sym).AsSymbol(), Symbol(c.name)) << c.menu->ClassName();
        EXPECT_EQ(NAMESYM(*c.menu), Symbol(c.name)) << c.menu->ClassName();
        EXPECT_EQ(Title(*c.menu), c.title) << c.menu->ClassName();
        EXPECT_EQ(PopupItems(*c.menu), c.items) << c.menu->ClassName();
    }
}

TEST(ContextMenus, ChoiceMenuInEnglishAndNoItemsInAnUnknownLanguage) {
    {
        brinsolate::testing::LanguageScope english(2);
        EXPECT_EQ(PopupItems(PILIHMENU1()),
                  (std::vector<Item>{{2369, "Add New &Selection"}, {2370, "&Remove current selection"}}));
    }
    // For an unknown language (3) the popup still exists but is empty.
    brinsolate::testing::LanguageScope unknown(3);
    LVMENU1 menu;
    ASSERT_NE(menu.GETSUBMENU(0), nullptr) << "the popup is there";
    EXPECT_TRUE(PopupItems(menu).empty());
}

TEST(ContextMenus, ItemsAreGreyedThroughTheTopLevelMenu) {
    brinsolate::testing::LanguageScope english(2);
    LVMENU1 menu;
    // The call is made on the top-level handle but reaches the item inside the popup. With true
    // the item is greyed, and -1 means the id was not found.
    EXPECT_NE(VOENABLEMENUITEM(menu.HANDLE(), 15150, true), -1);
    EXPECT_TRUE(::GetMenuState(menu.GETSUBMENU(0), 15150, MF_BYCOMMAND) & MF_GRAYED);
    LVMENUEMPTY empty;
    EXPECT_EQ(VOENABLEMENUITEM(empty.HANDLE(), 15150, true), -1) << "an id the menu lacks changes nothing";
}

// A control can reach the popup's MENU object through its handle and append to it. RESTRUCTURE
// then drops the leading separator, and CLEARITEM on the top-level menu finds the item by command
// inside the popup.
TEST(ContextMenus, ControlsAppendTheirOwnItemsAndTidyUp) {
    brinsolate::testing::LanguageScope english(2);
    LVMENUEMPTY menu;
    HMENU popup = menu.GETSUBMENU(0);
    MENU* items = WCGetMenuByHandle_(popup);
    ASSERT_NE(items, nullptr);
    items->APPENDITEM(-1);
    items->APPENDITEM(8001, "Set as default");
    menu.RESTRUCTURE(popup);
    EXPECT_EQ(PopupItems(menu), (std::vector<Item>{{8001, "Set as default"}}));
    menu.CLEARITEM(8001);
    EXPECT_EQ(PopupItems(menu), std::vector<Item>{}) << "an item is cleared by command from the top-level menu";
}

}  // namespace
}  // namespace brinsolate
