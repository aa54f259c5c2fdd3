/*
 * Drives a Win32 list-view control through its LVM_ messages. The columns are kept as
 * LISTVIEWCOLUMN objects in columns_, in the control's order, and rows go in and out as
 * LISTVIEWITEM objects. Each row inserted here carries a key from nextRowKey_ as its item data.
 * disabledRows_ holds the keys of the rows marked disabled, and DISPATCH drops keys as the
 * control's delete messages pass through it. Cell texts go one by one: the first column's with the
 * row, the rest by LVM_SETITEMTEXTA. They are read back into the item's values by column name.
 */
#include "platform/gui/lists/list_view.h"

#include <algorithm>
#include <climits>
#include <string>

namespace brinsolate {
namespace {

// These are the state bits SetState always writes; the state image joins them only for an index
// above 0, and ItemState reads both.
constexpr UINT kStateMask = LVIS_FOCUSED | LVIS_SELECTED | LVIS_DROPHILITED | LVIS_OVERLAYMASK;

struct ViewName {
    const char* name;
    DWORD style;
};
// These are the names CURRENTVIEW answers and accepts, each paired with its LVS_ view style.
constexpr ViewName kViews[] = {
    {"ICONVIEW", LVS_ICON}, {"SMALLICONVIEW", LVS_SMALLICON}, {"LISTVIEW", LVS_LIST}, {"REPORTVIEW", LVS_REPORT}};

// The item's state bits and the mask of those it sets.
void SetState(LVITEMA& row, const LISTVIEWITEM& item) {
    row.stateMask = kStateMask;
    // Because all of kStateMask is written, a flag the item leaves false clears that state on the
    // row, and an overlay index of 0 clears the overlay.
    row.state = (item.FOCUSED() ? LVIS_FOCUSED : 0) | (item.SELECTED() ? LVIS_SELECTED : 0) |
                (item.DROPTARGET() ? LVIS_DROPHILITED : 0) | INDEXTOOVERLAYMASK(item.OVERLAYIMAGEINDEX());
    if (item.STATEIMAGEINDEX() > 0) {  // 0 leaves the check box as it is
        row.stateMask |= LVIS_STATEIMAGEMASK;
        row.state |= INDEXTOSTATEIMAGEMASK(item.STATEIMAGEINDEX());
    }
}

}  // namespace

LISTVIEW::LISTVIEW(WINDOW* owner, int id) : CONTROL(owner, id) {}

LISTVIEW::LISTVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : CONTROL(owner, id, origin, size, WC_LISTVIEWA, style | WS_VISIBLE | WS_BORDER | WS_TABSTOP) {}

LISTVIEW::~LISTVIEW() {
    if (HANDLE()) ReleaseImageLists();
    // Columns can outlive the view through their shared pointers; clearing owner_ lets one go into
    // another list view, since INSERTCOLUMN refuses a column that still has an owner.
    for (const auto& column : columns_) column->owner_ = nullptr;
}

// A list view destroys the image lists it holds when it goes. The given one
// belongs to its IMAGELIST object: it is taken back first, and the control
// destroys only what it made itself (the check boxes' pictures). Sharing
// all (LVS_SHAREIMAGELISTS) would leak those.
void LISTVIEW::ReleaseImageLists() { ::SendMessageA(HANDLE(), LVM_SETIMAGELIST, LVSIL_SMALL, 0); }

LRESULT LISTVIEW::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_DESTROY: ReleaseImageLists(); break;
        // The key is read while the row still exists, before CONTROL::DISPATCH passes the message
        // on; wParam is the 0-based index and RowKey takes a 1-based one.
        case LVM_DELETEITEM: disabledRows_.erase(RowKey(int(e.WPARAM()) + 1)); break;
        case LVM_DELETEALLITEMS: disabledRows_.clear(); break;
        case WM_LBUTTONDBLCLK: MOUSEBUTTONDOUBLECLICK(e); break;
    }
    return CONTROL::DISPATCH(e);
}

std::optional<LRESULT> LISTVIEW::Reflected(const EVENT& notification) {
    if (notification.MESSAGE() == WM_NOTIFY) {
        // NM_SETFOCUS and NM_KILLFOCUS are negative int codes, so they are cast to UINT to compare
        // with NMHDR's unsigned code.
        const UINT code = reinterpret_cast<const NMHDR*>(notification.LPARAM())->code;
        if (code == UINT(NM_SETFOCUS) || code == UINT(NM_KILLFOCUS)) {
            // The focus event tells a gain from a loss by the edit's codes.
            FOCUSCHANGEEVENT e(notification, this, HANDLE(), code == UINT(NM_SETFOCUS) ? EN_SETFOCUS : EN_KILLFOCUS);
            FOCUSCHANGE(e);
        }
    }
    return CONTROL::Reflected(notification);
}

