// The dialog base's pictures: a tiled background bitmap, and the painting
// of a centred bitmap and a bitmap object that subclasses call.
#include "graphics/pictures/bitmap_drawing.h"
#include "graphics/pictures/framework_bitmap_object.h"
#include "platform/win32/handles.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

LRESULT _DIALOGWINDOW::PaintBackground() {
    const PaintCycle paint(HANDLE());
    DRAWSTRETCHBITMAP(HANDLE(), paint.get(), HBACKGROUND());
    return 0;
}

LRESULT _DIALOGWINDOW::PAINTBITMAP(const class BITMAP* oBitmap, const _BITMAPOBJECT* oBitmapObject) {
    const PaintCycle paint(HANDLE());
    if (oBitmap) DRAWCENTERBITMAP(HANDLE(), paint.get(), oBitmap->HANDLE());
    if (oBitmapObject && oBitmapObject->BITMAP()) {
        RECT client{};
        ::GetClientRect(HANDLE(), &client);
        const DIMENSION size = oBitmapObject->SIZE();
        const ::POINT topLeft = TopLeftFromOrigin(client.bottom, oBitmapObject->ORIGIN(), size.HEIGHT);
        const RECT area{topLeft.x, topLeft.y, topLeft.x + size.WIDTH, topLeft.y + size.HEIGHT};
        DRAWBITMAPEX(HANDLE(), paint.get(), oBitmapObject->BITMAP()->HANDLE(), area, false, SRCCOPY);
    }
    return 0;
}

}  // namespace brinsolate
