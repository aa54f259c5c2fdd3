// One item of the icon list box: background, icon and text columns.
#include "choices/buttons/button_paint.h"
#include "choices/icon_list_box/icon_list_box.h"
#include "platform/gui/brush.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// A column without a tab position of its own starts at 25*(i+1) pixels: column 2 at 50, column 3
// at 75.
constexpr int kDefaultColumnStep = 25;

// The columns between tabs; a trailing empty column is dropped, empty ones
// between two tabs are kept.
std::vector<std::string> Columns(const std::string& text) {
    // "a\tb\t" gives a and b, because the empty last column is dropped. "a\t\tb" keeps its empty
    // middle column. Trailing columns of only blanks go too, but one always stays, so an empty
    // text gives one empty column.
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        columns.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    while (columns.size() > 1 && columns.back().find_first_not_of(" \t\r\n") == std::string::npos) columns.pop_back();
    return columns;
}

}  // namespace

void _LISTBOXICON::DRAWITEM(const DRAWITEMSTRUCT& oRecord) {
    // An id of the count or more names no item (an empty list draws with -1).
    if (oRecord.itemID >= UINT(DISPLAYVALUES().Size())) return;
    HDC dc = oRecord.hDC;
    ::SetBkMode(dc, button_paint::kTransparentBackground);
    // Focus alone also counts as highlighted, so the caret item is drawn in highlight colours.
    const bool highlighted = oRecord.itemState & (ODS_SELECTED | ODS_FOCUS);
    HBRUSH brush = ::GetSysColorBrush(COLOR_HIGHLIGHT);
    if (highlighted) {
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        ::SetTextColor(dc, TEXTCOLOR().Value());
        // The box's own BACKGROUND brush is used when it has a handle; otherwise the system window
        // colour is used.
        brush = BACKGROUND() && BACKGROUND()->HANDLE() ? BACKGROUND()->HANDLE() : ::GetSysColorBrush(COLOR_WINDOW);
    }
    ::FillRect(dc, &oRecord.rcItem, brush);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    // This centres the text vertically. An item from 0 to 20 with text height 16 gives y=2.
    const int y = (oRecord.rcItem.top + oRecord.rcItem.bottom - metrics.tmHeight) / 2;

    const auto data = static_cast<DWORD>(::SendMessageA(HANDLE(), LB_GETITEMDATA, oRecord.itemID, 0));
    // The low word holds the icon number and the high word the font number, as ADDITEM packed
    // them.
    HICON icon = IMAGEHANDLE(LOWORD(data));
    const int font = HIWORD(data);
    // A font number outside AFONTS, including 0, keeps the box's own font.
    HFONT itemFont = font > 0 && font <= int(AFONTS.size()) ? AFONTS[std::size_t(font - 1)]->HANDLE() : nullptr;
    const SelectedObject selected(dc, itemFont);
    if (icon)
        ::DrawIconEx(dc, oRecord.rcItem.left + 2, oRecord.rcItem.top + 2, icon, ICONWIDTH, ICONHEIGHT, 0, nullptr,
                     DI_NORMAL);
    const std::vector<std::string> columns = Columns(GETITEMTEXTVALUE(int(oRecord.itemID) + 1));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The first column starts after the icon: 16+9=25 with the default size, or 3 with no
        // icon. Later columns use ASETCOLUMNTABS[i-1], else the default step.
        int x = ICONWIDTH > 0 ? ICONWIDTH + 9 : ICONWIDTH + 3;
        if (i > 0) x = i - 1 < ASETCOLUMNTABS.size() ? ASETCOLUMNTABS[i - 1] : kDefaultColumnStep * int(i + 1);
        VOTEXTOUT(dc, x, y, columns[i]);
    }
    // This tests equality, so the rectangle is drawn only when focus is the sole state bit. A
    // selected item with focus gets none here.
    if (oRecord.itemState == ODS_FOCUS) ::DrawFocusRect(dc, &oRecord.rcItem);
}

}  // namespace brinsolate