// --- Columns -----------------------------------------------------------------

bool LISTVIEW::INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> column, int position) {
    // A null column, one already owned by a list view, or a view with no window yet is refused.
    if (!column || column->owner_ || !HANDLE()) return false;
    // With 3 columns, a position of 7 becomes 3 (append) and -1 becomes 0 (first).
    position = std::clamp(position, 0, COLUMNCOUNT());
    // The column's width_ counts characters; PixelWidth turns it into the pixels Windows wants.
    LVCOLUMNA description = column->Description(PixelWidth(column->width_));
    if (::SendMessageA(HANDLE(), LVM_INSERTCOLUMNA, position, LPARAM(&description)) < 0) return false;
    // Ownership is taken only after Windows accepts the column, so a refused column stays free for
    // another view.
    column->owner_ = this;
    columns_.insert(columns_.begin() + position, std::move(column));
    return true;
}

bool LISTVIEW::DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& column) {
    // The column is looked up by object identity, so a column held by another list view answers 0.
    const int position = column ? ColumnPosition(*column) : 0;
    if (!position) return false;
    const int shownWidth = column->WIDTH();  // the column keeps the width it had on the screen
    if (!::SendMessageA(HANDLE(), LVM_DELETECOLUMN, position - 1, 0)) return false;
    column->width_ = shownWidth;
    column->owner_ = nullptr;
    // The position is 1-based and the vector is 0-based.
    columns_.erase(columns_.begin() + (position - 1));
    return true;
}

std::shared_ptr<LISTVIEWCOLUMN> LISTVIEW::GETCOLUMN(int position) const {
    return position >= 1 && position <= COLUMNCOUNT() ? columns_[std::size_t(position) - 1] : nullptr;
}

std::shared_ptr<LISTVIEWCOLUMN> LISTVIEW::GETCOLUMN(Symbol name) const { return GETCOLUMN(ColumnPosition(name)); }

int LISTVIEW::ColumnPosition(Symbol name) const {
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [name](const auto& column) { return column->NAMESYM() == name; });
    // With duplicate names, the leftmost column wins.
    return found == columns_.end() ? 0 : int(found - columns_.begin()) + 1;
}

int LISTVIEW::ColumnPosition(const LISTVIEWCOLUMN& column) const {
    const auto found =
        std::find_if(columns_.begin(), columns_.end(), [&column](const auto& held) { return held.get() == &column; });
    return found == columns_.end() ? 0 : int(found - columns_.begin()) + 1;
}

int LISTVIEW::PixelWidth(int characters) const {
    if (characters <= 0) return 0;
    // For example, 3 gives "MMM", and the answer is that string's width in pixels.
    const std::string letters(std::size_t(characters), 'M');
    return int(::SendMessageA(HANDLE(), LVM_GETSTRINGWIDTHA, 0, LPARAM(letters.c_str())));
}

// --- Rows ----------------------------------------------------------------------

bool LISTVIEW::INSERTITEM(LISTVIEWITEM& item, int position) {
    // The control puts a row past its last at the end: no count to ask for.
    LVITEMA row{};
    row.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM | LVIF_TEXT;
    row.iItem = position >= 1 ? position - 1 : INT_MAX;
    // The first column's text goes in with the row: one message less per row.
    const std::string first = columns_.empty() ? std::string() : item.GETTEXT(columns_[0]->NAMESYM());
    row.pszText = const_cast<char*>(first.c_str());
    row.iImage = Win32ImageIndex(item.IMAGEINDEX());
    // Keys start at 1 and only grow, so no row inserted here has 0, which RowKey answers for
    // "none".
    row.lParam = nextRowKey_++;
    SetState(row, item);
    const LRESULT inserted = ::SendMessageA(HANDLE(), LVM_INSERTITEMA, 0, LPARAM(&row));
    if (inserted < 0) return false;
    // Windows answers the 0-based index it used, which can differ from the one asked for.
    item.ITEMINDEX(int(inserted) + 1);
    if (item.DISABLED()) disabledRows_.insert(row.lParam);
    // Column 0's text went in with the row, so the remaining columns start at 1.
    WriteTexts(item, int(inserted), 1);
    drawing_.RowAdded(HANDLE());
    return true;
}

