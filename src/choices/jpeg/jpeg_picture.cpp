/*
 * Loads a JPEG file into a bitmap and paints it in a custom control at a zoom level, with scroll
 * bars when the zoomed picture is larger than the client area. FILENAME decodes the file, records
 * its size and calls ZOOMFITSCREEN. ZOOMFITSCREEN sets nZoomLevel_, and through SETSCROLLRANGE it
 * creates or drops the bars. DRAWJPEG maps the bar thumbs and the level through ZoomedAxis onto
 * the client area. Without a picture, the control paints its own size as text, rebuilt on each
 * RESIZE.
 */
#include "choices/jpeg/jpeg_picture.h"

#include <algorithm>

#include "choices/buttons/button_paint.h"
#include "choices/jpeg/picture_background.h"
#include "choices/jpeg/zoom_geometry.h"
#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "graphics/pictures/jpeg_decoding.h"
#include "platform/gui/menu.h"
#include "windows/drawing/draw_text.h"

namespace brinsolate {
namespace {

::SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    // The client rectangle starts at 0,0, so right and bottom give the width and height.
    return {client.right, client.bottom};
}

// A missing bar and a negative thumb both give offset 0.
int ThumbOf(const WINDOWSCROLLBAR* bar) { return bar ? std::max(bar->THUMBPOSITION(), 0) : 0; }

}  // namespace

_BITMAPJPEG::_BITMAPJPEG(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension)
    : CUSTOMCONTROL(oOwner, xID, oPoint, oDimension) {
    // The size text exists before the first paint can show it.
    SizeText();
}

void _BITMAPJPEG::FILENAME(const std::string& cFile) {
    // The old picture is released first, so an empty name or a failed load leaves no picture
    // shown.
    DESTROYHANDLE();
    if (cFile.find_first_not_of(' ') == std::string::npos) {  // empty or blank
        SETSCROLLRANGE();
        REDRAWCONTROL(true);
        return;
    }
    if (!VOFILE(cFile)) return LoadFailed("Missing file : " + cFile);
    {
        const WindowDc dc(HANDLE());
        // The device context is released at the end of this block, before the result is checked.
        // hPicture_ takes ownership of the decoded bitmap.
        hPicture_.reset(VOJPEG2DIB(dc.get(), cFile));
    }
    if (!hPicture_) return LoadFailed("Invalid JPEG File : " + cFile);
    cFileName_ = cFile;
    ::BITMAP info{};
    ::GetObjectA(hPicture_.get(), sizeof info, &info);
    // GetObjectA filled in the bitmap's width and height in pixels.
    nPictureWidth_ = info.bmWidth;
    nPictureHeight_ = info.bmHeight;
    ZOOMFITSCREEN();
}

void _BITMAPJPEG::LoadFailed(const std::string& cText) {
    BOXERROR(OWNER(), cText + CALLSTACK(1));
    // The old picture is gone: the screen and the scroll bars say so too.
    SETSCROLLRANGE();
    REDRAWCONTROL(true);
}

