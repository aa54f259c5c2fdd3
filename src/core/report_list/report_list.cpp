/*
 * Wraps list-view messages for a report-view list. Callers use 1-based rows, columns and images,
 * which are converted to the control's 0-based indices. The small image list is held by the object
 * so that its handle stays valid while the list uses it.
 */
#include "core/report_list/report_list.h"

#include "platform/gui/icon.h"
#include "platform/gui/imagelist.h"

namespace brinsolate {
namespace {

// Measures the list's own font so that column widths follow the font the list actually shows.
int AverageCharWidth(HWND list) {
    HDC dc = ::GetDC(list);
    // The previous object is selected back before the DC is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(list, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(list, dc);
    // 8 pixels is used when the metrics give no positive width.
    return metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 8;
}

}  // namespace

void ReportList::AddColumn(const std::string& caption, int widthChars) {
    HWND list = list_->HANDLE();
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    // For example, 10 characters at an average width of 7 pixels give a column 70 pixels wide.
    column.cx = widthChars * AverageCharWidth(list);
    column.pszText = const_cast<char*>(caption.c_str());
    // Inserting at the current column count appends the column after the last one.
    const int count = Header_GetItemCount(ListView_GetHeader(list));
    ::SendMessageA(list, LVM_INSERTCOLUMNA, count, reinterpret_cast<LPARAM>(&column));
}

int ReportList::AddRow(const std::vector<std::string>& texts, int image) {
    HWND list = list_->HANDLE();
    LVITEMA item = {};
    // An image of 0 leaves out LVIF_IMAGE, so the row shows no image; an image of 3 selects index
    // 2.
    item.mask = LVIF_TEXT | (image > 0 ? LVIF_IMAGE : 0);
    // Inserting at the item count places the row at the end.
    item.iItem = ItemCount();
    item.iImage = image - 1;
    item.pszText = const_cast<char*>(texts.empty() ? "" : texts[0].c_str());
    // The message answers the new row's index, or -1 on failure, which then comes back as 0.
    const int row = static_cast<int>(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    // Only the first text goes in with the insert; each further text is set as sub-item `column`
    // of the new row.
    for (std::size_t column = 1; column < texts.size(); ++column) {
        LVITEMA cell = {};
        cell.iSubItem = static_cast<int>(column);
        cell.pszText = const_cast<char*>(texts[column].c_str());
        ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&cell));
    }
    return row + 1;
}

int ReportList::ItemCount() const { return ListView_GetItemCount(list_->HANDLE()); }

std::string ReportList::Text(int row, int column) const {
    // The list copies at most the buffer less its terminator: grow until the text fits.
    for (std::size_t size = 256;; size *= 2) {
        std::string text(size, '\0');
        LVITEMA cell = {};
        cell.iSubItem = column - 1;
        cell.pszText = text.data();
        cell.cchTextMax = static_cast<int>(size);
        const auto length = static_cast<std::size_t>(
            ::SendMessageA(list_->HANDLE(), LVM_GETITEMTEXTA, row - 1, reinterpret_cast<LPARAM>(&cell)));
        // The text fits only when the length is below size - 1. A length of 255 in 256 characters
        // may be cut, so the loop retries with 512.
        if (length + 1 < size) return text.substr(0, length);
    }
}

int ReportList::Image(int row) const {
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = row - 1;
    ::SendMessageA(list_->HANDLE(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // The 0-based image index becomes 1-based, matching AddRow.
    return item.iImage + 1;
}

void ReportList::FullRowSelect() {
    ListView_SetExtendedListViewStyleEx(list_->HANDLE(), LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void ReportList::Colors(COLORREF background, COLORREF textBackground) {
    ListView_SetBkColor(list_->HANDLE(), background);
    ListView_SetTextBkColor(list_->HANDLE(), textBackground);
}

void ReportList::SmallImages(const std::vector<const char*>& iconResources) {
    // Replaces any earlier image list. Its capacity is the number of icons given.
    images_ = std::make_shared<IMAGELIST>(static_cast<int>(iconResources.size()), DIMENSION{16, 16});
    for (const char* name : iconResources) images_->ADD(ICON(name, DIMENSION{16, 16}));
    ListView_SetImageList(list_->HANDLE(), images_->HANDLE(), LVSIL_SMALL);
}

}  // namespace brinsolate
