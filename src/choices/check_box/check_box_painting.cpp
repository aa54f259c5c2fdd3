// The check box's own painting: the box, its image and the caption beside
// it, and the focus rectangle around both.
#include "choices/check_box/framework_check_box.h"

#include "choices/buttons/button_paint.h"
#include "graphics/pictures/bitmap_drawing.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"
#include "windows/drawing/draw_text.h"

namespace brinsolate {
namespace {

constexpr int kBoxWidth = 13;
constexpr int kTextOffset = 18;  // past the box and a gap of 5
constexpr int kImageGap = 4;

HFONT CheckBoxFont(const CONTROL& control) {
    // The control's own font comes first, then the stock GUI font, then the system font as a last
    // fallback.
    if (control.FONT() && control.FONT()->HANDLE()) return control.FONT()->HANDLE();
    if (HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT)) return static_cast<HFONT>(font);
    return static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

}  // namespace

void _CHECKBOX::DRAWCHECKBOX() {
    // Nothing is drawn when the paint cycle yields no device context.
    const PaintCycle paint(HANDLE());
    HDC dc = paint.get();
    if (!dc) return;
    const bool enabled = ISENABLE();
    const bool pushLike = HASSTYLE(BS_PUSHLIKE);
    const bool flat = HASSTYLE(BS_FLAT);
    const bool checked = VALUE().AsLogic();
    const std::string caption = CAPTION();
    ::SetBkMode(dc, button_paint::kTransparentBackground);
    RECT rect{};
    ::GetClientRect(HANDLE(), &rect);
    // Any of these frame styles shrinks the drawing area by one pixel on each side.
    if (HASSTYLEEX(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) ::InflateRect(&rect, -1, -1);
    // The font is selected before the caption is measured, so the size used for the focus
    // rectangle matches the drawn text.
    const SelectedObject font(dc, CheckBoxFont(*this));
    ::SIZE text{};
    ::GetTextExtentPoint32A(dc, caption.c_str(), int(caption.size()), &text);
    // The box is drawn first; the image and caption are then drawn over the same area.
    DRAWCHECKBOXBUTTON(dc, rect, pushLike, checked, enabled);
    DRAWCHECKBOXTEXTBITMAP(dc, rect, caption, pushLike, checked, enabled, flat, text);
}

void _CHECKBOX::DRAWCHECKBOXBUTTON(HDC hDC, const RECT& pRect, bool lPushLike, bool lChecked, bool lEnabled) const {
    RECT face = pRect;
    UINT state = DFCS_BUTTONPUSH;
    if (!lPushLike) {
        // A plain box keeps the full height but only the leftmost 13 pixels; a push-like box uses
        // the whole face.
        face.right = face.left + kBoxWidth;
        state = DFCS_BUTTONCHECK;
    }
    if (lChecked) state |= DFCS_CHECKED;
    if (!lEnabled) state |= DFCS_INACTIVE;
    ::DrawFrameControl(hDC, &face, DFC_BUTTON, state);
}

void _CHECKBOX::DRAWCHECKBOXTEXTBITMAP(HDC hDC, const RECT& pRect, const std::string& cCaption, bool lPushLike,
                                       bool lChecked, bool lEnabled, bool lFlat, ::SIZE textSize) const {
    RECT text = pRect;
    UINT format = DT_VCENTER | DT_SINGLELINE;
    if (lPushLike) {
        format |= DT_CENTER;
        // A push-like caption is centred and raised one pixel.
        text.top -= 1;
    } else {
        // The caption starts 18 pixels in, clear of the 13-pixel box.
        text.left += kTextOffset;
    }
    int imageWidth = 0;
    if (image_) {
        const DIMENSION picture = image_->SIZE();
        const DIMENSION control = SIZE();
        imageWidth = picture.WIDTH;
        int x = text.left;
        // A push-like image sits 6 pixels left of the centred caption. For example, width 100,
        // text 40 and picture 16 give (60)/2 - 16 - 6 = 8.
        if (lPushLike) x = (control.WIDTH - textSize.cx) / 2 - picture.WIDTH - 6;
        else text.left += picture.WIDTH + kImageGap;
        // The image is centred vertically; height 24 with a 16-pixel picture gives y = 4, or 3 for
        // push-like.
        const int y = (control.HEIGHT - picture.HEIGHT) / 2 - (lPushLike ? 1 : 0);
        const bool grey = !lEnabled && imageDisabled_;
        // When disabled and a disabled image exists, it is drawn grey, using the unchecked variant
        // if unchecked and present. Otherwise the enabled images are used: the unchecked one when
        // unchecked and present, else image_.
        const auto& shown = grey ? (!lChecked && imageDisabledUnchecked_ ? imageDisabledUnchecked_ : imageDisabled_)
                                 : (!lChecked && imageUnchecked_ ? imageUnchecked_ : image_);
        DrawPicture(hDC, shown->HANDLE(), RECT{x, y, x + picture.WIDTH, y + picture.HEIGHT}, grey);
    }
    if (lEnabled) {
        ::SetTextColor(hDC, TEXTCOLOR().Value());
        VODRAWTEXT(hDC, cCaption, text, format);
    } else {
        DRAWTEXTDISABLE(hDC, text, cCaption, format);
    }
    if (!hasFocus_) return;
    if (lPushLike) {
        const int inset = lFlat ? 2 : 3;
        text.top += inset + 1;
        text.bottom -= inset;
        text.right -= lFlat ? 2 : 4;
        text.left += inset;
    } else {
        // The rectangle is shrunk to the caption's height plus 2. For example, a height of 20 with
        // text height 14 gives an offset of 3, so top moves down 2 and bottom moves up 2.
        const int offset = (text.bottom - text.top - textSize.cy) / 2;
        const int gap = image_ ? imageWidth + kImageGap : 0;
        // The image shift is taken back out, so the rectangle covers both the image and the text.
        // Its right edge always ends one pixel past the caption.
        text.left = text.left - 1 - gap;
        text.right = text.left + textSize.cx + 2 + gap;
        text.top = text.top + offset - 1;
        text.bottom = text.bottom - offset + 1;
    }
    ::SetTextColor(hDC, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawFocusRect(hDC, &text);
}

}  // namespace brinsolate
