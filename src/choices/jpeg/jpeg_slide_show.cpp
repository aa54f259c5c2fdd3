/*
 * Two picture controls share one decode-and-paint path. PATH stores a name and calls SHOWNEXT,
 * which drops the old bitmap, decodes the new one and invalidates the window. The resulting
 * WM_PAINT reaches DRAWJPEG through DISPATCH, which fills the background, then draws the bitmap
 * and then the corner text. The slide show also advances on its own timer ticks, numbering its
 * files from the stem; the single show reloads the same file on each SHOWNEXT.
 */
#include "choices/jpeg/jpeg_slide_show.h"

#include <cstdio>

#include "choices/jpeg/picture_background.h"
#include "core/files/file_checks.h"
#include "core/private_messages.h"
#include "graphics/pictures/bitmap_drawing.h"
#include "graphics/pictures/jpeg_decoding.h"
#include "windows/drawing/draw_text.h"
#include "windows/drawing/left_align_bitmap.h"

namespace brinsolate {
namespace {

constexpr UINT kSlideShowStyle = 0x0E;
constexpr UINT kCornerText = DT_SINGLELINE | DT_BOTTOM | DT_RIGHT;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The control's window decodes the file; null when it cannot.
HBITMAP DecodeFor(HWND window, const std::string& file) {
    // The device context is held only for the decode; a null result leaves the control showing its
    // background.
    const WindowDc dc(window);
    return VOJPEG2DIB(dc.get(), file);
}

}  // namespace

_BITMAPJPEGSLIDESHOW::_BITMAPJPEGSLIDESHOW(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle)
    : CUSTOMCONTROL(oOwner, xID, oPoint, oDimension, kStyle) {
    SETSTYLE(kSlideShowStyle);
    // No timer procedure: the ticks arrive as WM_TIMER; the timer ends with the window.
    ::SetTimer(HANDLE(), msg::kTimerSlideShow, 3000, nullptr);
}

void _BITMAPJPEGSLIDESHOW::PATH(const std::string& cPath) {
    cPath_ = cPath;
    SHOWNEXT();
}

std::string _BITMAPJPEGSLIDESHOW::PictureName(const std::string& cPath, std::uint16_t n) {
    char number[8];
    // The buffer fits the blank, two digits, ".jpg" and the terminator: for n 5 a stem "Trip"
    // gives "Trip 05.jpg".
    std::snprintf(number, sizeof number, " %02u.jpg", unsigned(n));
    return cPath + number;
}

void _BITMAPJPEGSLIDESHOW::SHOWNEXT() {
    // Two digits: the series has at most 99 pictures.
    nPictureNumber_ = nPictureNumber_ >= 99 ? 1 : nPictureNumber_ + 1;
    std::string name = PictureName(cPath_, nPictureNumber_);
    // Only the next number's file is checked: 01 is shown even when it is missing too, which
    // leaves the background. Counting from 0 at construction, the first call shows 01.
    if (!VOFILE(name)) {
        nPictureNumber_ = 1;
        name = PictureName(cPath_, 1);
    }
    // The old bitmap goes first, so a failed decode leaves no stale picture; the invalidation with
    // erase brings the new one in through WM_PAINT.
    DESTROYHANDLE();
    hPicture_.reset(DecodeFor(HANDLE(), name));
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

LRESULT _BITMAPJPEGSLIDESHOW::DISPATCH(EVENT& oEvent) {
    // A matching tick advances and still falls through to the base dispatch; WM_PAINT is answered
    // here alone and never reaches the base.
    if (oEvent.MESSAGE() == WM_TIMER && oEvent.WPARAM() == msg::kTimerSlideShow) SHOWNEXT();
    if (oEvent.MESSAGE() == WM_PAINT) {
        DRAWJPEG();
        return 1;
    }
    return CUSTOMCONTROL::DISPATCH(oEvent);
}

bool _BITMAPJPEGSLIDESHOW::DRAWJPEG() {
    const PaintCycle paint(HANDLE());
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::FillRect(paint.get(), &client, PictureBackground(*this));
    if (hPicture_) DRAWCENTERBITMAP(HANDLE(), paint.get(), hPicture_.get());
    if (!CCOPYRIGHT.empty())
        VOPEDRAWTEXT2(HANDLE(), paint.get(), CCOPYRIGHT + "   ", kCornerText, 10, false, kWhite, 0, true);
    return true;
}

_BITMAPJPEGSHOW::_BITMAPJPEGSHOW(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle)
    : CUSTOMCONTROL(oOwner, xID, oPoint, oDimension, kStyle) {
    SETSTYLE(kSlideShowStyle);
}

void _BITMAPJPEGSHOW::PATH(const std::string& cFile) {
    cPath_ = cFile;
    SHOWNEXT();
}

void _BITMAPJPEGSHOW::SHOWNEXT() {
    DESTROYHANDLE();
    hPicture_.reset(DecodeFor(HANDLE(), cPath_));
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

LRESULT _BITMAPJPEGSHOW::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_PAINT) {
        DRAWJPEG();
        return 1;
    }
    return CUSTOMCONTROL::DISPATCH(oEvent);
}

bool _BITMAPJPEGSHOW::DRAWJPEG() {
    const PaintCycle paint(HANDLE());
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::FillRect(paint.get(), &client, PictureBackground(*this));
    if (hPicture_) {
        if (LCENTERIMAGE) DRAWCENTERBITMAP(HANDLE(), paint.get(), hPicture_.get());
        else DRAWLEFTALIGNBITMAP(HANDLE(), paint.get(), hPicture_.get());
    }
    if (!CCOPYRIGHT.empty())
        VOPEDRAWTEXT3(HANDLE(), paint.get(), CCOPYRIGHT + "   ", kCornerText, 9, false, kWhite, 0, "Tahoma", false);
    return true;
}

DEFINE_CLASS(_BITMAPJPEGSLIDESHOW)
DEFINE_CLASS(_BITMAPJPEGSHOW)

}  // namespace brinsolate