// Keeps only the part after the last backslash: pics\a.jpg gives a.jpg. A name without a backslash
// is returned whole.
std::string _BITMAPJPEG::FILENAMEEX() const {
    const std::string name = FILENAME();
    const std::size_t slash = name.rfind('\\');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void _BITMAPJPEG::ZOOM(std::int32_t n) {
    // nZoom_ keeps the chosen mode; nZoomLevel_ is the level actually drawn.
    nZoom_ = n;
    ZOOMFITSCREEN();
}

void _BITMAPJPEG::ZOOMFITSCREEN() {
    if (nZoom_ == kZoomFit) {
        // Fit tries level 0, then -1, -2 and so on until no bar is needed. It never enlarges the
        // picture beyond level 0.
        nZoomLevel_ = 0;
        SETSCROLLRANGE();
        // Each step measures the client area as the step before left it.
        while (oHorzScrollBar_ || oVertScrollBar_) {
            --nZoomLevel_;
            SETSCROLLRANGE();
        }
    } else {
        nZoomLevel_ = nZoom_;
        SETSCROLLRANGE();
    }
    REDRAWCONTROL(true);
}

void _BITMAPJPEG::SETSCROLLRANGE() {
    if (!JPEGOK()) {
        ENABLEHORZSCROLLBAR(false);
        ENABLEVERTSCROLLBAR(false);
        return;
    }
    const ::SIZE client = ClientSize(HANDLE());
    const std::int64_t width = ZoomedLength(nPictureWidth_, nZoomLevel_);
    const std::int64_t height = ZoomedLength(nPictureHeight_, nZoomLevel_);
    // The range is the hidden part. A picture 1000 pixels wide in a 600-pixel client scrolls from
    // 0 to 400, capped to fit the int the bar takes.
    if (width > client.cx) {
        WINDOWSCROLLBAR* bar = ENABLEHORZSCROLLBAR(true);
        bar->RANGE(SCROLLRANGE{0, int(std::min<std::int64_t>(width - client.cx, INT32_MAX))});
        // Horizontal pages move 10 pixels; vertical pages move a whole client height.
        bar->BLOCKSIZE(10);
    } else {
        ENABLEHORZSCROLLBAR(false);
    }
    if (height > client.cy) {
        WINDOWSCROLLBAR* bar = ENABLEVERTSCROLLBAR(true);
        bar->RANGE(SCROLLRANGE{0, int(std::min<std::int64_t>(height - client.cy, INT32_MAX))});
        bar->BLOCKSIZE(client.cy);
    } else {
        ENABLEVERTSCROLLBAR(false);
    }
}

// A bar is created and shown only once, and enabling it again keeps the existing bar and its
// thumb. Disabling destroys it and returns null, which the fit loop tests.
WINDOWHORIZONTALSCROLLBAR* _BITMAPJPEG::ENABLEHORZSCROLLBAR(bool lEnable) {
    if (lEnable && !oHorzScrollBar_) {
        oHorzScrollBar_ = std::make_unique<WINDOWHORIZONTALSCROLLBAR>(*this);
        oHorzScrollBar_->SHOW();
    } else if (!lEnable) {
        oHorzScrollBar_.reset();
    }
    return oHorzScrollBar_.get();
}

WINDOWVERTICALSCROLLBAR* _BITMAPJPEG::ENABLEVERTSCROLLBAR(bool lEnable) {
    if (lEnable && !oVertScrollBar_) {
        oVertScrollBar_ = std::make_unique<WINDOWVERTICALSCROLLBAR>(*this);
        oVertScrollBar_->SHOW();
    } else if (!lEnable) {
        oVertScrollBar_.reset();
    }
    return oVertScrollBar_.get();
}

void _BITMAPJPEG::CHECKSCROLLBAR(const EVENT& oEvent, WINDOWSCROLLBAR* oScrollBar) {
    if (!oScrollBar) return;
    // Lines move by UNITSIZE and pages by BLOCKSIZE.
    const int thumb = oScrollBar->THUMBPOSITION();
    switch (LOWORD(oEvent.WPARAM())) {
        case SB_LINEUP: oScrollBar->THUMBPOSITION(thumb - oScrollBar->UNITSIZE()); break;
        case SB_LINEDOWN: oScrollBar->THUMBPOSITION(thumb + oScrollBar->UNITSIZE()); break;
        case SB_PAGEUP: oScrollBar->THUMBPOSITION(thumb - oScrollBar->BLOCKSIZE()); break;
        case SB_PAGEDOWN: oScrollBar->THUMBPOSITION(thumb + oScrollBar->BLOCKSIZE()); break;
        case SB_THUMBPOSITION:
            // The message carries 16 bits; a longer range reads the bar's own 32-bit position.
            oScrollBar->THUMBPOSITION(oScrollBar->RANGE().MAX > 0xFFFF ? oScrollBar->TrackPosition()
                                                                       : HIWORD(oEvent.WPARAM()));
            break;
        // Other codes, such as SB_THUMBTRACK and SB_ENDSCROLL, return without a redraw.
        default: return;
    }
    REDRAWCONTROL();
}

void _BITMAPJPEG::DRAWJPEG() {
    // The brush is fetched before the paint cycle begins.
    const HBRUSH brush = PictureBackground(*this);
    const PaintCycle paint(HANDLE());
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::FillRect(paint.get(), &client, brush);
    // Without a picture, the control shows its own size centred, for example 200 x 150.
    if (!JPEGOK()) {
        const SelectedObject font(paint.get(), ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(paint.get(), button_paint::kTransparentBackground);
        ::SetTextColor(paint.get(), ::GetSysColor(COLOR_WINDOWTEXT));
        VODRAWTEXT(paint.get(), cSizeText_, client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        return;
    }
    // The picture is selected into a memory context so it can be copied from.
    const MemoryContext memory(paint.get(), hPicture_.get());
    const ZoomedSpan across = ZoomedAxis(client.right, nPictureWidth_, ThumbOf(oHorzScrollBar_.get()), nZoomLevel_);
    const ZoomedSpan down = ZoomedAxis(client.bottom, nPictureHeight_, ThumbOf(oVertScrollBar_.get()), nZoomLevel_);
    // Nothing is drawn when the visible part is empty, for example with a client size of zero.
    if (across.sourceLength <= 0 || down.sourceLength <= 0) return;
    // At level 0 pixels map one to one, so a plain copy is enough. Other levels stretch, and
    // COLORONCOLOR drops pixels rather than blending them.
    if (nZoomLevel_ == 0) {
        ::BitBlt(paint.get(), int(across.target), int(down.target), int(across.targetLength), int(down.targetLength),
                 memory.get(), int(across.source), int(down.source), SRCCOPY);
        return;
    }
    ::SetStretchBltMode(paint.get(), COLORONCOLOR);
    ::StretchBlt(paint.get(), int(across.target), int(down.target), int(across.targetLength), int(down.targetLength),
                 memory.get(), int(across.source), int(down.source), int(across.sourceLength), int(down.sourceLength),
                 SRCCOPY);
}

LRESULT _BITMAPJPEG::DISPATCH(EVENT& oEvent) {
    switch (oEvent.MESSAGE()) {
        // Paint and scroll messages are handled here and never reach CUSTOMCONTROL.
        case WM_PAINT: DRAWJPEG(); return 1;
        case WM_VSCROLL: CHECKSCROLLBAR(oEvent, oVertScrollBar_.get()); return 1;
        case WM_HSCROLL: CHECKSCROLLBAR(oEvent, oHorzScrollBar_.get()); return 1;
        default: return CUSTOMCONTROL::DISPATCH(oEvent);
    }
}

void _BITMAPJPEG::RESIZE(EVENT& oResizeEvent) {
    // The base resizes first, then the text is rebuilt from SIZE().
    CUSTOMCONTROL::RESIZE(oResizeEvent);
    SizeText();
}

void _BITMAPJPEG::SizeText() {
    const DIMENSION size = SIZE();
    // For example, 200 x 150.
    cSizeText_ = std::to_string(size.WIDTH) + " x " + std::to_string(size.HEIGHT);
}

// Releases the decoded bitmap.
void _BITMAPJPEG::DESTROYHANDLE() { hPicture_.reset(); }

// Detaches the menu by setting it to null.
void _BITMAPJPEG::DESTROYCONTEXTMENU() { CONTEXTMENU(nullptr); }

DEFINE_CLASS(_BITMAPJPEG)

}  // namespace brinsolate
