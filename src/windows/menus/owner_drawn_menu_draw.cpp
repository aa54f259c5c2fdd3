// _VOMENU: drawing one popup item.
#include <cmath>

#include "graphics/pictures/bitmap_drawing.h"
#include "platform/win32/handles.h"
#include "windows/menus/owner_drawn_menu.h"
#include "windows/menus/shortcut_text.h"

namespace brinsolate {
namespace {

// Strips only blanks, not tabs; an all-blank text gives "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Halves become whole pixels by rounding.
int Whole(double value) { return int(std::lround(value)); }

// DrawStateA with DST_PREFIXTEXT draws an & as an underline under the next character; the length
// is passed, and DSS_DISABLED in flags embosses the text.
void DrawPrefixText(HDC dc, const std::string& text, int x, int y, int width, int height, UINT flags) {
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()), WPARAM(text.size()), x, y, width, height,
                 flags);
}

}  // namespace

void _VOMENU::ODDRAWITEM(const EVENT& oEvent) {
    // The first draw after measuring closes the pass, so the shortcut widths exist before the
    // shortcut column is placed.
    if (measuring_) EndMeasuringPass();
    const auto& record = *reinterpret_cast<const DRAWITEMSTRUCT*>(oEvent.LPARAM());
    const std::string* caption = CaptionFor(record.itemID);
    // Items with no known caption are not painted at all.
    if (!caption) return;
    const size_t tab = caption->find('\t');
    // The text is what comes before the first tab, trimmed; the part after the tab goes through
    // SHORTCUTCONV, so "CTRL+S" becomes "Ctrl + S".
    const std::string text = Trimmed(caption->substr(0, tab));
    const std::string shortcut = tab == std::string::npos ? std::string() : SHORTCUTCONV(caption->substr(tab + 1));
    HDC dc = record.hDC;
    const RECT& item = record.rcItem;
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);
    const int cy = extent.cy;

    const bool selected = record.itemState & ODS_SELECTED;
    const bool grayed = record.itemState & ODS_GRAYED;
    // A greyed item never shows the highlight, even when selected; for the text colour grey wins,
    // then highlight text, then menu text.
    const int background = selected && !grayed ? COLOR_HIGHLIGHT : COLOR_MENU;
    UINT textFlags = DST_PREFIXTEXT;
    if (grayed && !selected) textFlags |= DSS_DISABLED;
    ::SetBkColor(dc, ::GetSysColor(background));
    ::SetTextColor(dc, ::GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));

    // The columns are counted from x = 0 of the device context.
    const int check = CheckCellSize();
    HBRUSH brush = ::GetSysColorBrush(background);
    // The fill starts 6 pixels right of the check cell, leaving the picture column unpainted; with
    // a 20-pixel cell it starts at x = 26.
    const RECT filled{check + 6, item.top, item.right, item.bottom};
    ::FillRect(dc, &filled, brush);
    if (selected) {
        // Rectangle fills with the highlight brush and outlines with the pen the DC already holds.
        const SelectedObject selected(dc, brush);
        ::Rectangle(dc, filled.left, filled.top, filled.right, filled.bottom);
    }

    if (const auto picture = GETITEMBITMAP(int(record.itemID))) {
        // For a 20-pixel cell: 23/2 - 10 + 1 = 2.5, which lround makes 3; in a row from 0 to 22,
        // y0 = 11 - 10 = 1.
        const int x0 = Whole((check + 3) / 2.0 - check / 2.0 + 1);
        const int y0 = Whole((item.top + item.bottom) / 2.0 - check / 2.0);
        const DIMENSION size = picture->SIZE();
        // Centres the picture in the cell: a 16-pixel picture in a 20-pixel cell sits 2 pixels in
        // from x0 and y0.
        const int x = x0 + Whole((check - size.WIDTH) / 2.0), y = y0 + Whole((check - size.HEIGHT) / 2.0);
        // Greyed, the picture's shape in grey, as the bitmap buttons show it.
        DrawPicture(dc, picture->HANDLE(), RECT{x, y, x + check, y + check}, grayed);
        // The frame lies one pixel outside the cell on every side.
        RECT frame{x0 - 1, y0 - 1, x0 + check + 1, y0 + check + 1};
        if (selected) {
            ::DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
        } else {
            // Erases an edge left from an earlier selected state.
            const PenHandle pen(::CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_MENU)));
            const SelectedObject selected(dc, pen.get());
            const ::POINT sides[] = {{frame.left, frame.top},
                                     {frame.right, frame.top},
                                     {frame.right, frame.bottom},
                                     {frame.left, frame.bottom},
                                     {frame.left, frame.top}};
            ::Polyline(dc, sides, 5);
        }
    }

    // Items with empty text get the picture column and background only.
    if (text.empty()) return;
    // Centres the text vertically: a 22-pixel row with text 16 high puts it 3 pixels below the
    // top.
    const int top = item.top + Whole((item.bottom - item.top - cy) / 2.0);
    // Text starts 10 pixels right of the check cell, at x = 30 for a 20-pixel cell.
    DrawPrefixText(dc, text, check + 10, top, item.right, cy, textFlags);
    // Every shortcut of a pass starts the same distance from the right edge, forming a
    // left-aligned column: width 55 and right edge 200 give x = 135.
    if (!shortcut.empty())
        DrawPrefixText(dc, shortcut, item.right - WIDTHSHORTCUT(int(record.itemID)) - 10, top, item.right, cy,
                       textFlags);
}

}  // namespace brinsolate