std::shared_ptr<LISTVIEWITEM> LISTVIEW::GETITEMATTRIBUTES(int item) const {
    // ItemState checks the range, so a row outside it answers nullptr before any text is read.
    auto answer = ItemState(item);
    if (!answer) return nullptr;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        answer->SETVALUE(Value(CellText(item, int(column))), columns_[column]->NAMESYM());
    }
    return answer;
}

std::shared_ptr<LISTVIEWITEM> LISTVIEW::ItemState(int item) const {
    if (item < 1 || item > ITEMCOUNT()) return nullptr;
    LVITEMA row{};
    row.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
    row.iItem = item - 1;
    // The state image is asked for here, although SetState writes it only when the index is above
    // 0.
    row.stateMask = kStateMask | LVIS_STATEIMAGEMASK;
    if (!::SendMessageA(HANDLE(), LVM_GETITEMA, 0, LPARAM(&row))) return nullptr;
    auto answer = std::make_shared<LISTVIEWITEM>();
    answer->ITEMINDEX(item);
    answer->IMAGEINDEX(ImageNumber(row.iImage));
    // These shifts undo INDEXTOOVERLAYMASK and INDEXTOSTATEIMAGEMASK: the overlay index sits in
    // bits 8 to 11 and the state image in bits 12 to 15.
    answer->OVERLAYIMAGEINDEX(int((row.state & LVIS_OVERLAYMASK) >> 8));
    answer->STATEIMAGEINDEX(int((row.state & LVIS_STATEIMAGEMASK) >> 12));
    answer->SELECTED((row.state & LVIS_SELECTED) != 0);
    answer->FOCUSED((row.state & LVIS_FOCUSED) != 0);
    answer->DROPTARGET((row.state & LVIS_DROPHILITED) != 0);
    // The disabled flag comes from the row's key, not from Windows.
    answer->DISABLED(disabledRows_.count(row.lParam) != 0);
    return answer;
}

std::string LISTVIEW::CellText(int item, int column) const {
    // The control answers how much it copied: a full buffer may have cut the text.
    for (std::size_t size = 256;; size *= 2) {
        std::string buffer(size, '\0');
        LVITEMA cell{};
        cell.iSubItem = column;
        cell.pszText = buffer.data();
        cell.cchTextMax = int(size);
        const auto copied = std::size_t(::SendMessageA(HANDLE(), LVM_GETITEMTEXTA, item - 1, LPARAM(&cell)));
        // With size 256, a 300-character text copies 255 characters; 255 + 1 is not below 256, so
        // the loop retries at 512 and then answers all 300.
        if (copied + 1 < size) return buffer.substr(0, copied);
    }
}

void LISTVIEW::WriteTexts(const LISTVIEWITEM& item, int index, std::size_t fromColumn) {
    for (std::size_t column = fromColumn; column < columns_.size(); ++column) {
        // Texts are looked up by the column's name, so the item's values need not follow the
        // column order.
        const std::string text = item.GETTEXT(columns_[column]->NAMESYM());
        LVITEMA cell{};
        cell.iSubItem = int(column);
        cell.pszText = const_cast<char*>(text.c_str());
        ::SendMessageA(HANDLE(), LVM_SETITEMTEXTA, index, LPARAM(&cell));
    }
}

bool LISTVIEW::SETITEMATTRIBUTES(const LISTVIEWITEM& item) {
    const int index = item.ITEMINDEX() - 1;
    // ITEMINDEX is 1-based; 0 or a position past the end is refused before anything changes.
    if (index < 0 || index >= ITEMCOUNT()) return false;
    LVITEMA row{};
    row.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
    row.iItem = index;
    // A row inserted by a plain message has no key yet.
    row.lParam = RowKey(item.ITEMINDEX());
    // Because the mask holds LVIF_PARAM, the new key is written into the row with the rest, and
    // later lookups find it.
    if (!row.lParam) row.lParam = nextRowKey_++;
    if (item.DISABLED()) disabledRows_.insert(row.lParam);
    else disabledRows_.erase(row.lParam);
    // This starts from column 0, since the row already exists and its first text is not sent with
    // it.
    WriteTexts(item, index);
    row.iImage = Win32ImageIndex(item.IMAGEINDEX());
    SetState(row, item);
    return ::SendMessageA(HANDLE(), LVM_SETITEMA, 0, LPARAM(&row)) != 0;
}

bool LISTVIEW::DELETEITEM(int item) {
    if (item < 1 || item > ITEMCOUNT()) return false;
    return ::SendMessageA(HANDLE(), LVM_DELETEITEM, item - 1, 0) != 0;
}

