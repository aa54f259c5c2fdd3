// Sorting and finding rows of _LISTVIEW on its row store, and the sort
// arrow in the column headers.
#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "listviews/store/find_rows.h"
#include "listviews/store/row_layout.h"
#include "listviews/store/row_order.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

// A null symbol changes nothing, not even the arrow. Any other call ends by moving the header
// arrow, and a column that is not found or the insertion-order symbol leaves direction 0, so the
// old arrow is cleared and no new one is drawn.
void _LISTVIEW::SORTING(Symbol symColumn, std::optional<int> nSortType) {
    if (symColumn.IsNull()) return;
    int direction = 0;
    int position = 0;
    if (symColumn == GoingToOriginalSymbol()) {
        SortRowsByInsertion(rows_, RowLayout{Columns()}.Order());
        REFRESH();
    } else if ((position = FINDCOLUMNEX(symColumn)) != 0) {
        const SortStep step = NextSort(sort_, symColumn, nSortType);
        direction = step.direction;
        if (step.sort) {
            const ColumnDefinition& definition = columnDefinitions_[std::size_t(position) - 1];
            // step.sort is true only for direction 1 or 2, so any direction other than 1 takes the
            // descending block here. An empty block falls back to comparing the column's values.
            SortRowsByColumn(rows_, std::size_t(position) - 1, direction,
                             direction == 1 ? definition.ascending : definition.descending);
            REFRESH();
        }
    }
    if (sortArrowColumn_ != 0) SETHEADERIMAGE(sortArrowColumn_, 0);
    sortArrowColumn_ = direction != 0 ? position : 0;
    if (direction != 0) SETHEADERIMAGE(position, direction);
}

void _LISTVIEW::SETHEADERIMAGE(int nColumn, int nImage, bool lImageLeft) {
    const HWND header = LISTVIEW_GETHEADER(HANDLE());
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    // The current format is read first so that its other flags survive. A column the header lacks
    // ends the call here.
    if (!::SendMessageA(header, HDM_GETITEMA, WPARAM(nColumn - 1), LPARAM(&item))) return;
    const auto column = GETCOLUMN(nColumn);
    item.fmt |= HDF_STRING | HDF_IMAGE | (column ? column->ALIGNMENT() : 0);
    if (!lImageLeft) item.fmt |= HDF_BITMAP_ON_RIGHT;
    // Image -1 alone does not take the picture away from every header control.
    if (nImage <= 0) item.fmt &= ~HDF_IMAGE;
    // Callers count images from 1 and the header's image list counts from 0, so direction 1 shows
    // image 0 and direction 2 shows image 1.
    item.iImage = nImage - 1;
    item.mask = HDI_FORMAT | HDI_IMAGE;
    ::SendMessageA(header, HDM_SETITEMA, WPARAM(nColumn - 1), LPARAM(&item));
}

void _LISTVIEW::HEADERIMAGELIST(std::shared_ptr<IMAGELIST> oImageList) {
    // Without columns the header is left alone and the list is only stored.
    if (!columnDefinitions_.empty())
        HEADER_SETIMAGELIST(LISTVIEW_GETHEADER(HANDLE()), oImageList ? oImageList->HANDLE() : nullptr);
    headerImages_ = std::move(oImageList);
}

int _LISTVIEW::FINDCOLUMNEX(Symbol symColumn) const {
    for (std::size_t i = 0; i < columnDefinitions_.size(); ++i)
        if (columnDefinitions_[i].name == symColumn) return int(i) + 1;
    return 0;
}

int _LISTVIEW::FINDVALUEEX(const Value& uValue, const Value& uColumn, bool lSelect, std::optional<bool> lDeselect,
                           bool lExact, bool lIgnoreCase, int nStart, int nPart, int nPartStart) {
    // column stays 0 for a code block, which tests whole rows.
    FindRequest request{uValue, 0, lExact, lIgnoreCase, nStart, nPart, nPartStart};
    if (!uValue.IsCodeBlock()) {
        // uColumn may be a column symbol or a 1-based number, and only 0 is rejected below.
        const int position = uColumn.IsSymbol() ? FINDCOLUMNEX(uColumn.AsSymbol()) : uColumn.AsLong();
        if (position == 0) {
            // A caller's fault: it is reported, and the search finds nothing.
            const std::string shown = uColumn.IsSymbol() ? uColumn.AsSymbol().Name() : ValueText(uColumn);
            BOXERROR(OWNER(), "[_ListView:FindValueEx] Parameter 'uColumn' = " + shown + " invalid !" + CALLSTACK(1));
            return 0;
        }
        request.column = std::size_t(position - 1);
    }
    const int found = FindRow(rows_, request);
    if (lSelect && found > 0) {
        // When lDeselect is not given, the earlier selection is cleared, because it defaults to
        // lSelect, which is true here.
        if (lDeselect.value_or(lSelect)) DESELECTALL();
        if (const auto item = GETITEMATTRIBUTES(found)) {
            item->SELECTED(true);
            SETITEMATTRIBUTES(*item);
        }
        ENSUREVISIBLE(found, false);
    }
    return found;
}

}  // namespace brinsolate
