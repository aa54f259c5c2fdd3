/*
 * Adds the right-click menu to the JPEG picture control. The constructor attaches a
 * JPEGCONTEXTMENU and sets the state of its items. FILENAME and ZOOM call the base first and then
 * refresh those states, so the menu follows the picture and the zoom level. DISPATCH opens the
 * menu on WM_CONTEXTMENU and hands its commands to CHECKCONTEXTMENU, which runs the matching MENU_
 * action.
 */
#include "choices/jpeg/bitmap_jpeg.h"

#include "choices/jpeg/jpeg_context_menu.h"
#include "windows/menus/menu_functions.h"

namespace brinsolate {

BITMAPJPEG::BITMAPJPEG(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension)
    : _BITMAPJPEG(oOwner, xID, oPoint, oDimension) {
    CONTEXTMENU(std::make_shared<JPEGCONTEXTMENU>());
    // This runs after the menu is attached. Without a menu, both state methods return at once.
    MENU_CHECKSTATE();
}

void BITMAPJPEG::FILENAME(const std::string& cFile) {
    _BITMAPJPEG::FILENAME(cFile);
    MENU_CHECKSTATE();
}

void BITMAPJPEG::ZOOM(std::int32_t n) {
    _BITMAPJPEG::ZOOM(n);
    MENU_CHECKSTATEZOOM();
}

LRESULT BITMAPJPEG::DISPATCH(EVENT& oEvent) {
    // Without a menu, the message goes on to the base.
    if (oEvent.MESSAGE() == WM_CONTEXTMENU && CONTEXTMENU()) {
        OpenContextMenu(oEvent.LPARAM());
        return 0;
    }
    // Code 0 with no control handle marks a menu command. Accelerator commands (code 1) and
    // control notifications pass on to the base.
    if (oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == 0 && oEvent.LPARAM() == 0 && CONTEXTMENU()) {
        MENUCOMMANDEVENT command(oEvent, CONTEXTMENU().get(), this);
        CHECKCONTEXTMENU(command);
        return 1;
    }
    return _BITMAPJPEG::DISPATCH(oEvent);
}

// The lParam packs signed 16-bit screen coordinates. The short casts keep negative positions on
// monitors to the left of or above the main one.
void BITMAPJPEG::OpenContextMenu(LPARAM screenPoint) {
    ::POINT at{short(LOWORD(screenPoint)), short(HIWORD(screenPoint))};
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the control's top left
        RECT rect{};
        ::GetWindowRect(HANDLE(), &rect);
        at = {rect.left, rect.top};
    }
    // The resource's first submenu is the popup shown; a menu without one is shown whole. No
    // TPM_RETURNCMD is passed, so the choice comes back as WM_COMMAND.
    HMENU popup = ::GetSubMenu(CONTEXTMENU()->HANDLE(), 0);
    ::TrackPopupMenu(popup ? popup : CONTEXTMENU()->HANDLE(), TPM_RIGHTBUTTON, at.x, at.y, 0, HANDLE(), nullptr);
}

void BITMAPJPEG::CHECKCONTEXTMENU(MENUCOMMANDEVENT& oMenuCommandEvent) {
    // Ids without a case are ignored.
    switch (oMenuCommandEvent.ITEMID()) {
        case jpeg_menu::kZoomIn: MENU_ZOOMIN(); break;
        case jpeg_menu::kZoomOut: MENU_ZOOMOUT(); break;
        case jpeg_menu::kOriginalSize: MENU_ZOOMORIGINAL(); break;
        case jpeg_menu::kFitToObjectArea: MENU_ZOOMFITSCREEN(); break;
        case jpeg_menu::kAssignPicture: MENU_ASSIGNJPEG(); break;
        case jpeg_menu::kRemovePicture: MENU_REMOVEJPEG(); break;
        case jpeg_menu::kDeleteFilePicture: MENU_DELETEJPEG(); break;
        default: break;
    }
}

void BITMAPJPEG::MENU_CHECKSTATE() {
    MENU* menu = CONTEXTMENU().get();
    if (!menu) return;
    // The delete item's caption is registered again with the current file name on every call.
    menu->REGISTERITEM(jpeg_menu::kDeleteFilePicture, HYPERLABEL("JPEGCONTEXTMENU_DELETE_FILE_PICTURE"_sym,
                                                                 "&Delete File Picture (" + FILENAME() + ")"));
    // The third argument is true when there is no picture. The zoom items are left to
    // MENU_CHECKSTATEZOOM, and Assign Picture is not touched.
    for (const int id : {jpeg_menu::kOriginalSize, jpeg_menu::kFitToObjectArea, jpeg_menu::kRemovePicture,
                         jpeg_menu::kDeleteFilePicture})
        VOENABLEMENUITEM(menu->HANDLE(), UINT(id), !JPEGOK());
    MENU_CHECKSTATEZOOM();
}

void BITMAPJPEG::MENU_CHECKSTATEZOOM() {
    MENU* menu = CONTEXTMENU().get();
    if (!menu) return;
    // At level 5 Zoom In greys, and at -5 Zoom Out greys.
    VOENABLEMENUITEM(menu->HANDLE(), jpeg_menu::kZoomIn, !JPEGOK() || ZoomLevel() >= 5);
    VOENABLEMENUITEM(menu->HANDLE(), jpeg_menu::kZoomOut, !JPEGOK() || ZoomLevel() <= -5);
}

DEFINE_CLASS(BITMAPJPEG)

}  // namespace brinsolate