bool LISTVIEW::DELETEALL() { return ::SendMessageA(HANDLE(), LVM_DELETEALLITEMS, 0, 0) != 0; }

std::shared_ptr<LISTVIEWITEM> LISTVIEW::GETSELECTEDITEM() const {
    return GETNEXTITEM(LVNI_ALL, false, false, false, true, 0);
}

std::shared_ptr<LISTVIEWITEM> LISTVIEW::GETNEXTITEM(int relationship, bool disabled, bool dropTarget, bool focused,
                                                    bool selected, int start) const {
    // With no state asked for, wanted is 0, and the first row in the direction matches.
    const UINT wanted =
        (dropTarget ? LVIS_DROPHILITED : 0) | (focused ? LVIS_FOCUSED : 0) | (selected ? LVIS_SELECTED : 0);
    const int count = ITEMCOUNT();
    // LVNI_ALL and LVNI_BELOW both walk downwards.
    const int step = relationship == LVNI_ABOVE ? -1 : 1;
    // For example, start 3 upwards tries rows 2 and then 1; start 0 downwards tries rows 1 to
    // ITEMCOUNT.
    for (int item = start + step; item >= 1 && item <= count; item += step) {
        const UINT state = UINT(::SendMessageA(HANDLE(), LVM_GETITEMSTATE, item - 1, wanted));
        // A true disabled flag narrows the search to disabled rows; false excludes nothing.
        if ((state & wanted) == wanted && (!disabled || IsDisabled(item))) return GETITEMATTRIBUTES(item);
    }
    return nullptr;
}

bool LISTVIEW::ENSUREVISIBLE(int item, bool partialOk) {
    return ::SendMessageA(HANDLE(), LVM_ENSUREVISIBLE, item - 1, partialOk) != 0;
}

bool LISTVIEW::IsDisabled(int item) const { return disabledRows_.count(RowKey(item)) != 0; }

LPARAM LISTVIEW::RowKey(int item) const {
    LVITEMA row{};
    row.mask = LVIF_PARAM;
    row.iItem = item - 1;
    // The answer is 0 when Windows has no such row or refuses the message.
    return ::SendMessageA(HANDLE(), LVM_GETITEMA, 0, LPARAM(&row)) ? row.lParam : 0;
}

// --- Look ------------------------------------------------------------------------

bool LISTVIEW::HasExtendedStyle(DWORD style) const {
    return (::SendMessageA(HANDLE(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & style) != 0;
}

// The style also serves as the mask, so only that bit changes and the other extended styles stay.
void LISTVIEW::SetExtendedStyle(DWORD style, bool on) {
    ::SendMessageA(HANDLE(), LVM_SETEXTENDEDLISTVIEWSTYLE, style, on ? style : 0);
}

void LISTVIEW::SMALLIMAGELIST(std::shared_ptr<IMAGELIST> images) {
    ::SendMessageA(HANDLE(), LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(images ? images->HANDLE() : nullptr));
    // The object is kept only after Windows has the handle, which holds the IMAGELIST alive while
    // the control shows it.
    smallImages_ = std::move(images);
}

Symbol LISTVIEW::CURRENTVIEW() const {
    const DWORD view = DWORD(::GetWindowLongPtrA(HANDLE(), GWL_STYLE)) & LVS_TYPEMASK;
    for (const auto& known : kViews)
        if (known.style == view) return Symbol(known.name);
    return {};
}

void LISTVIEW::CURRENTVIEW(Symbol view) {
    // A name not in kViews changes nothing.
    for (const auto& known : kViews)
        if (Symbol(known.name) == view) {
            const LONG_PTR style = ::GetWindowLongPtrA(HANDLE(), GWL_STYLE);
            ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, (style & ~LONG_PTR(LVS_TYPEMASK)) | known.style);
        }
}

COLOR LISTVIEW::BACKGROUNDCOLOR() const {
    return COLOR::FromColorRef(COLORREF(::SendMessageA(HANDLE(), LVM_GETBKCOLOR, 0, 0)));
}

void LISTVIEW::BACKGROUNDCOLOR(const COLOR& color) {
    ::SendMessageA(HANDLE(), LVM_SETBKCOLOR, 0, color.Value());
    ::SendMessageA(HANDLE(), LVM_SETTEXTBKCOLOR, 0, color.Value());
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

DEFINE_CLASS(LISTVIEW)
DECLARE_ACCESSES(LISTVIEW, COLUMNCOUNT, ITEMCOUNT, SELECTEDCOUNT, CHECKBOXES, HEADERDRAGDROP, CURRENTVIEW)

}  // namespace brinsolate
