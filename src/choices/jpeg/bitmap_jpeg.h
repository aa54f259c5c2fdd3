// BITMAPJPEG: the JPEG picture control with its right-click menu, whose
// items are greyed or enabled to match the picture and the zoom level.
#pragma once

#include "choices/jpeg/jpeg_picture.h"
#include "platform/gui/event.h"

namespace brinsolate {

class BITMAPJPEG : public _BITMAPJPEG {
    DECLARE_CLASS(BITMAPJPEG, _BITMAPJPEG)
    BITMAPJPEG(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension);

    void FILENAME(const std::string& cFile) override;
    using _BITMAPJPEG::FILENAME;
    void ZOOM(std::int32_t n) override;
    using _BITMAPJPEG::ZOOM;
    // The menu opens on the control's own window, so its commands come back
    // here as WM_COMMAND (code 0, no lParam).
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Runs the action of the menu item.
    void CHECKCONTEXTMENU(MENUCOMMANDEVENT& oMenuCommandEvent);
    // The delete item names the file; the items that need a picture are
    // greyed without one; then MENU_CHECKSTATEZOOM.
    void MENU_CHECKSTATE();
    // Zoom In greyed from level 5, Zoom Out down from level -5, both without a picture.
    void MENU_CHECKSTATEZOOM();

private:
    void OpenContextMenu(LPARAM screenPoint);
};

}  // namespace brinsolate
