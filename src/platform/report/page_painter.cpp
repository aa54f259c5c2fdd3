/*
 * Maps paper coordinates to a device and draws one page's items with GDI. PaintPage saves the
 * device context, sets transparent black text and a hollow brush, and then maps each item's box
 * through the mapping. Text items draw with fonts cached by name, and lines and boxes with solid
 * black pens cached by width. Both caches are local to one call, and the saved state is restored
 * at the end.
 */
#include "platform/report/page_painter.h"

#include <cmath>
#include <map>

#include "platform/win32/handles.h"

namespace brinsolate::report {

namespace {

constexpr int kTransparentBackground = 1;  // TRANSPARENT, a name the system keeps for its own
constexpr double kTenthsPerInch = 254.0;
constexpr double kTenthsPerPoint = kTenthsPerInch / 72.0;

FontHandle MakeFont(const FormFont& font, const PageMapping& mapping) {
    LOGFONTA logFont{};
    // A negative height asks GDI for that character height. For 9 points: 9 * 254 / 72 = 31.75
    // tenths, times 0.378 gives 12 pixels, so -12. The font is never smaller than one pixel.
    logFont.lfHeight = -std::max(1L, std::lround(font.points * kTenthsPerPoint * mapping.scaleY));
    logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = font.italic;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfOutPrecision = OUT_TT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    // Face names that are too long are cut to fit LF_FACESIZE with a terminator.
    lstrcpynA(logFont.lfFaceName, font.face.c_str(), LF_FACESIZE);
    return FontHandle(::CreateFontIndirectA(&logFont));
}

void DrawText(HDC dc, const PageItem& item, const RECT& box, HFONT font) {
    // An empty text draws nothing and selects no font.
    if (item.text.empty()) return;
    const UINT align = item.align == Align::Right ? DT_RIGHT : item.align == Align::Center ? DT_CENTER : DT_LEFT;
    const SelectedObject selected(dc, font);
    // DT_VCENTER takes effect only with DT_SINGLELINE. DT_NOPREFIX keeps "&" literal, and
    // DT_END_ELLIPSIS cuts text wider than the box with "...".
    RECT bounds = box;
    ::DrawTextA(dc, item.text.c_str(), int(item.text.size()), &bounds,
                align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

// Scales, rounds, then shifts: x = 400 at 0.378 with offset 149 gives 151 + 149 = 300.
int PageMapping::X(int x) const { return offsetX + int(std::lround(x * scaleX)); }
int PageMapping::Y(int y) const { return offsetY + int(std::lround(y * scaleY)); }

PageMapping PageMapping::ForPrinter(HDC printer) {
    PageMapping mapping;
    mapping.scaleX = ::GetDeviceCaps(printer, LOGPIXELSX) / kTenthsPerInch;
    mapping.scaleY = ::GetDeviceCaps(printer, LOGPIXELSY) / kTenthsPerInch;
    // A printer's origin is the corner of its printable area. Shifting back by the unprintable
    // margin measures paper coordinates from the sheet's edge.
    mapping.offsetX = -::GetDeviceCaps(printer, PHYSICALOFFSETX);
    mapping.offsetY = -::GetDeviceCaps(printer, PHYSICALOFFSETY);
    return mapping;
}

void PaintPage(HDC dc, const ReportDocument& document, const ReportPage& page, const PageMapping& mapping) {
    // RestoreDC at the end undoes the mode, colour and brush set below.
    const int saved = ::SaveDC(dc);
    ::SetBkMode(dc, kTransparentBackground);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    std::map<std::string, FontHandle> fonts;
    std::map<int, PenHandle> pens;
    for (const PageItem& item : page.items) {
        const RECT box{mapping.X(item.x), mapping.Y(item.y), mapping.X(item.x + item.width),
                       mapping.Y(item.y + item.height)};
        if (item.kind == FormElement::Kind::Text) {
            FontHandle& font = fonts[item.font];
            // Each font name is created once per page, at this mapping's scale.
            if (!font) font = MakeFont(document.fonts.at(item.font), mapping);
            DrawText(dc, item, box, font.get());
            continue;
        }
        // Pens are keyed by width in tenths and scaled to at least one pixel.
        PenHandle& pen = pens[item.pen];
        if (!pen)
            pen.reset(::CreatePen(PS_SOLID, std::max(1, int(std::lround(item.pen * mapping.scaleX))), RGB(0, 0, 0)));
        const SelectedObject selected(dc, pen.get());
        // A line runs from the box's first corner to its opposite corner. A box is drawn only as
        // an outline, because the null brush selected above is still in place.
        if (item.kind == FormElement::Kind::Line) {
            ::MoveToEx(dc, box.left, box.top, nullptr);
            ::LineTo(dc, box.right, box.bottom);
        } else {
            ::Rectangle(dc, box.left, box.top, box.right, box.bottom);
        }
    }
    ::RestoreDC(dc, saved);  // the caller's modes and brush
}

}  // namespace brinsolate::report
