// Every GDI and USER handle the layer makes is released by its owner: after a
// window with controls, fonts, brushes, icons, bitmaps and menus has closed
// and its objects are gone, the process holds no more handles than before.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/gui/icon.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

struct HandleCounts {
    DWORD gdi = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    DWORD user = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
};

// The handles a round made, to prove each one gone afterwards (Wine answers
// GetGuiResources with 0, so the counts alone prove nothing there).
struct MadeHandles {
    std::vector<HGDIOBJ> gdiObjects;
    std::vector<HICON> icons;
    std::vector<HMENU> menus;
    std::vector<HWND> windows;
};

// One round of everything: a modal dialog with drawing objects and a menu
// over a data window that is then closed.
MadeHandles OpenAndCloseWindows() {
    MadeHandles made;
    TESTDATAWINDOW owner;
    EXPECT_TRUE(owner.Create(nullptr));
    owner.SHOW();
    auto menu = std::make_shared<MENU>("TestMenu");
    owner.MENU(menu);
    auto smallIcon = std::make_shared<ICON>("ICON_BAGRED", DIMENSION{16, 16});
    owner.ICONSM(smallIcon);

    TESTDIALOG dialog;
    EXPECT_TRUE(dialog.Create(&owner, true));
    auto font = std::make_shared<FONT>(18, "Tahoma", true);
    dialog.name->FONT(font);
    auto brush = std::make_shared<BRUSH>(COLOR(3));
    dialog.name->BACKGROUND(brush);
    auto icon = std::make_shared<ICON>("ICON_MONEY");
    dialog.ICON(icon);
    auto context = std::make_shared<MENU>();
    auto popup = std::make_shared<MENU>();
    context->APPENDITEM(popup, "Context");
    dialog.name->CONTEXTMENU(context);
    BITMAP glyph("BMPOK", LR_LOADMAP3DCOLORS);
    IMAGELIST images(8, {16, 16});
    images.ADD(ICON("ICON_BOOK"));

    made.gdiObjects = {font->HANDLE(), brush->HANDLE(), glyph.HANDLE()};
    made.icons = {smallIcon->HANDLE(), icon->HANDLE()};
    made.menus = {menu->HANDLE(), context->HANDLE(), popup->HANDLE()};
    made.windows = {owner.HANDLE(), owner.SurfaceHandle(), dialog.HANDLE(), dialog.name->HANDLE()};
    testing::ModalScript script({[&] { return testing::ClickControl(dialog.HANDLE(), IDOK); }});
    dialog.SHOW();
    owner.ENDWINDOW();
    return made;
}

TEST(Handles, NoGdiOrUserHandleIsLeftAfterWindowsClose) {
    OpenAndCloseWindows();  // the first round loads what Windows keeps for the process (classes, fonts)
    const HandleCounts before;
    const MadeHandles made = OpenAndCloseWindows();
    const HandleCounts after;
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);

    for (HGDIOBJ object : made.gdiObjects) EXPECT_EQ(::GetObjectType(object), 0u) << object;
    for (HICON icon : made.icons) {
        ICONINFO info{};
        EXPECT_FALSE(::GetIconInfo(icon, &info)) << icon;
    }
    for (HMENU menu : made.menus) EXPECT_FALSE(::IsMenu(menu)) << menu;
    for (HWND window : made.windows) EXPECT_FALSE(::IsWindow(window)) << window;
}

}  // namespace
}  // namespace brinsolate::test
