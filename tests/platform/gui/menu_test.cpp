// Menus: the item registry, look-up by handle, and commands from a
// context menu reaching the window with the menu and the control.
#include <gtest/gtest.h>

#include "platform/gui/handle_registry.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

// Reads an item's caption by command id straight from the menu handle, so the test sees what the
// menu itself holds. Captions are cut to 63 characters.
std::string ItemText(HMENU menu, UINT itemId) {
    char text[64] = {};
    ::GetMenuStringA(menu, itemId, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// REGISTERITEM on an id already appended replaces its label instead of adding an entry. Three
// calls over two ids therefore leave two entries, and 15150 names EDIT2 while its menu text stays
// Edit.
TEST(Menu, RegistryKeepsOneEntryPerIdAndTheLatestLabel) {
    MENU menu;
    menu.APPENDITEM(15150, HYPERLABEL("EDIT"_sym, "Edit"));
    menu.REGISTERITEM(15150, HYPERLABEL("EDIT2"_sym, "Edit again"));
    menu.APPENDITEM(15151, HYPERLABEL("DELETE"_sym, "Delete"));
    ASSERT_EQ(menu.ItemRegistry().size(), 2u);
    ASSERT_NE(menu.HYPERLABEL(15150), nullptr);
    EXPECT_EQ(menu.HYPERLABEL(15150)->NAMESYM, "EDIT2"_sym);
    EXPECT_EQ(menu.HYPERLABEL(15151)->CAPTION, "Delete");
    EXPECT_EQ(menu.HYPERLABEL(1), nullptr);
    EXPECT_EQ(ItemText(menu.HANDLE(), 15151), "Delete");

    menu.UNREGISTERITEM(15150);
    EXPECT_EQ(menu.HYPERLABEL(15150), nullptr);
    EXPECT_EQ(ItemText(menu.HANDLE(), 15150), "Edit") << "unregistering leaves the item in the menu";
    menu.UNREGISTERITEM(4711);  // an id never registered changes nothing
    EXPECT_EQ(menu.ItemRegistry().size(), 1u);
}

TEST(Menu, ItemsAppendEnableAndGoAway) {
    auto popup = std::make_shared<MENU>();
    EXPECT_TRUE(popup->APPENDITEM(8001, "Set as default"));
    // The item with id -1 and no caption still counts among the popup's three items.
    EXPECT_TRUE(popup->APPENDITEM(-1));
    EXPECT_TRUE(popup->APPENDITEM(8002, "Reset"));
    MENU menu;
    EXPECT_TRUE(menu.APPENDITEM(popup, "Popup"));
    // GETSUBMENU takes a position, and this menu has only one item, so position 1 gives null.
    EXPECT_EQ(menu.GETSUBMENU(0), popup->HANDLE());
    EXPECT_EQ(menu.GETSUBMENU(1), nullptr);
    EXPECT_EQ(::GetMenuItemCount(popup->HANDLE()), 3);

    popup->DISABLEITEM(8002);
    EXPECT_TRUE(::GetMenuState(popup->HANDLE(), 8002, MF_BYCOMMAND) & MF_GRAYED);
    popup->ENABLEITEM(8002);
    EXPECT_FALSE(::GetMenuState(popup->HANDLE(), 8002, MF_BYCOMMAND) & MF_GRAYED);
    popup->DELETEITEM(8001);
    EXPECT_EQ(::GetMenuItemCount(popup->HANDLE()), 2);
}

// A menu loaded from the TestMenu resource is found by its own handle from construction on. Its
// sub-menu is found only after WCRegisterMenu_. Destruction unregisters both handles and destroys
// the menu.
TEST(Menu, ObjectsAreFoundByTheirHandlesWhileTheyLive) {
    HMENU handle = nullptr;
    HMENU subHandle = nullptr;
    {
        MENU menu("TestMenu");
        ASSERT_NE(menu.HANDLE(), nullptr);
        handle = menu.HANDLE();
        subHandle = menu.GETSUBMENU(0);
        EXPECT_EQ(WCGetMenuByHandle_(handle), &menu);
        EXPECT_EQ(WCGetMenuByHandle_(subHandle), nullptr) << "a sub-menu is found once registered";
        WCRegisterMenu_(&menu, subHandle);
        EXPECT_EQ(WCGetMenuByHandle_(subHandle), &menu);
        EXPECT_EQ(ItemText(subHandle, ID_MENU_EXIT), "E&xit");
    }
    EXPECT_EQ(WCGetMenuByHandle_(handle), nullptr);
    EXPECT_EQ(WCGetMenuByHandle_(subHandle), nullptr);
    EXPECT_FALSE(::IsMenu(handle)) << "the menu object frees its handle";
    // An unknown resource name leaves the object with a null handle instead of failing
    // construction.
    MENU missing("NoSuchMenu");
    EXPECT_EQ(missing.HANDLE(), nullptr);
}

// Keeps what the last MENUCOMMAND event carried, so the test can compare it after the menu has
// closed.
class MenuDialog : public TESTDIALOG {
public:
    void MENUCOMMAND(MENUCOMMANDEVENT& e) override {
        itemId = e.ITEMID();
        menu = e.MENU();
        control = e.ContextControl();
    }
    int itemId = 0;
    class MENU* menu = nullptr;
    CONTROL* control = nullptr;
};

TEST(Menu, ContextMenuCommandReachesTheWindowWithMenuAndControl) {
    MenuDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.SHOW();
    auto context = std::make_shared<MENU>();
    auto popup = std::make_shared<MENU>();
    popup->APPENDITEM(15149, "New");
    popup->APPENDITEM(15150, "Edit");
    context->APPENDITEM(popup, "Context");
    dialog.name->CONTEXTMENU(context);

    // The steps run in turn inside the context menu's modal loop, and the last one presses Enter.
    // The test expects the chosen command to be 15150, the popup's item at position 1.
    testing::ModalScript script({
        testing::MenuDownTo(popup->HANDLE(), 0),
        testing::MenuDownTo(popup->HANDLE(), 1),
        [] { return testing::PressKey(VK_RETURN); },
    });
    RECT rect{};
    ::GetWindowRect(dialog.name->HANDLE(), &rect);
    ::SendMessageA(dialog.name->HANDLE(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.name->HANDLE()),
                   MAKELPARAM(rect.left + 2, rect.top + 2));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.itemId, 15150);
    // The event names the context menu object set on the control rather than the popup that held
    // the item, together with the control the menu was raised on.
    EXPECT_EQ(dialog.menu, context.get());
    EXPECT_EQ(dialog.control, dialog.name);
}

}  // namespace
}  // namespace brinsolate::test
