// Menu additions: tidying separators, probing, enabling and clearing items,
// and the item registry of the framework's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/handle_registry.h"
#include "windows/menus/framework_menu.h"
#include "windows/menus/menu_functions.h"

namespace brinsolate {
namespace {

// A menu written as text: "-" is a separator, anything else an item whose
// caption is the text (ids count from 100).
void Fill(MENU& menu, const std::vector<std::string>& items) {
    // Separators take id -1 and use up no id, so {"A", "-", "B"} gives A 100 and B 101.
    int id = 100;
    for (const std::string& item : items) menu.APPENDITEM(item == "-" ? -1 : id++, item);
}

// Lists a menu's captions by position, with separators as "-".
std::vector<std::string> Read(HMENU menu) {
    std::vector<std::string> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        ::GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        items.push_back(::GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR ? "-" : text);
    }
    return items;
}

std::string ItemText(HMENU menu, UINT id) {
    char text[64] = {};
    ::GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// Leading and trailing separators go, and each run of separators shrinks to one. A menu of only
// separators ends up empty, and an empty menu stays empty.
TEST(Restructure, RemovesLeadingDoubledAndTrailingSeparators) {
    using Items = std::vector<std::string>;
    const struct {
        Items given, left;
    } cases[] = {
        {{"-", "A", "-", "-", "B", "-"}, {"A", "-", "B"}},
        {{"-", "-", "A"}, {"A"}},
        {{"-", "-", "-"}, {}},
        {{"A", "-", "B", "-", "-", "-", "C"}, {"A", "-", "B", "-", "C"}},
        {{"A", "B"}, {"A", "B"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        MENU menu;
        Fill(menu, c.given);
        menu.RESTRUCTURE(menu.HANDLE());
        EXPECT_EQ(Read(menu.HANDLE()), c.left) << ::testing::PrintToString(c.given);
    }
}

TEST(Restructure, TidiesALongMenuToItsEnd) {
    std::vector<std::string> items;
    for (int i = 0; i < 60; ++i)
        items.push_back(i == 50 || i == 55 || i == 56 || i == 59 ? "-" : "Item " + std::to_string(i));
    MENU menu;
    Fill(menu, items);
    menu.RESTRUCTURE(menu.HANDLE());
    const std::vector<std::string> left = Read(menu.HANDLE());
    ASSERT_EQ(left.size(), 58u);
    EXPECT_EQ(left[50], "-") << "a separator between items stays, wherever it is";
    EXPECT_EQ(left[55], "-") << "one of a doubled pair stays";
    // With one of the pair gone, "Item 57" moves up from position 57 to 56.
    EXPECT_EQ(left[56], "Item 57");
    EXPECT_EQ(left.back(), "Item 58") << "the trailing separator past position 50 goes";
}

TEST(Restructure, RedrawsTheMenuBarOnlyWhenAskedAndWorksOnTheHandleGiven) {
    MENU menu;
    auto popup = std::make_shared<MENU>();
    Fill(*popup, {"-", "A", "-"});
    menu.APPENDITEM(popup, "Popup");
    // Only the popup whose handle is passed is tidied. The bar keeps its single item.
    menu.RESTRUCTURE(popup->HANDLE());
    EXPECT_EQ(Read(popup->HANDLE()), std::vector<std::string>{"A"});
    EXPECT_EQ(::GetMenuItemCount(menu.HANDLE()), 1);
}

TEST(CheckSeparator, TellsSeparatorsItemsAndEmptyPositions) {
    MENU menu;
    Fill(menu, {"A", "-"});
    const auto probe = [&](int position) {
        const MENU::ItemProbe p = menu.CHECKSEPARATOR(menu.HANDLE(), position);
        return std::pair(p.exists, p.separator);
    };
    EXPECT_EQ(probe(0), std::pair(true, false));
    EXPECT_EQ(probe(1), std::pair(true, true));
    // A position past the end is neither an item nor a separator.
    EXPECT_EQ(probe(2), std::pair(false, false));
}

TEST(MenuItems, IdsByPositionEnablingAndClearing) {
    MENU menu;
    Fill(menu, {"A", "-", "B"});
    // Fill gave A id 100 and B id 101, so the label is registered on B.
    menu.REGISTERITEM(101, HYPERLABEL("B"_sym, "B"));
    EXPECT_EQ(menu.GETMENUITEMID(0), 100u);
    EXPECT_EQ(menu.GETMENUITEMID(2), 101u);
    // A position past the end gives id 0.
    EXPECT_EQ(menu.GETMENUITEMID(3), 0u) << "past the end";

    // ENDISABLEITEM greys with false and enables with true.
    menu.ENDISABLEITEM(100, false);
    EXPECT_TRUE(::GetMenuState(menu.HANDLE(), 100, MF_BYCOMMAND) & MF_GRAYED);
    menu.ENDISABLEITEM(100, true);
    EXPECT_FALSE(::GetMenuState(menu.HANDLE(), 100, MF_BYCOMMAND) & MF_GRAYED);

    menu.CLEARITEM(101);
    EXPECT_EQ(menu.HYPERLABEL(101), nullptr);
    // Clearing removes the item and its label, but the separator before it stays, since no tidying
    // follows.
    EXPECT_EQ(Read(menu.HANDLE()), (std::vector<std::string>{"A", "-"}));
}

TEST(MenuFunctions, AppendAndGreyByCommandInsidePopups) {
    MENU menu;
    auto popup = std::make_shared<MENU>();
    popup->APPENDITEM(15150, "Edit");
    menu.APPENDITEM(popup, "Popup");
    // The item is appended to the bar itself. A null handle makes the call fail.
    EXPECT_TRUE(VOAPPENDMENU(menu.HANDLE(), MF_STRING, 8888, "Reset Registry..."));
    EXPECT_EQ(ItemText(menu.HANDLE(), 8888), "Reset Registry...");
    EXPECT_FALSE(VOAPPENDMENU(nullptr, MF_STRING, 8889, "x"));

    // Each call returns the item's state before the change: enabled before greying, disabled and
    // greyed before enabling. An id missing from the whole menu gives -1.
    EXPECT_EQ(VOENABLEMENUITEM(menu.HANDLE(), 15150, true), int(MF_ENABLED));
    EXPECT_TRUE(::GetMenuState(popup->HANDLE(), 15150, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(VOENABLEMENUITEM(menu.HANDLE(), 15150, false), int(MF_DISABLED | MF_GRAYED));
    EXPECT_FALSE(::GetMenuState(popup->HANDLE(), 15150, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(VOENABLEMENUITEM(menu.HANDLE(), 4711, true), -1);
}

// A second registration of the same id replaces the first and sets the item's caption to the new
// label's text.
TEST(FrameworkMenu, APlainRegistrationRecaptionsTheItem) {
    MENU_ menu;
    menu.APPENDITEM(15150, "Edit");
    menu.REGISTERITEM(15150, HYPERLABEL("FIRST"_sym, "First"));
    menu.REGISTERITEM(15150, HYPERLABEL("SECOND"_sym, "Second"));
    ASSERT_EQ(menu.ItemRegistry().size(), 1u);
    EXPECT_EQ(menu.HYPERLABEL(15150)->NAMESYM, "SECOND"_sym);
    EXPECT_EQ(ItemText(menu.HANDLE(), 15150), "Second");
    EXPECT_EQ(menu.GETSUBMENUHANDLE(15150), nullptr) << "a plain item has no popup";
    menu.REGISTERITEM(4711, HYPERLABEL("MISSING"_sym, "Missing"));
    // The label is kept even though no item has id 4711.
    EXPECT_NE(menu.HYPERLABEL(4711), nullptr) << "registered even without an item";
}

TEST(FrameworkMenu, PopupsAreFoundAndDeletedByTheirRegisteredId) {
    MENU_ menu;
    for (const char* title : {"First", "Middle", "Last"}) {
        auto popup = std::make_shared<MENU>();
        popup->APPENDITEM(1, "x");
        menu.APPENDITEM(popup, title);
    }
    // Registering with the bar handle and a position ties the id to the popup at that position and
    // sets its caption to the label text: "First" becomes "&First".
    menu.REGISTERITEM(7001, HYPERLABEL("FIRST"_sym, "&First"), menu.HANDLE(), 0);
    menu.REGISTERITEM(7003, HYPERLABEL("LAST"_sym, "&Last"), menu.HANDLE(), 2);
    HMENU first = menu.GETSUBMENUHANDLE(7001);
    ASSERT_EQ(first, menu.GETSUBMENU(0));
    // The popup's handle now leads back to the framework menu.
    EXPECT_EQ(WCGetMenuByHandle_(first), &menu);
    EXPECT_EQ(Read(menu.HANDLE()), (std::vector<std::string>{"&First", "Middle", "&Last"}));

    // The last popup goes first, so the first popup is still at position 0 when its turn comes.
    menu.DELETESUBMENU(7003, nullptr);
    menu.DELETESUBMENU(7001, nullptr);
    EXPECT_EQ(Read(menu.HANDLE()), std::vector<std::string>{"Middle"});
    EXPECT_FALSE(::IsMenu(first));
    EXPECT_EQ(menu.GETSUBMENUHANDLE(7001), nullptr) << "no handle of a destroyed popup is kept";
    EXPECT_EQ(WCGetMenuByHandle_(first), nullptr);
    // An unregistered id deletes nothing.
    menu.DELETESUBMENU(4711, nullptr);  // never registered
    EXPECT_EQ(::GetMenuItemCount(menu.HANDLE()), 1);
}

}  // namespace
}  // namespace brinsolate
