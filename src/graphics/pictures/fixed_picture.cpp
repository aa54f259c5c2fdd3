/*
 * Keeps one owned picture handle, replaces it through Picture, and paints it itself.
 * FILENAME(name) clears the picture and checks that the file exists in the program folder. When it
 * does, FILENAME reads it through the virtual GETFILEHANDLE, so _FIXEDBITMAPJPEG's JPEG decoding
 * applies there too.
 */
#include "graphics/pictures/fixed_picture.h"

#include "core/files/file_checks.h"
#include "core/system/program_path.h"
#include "graphics/pictures/bitmap_drawing.h"
#include "graphics/pictures/file_pictures.h"
#include "graphics/pictures/jpeg_decoding.h"
#include "platform/gui/brush.h"

namespace brinsolate {

std::string _FIXEDBITMAP::FILENAME(const std::string& cName) {
    DESTROYBITMAP();
    const std::string name = ProgramFolder() + cName;
    if (VOFILE(name)) {
        cFileName_ = name;
        GETFILEHANDLE();
    }
    return name;
}

void _FIXEDBITMAP::GETFILEHANDLE() {
    Picture(static_cast<HBITMAP>(VOLOADIMAGE(nullptr, cFileName_, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

void _FIXEDBITMAP::DRAWBITMAP() {
    const PaintCycle paint(HANDLE());
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    // Without a background brush the client area is not cleared before the picture is drawn.
    if (BACKGROUND()) ::FillRect(paint.get(), &client, BACKGROUND()->HANDLE());
    if (hPicture_) DRAWCENTERBITMAP(HANDLE(), paint.get(), hPicture_.get());
}

void _FIXEDBITMAP::DESTROYBITMAP() { Picture(nullptr); }

LRESULT _FIXEDBITMAP::DISPATCH(EVENT& oEvent) {
    // Both messages repaint here and are not passed on to FIXEDBITMAP.
    if (oEvent.MESSAGE() == WM_PAINT || oEvent.MESSAGE() == WM_ENABLE) {
        DRAWBITMAP();
        return 1;
    }
    return FIXEDBITMAP::DISPATCH(oEvent);
}

void _FIXEDBITMAP::Picture(HBITMAP picture) {
    // The old picture is freed even when the new one could not be read, and
    // the control shows the change at once.
    hPicture_.reset(picture);
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

void _FIXEDBITMAPJPEG::GETFILEHANDLE() {
    const WindowDc dc(HANDLE());
    // The window's DC is handed only to the decoder, which draws nothing with it.
    Picture(VOJPEG2DIB(dc.get(), FILENAME()));
}

DEFINE_CLASS(_FIXEDBITMAP)
DEFINE_CLASS(_FIXEDBITMAPJPEG)

}  // namespace brinsolate
