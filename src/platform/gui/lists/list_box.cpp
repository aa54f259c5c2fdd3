/*
 * Binds BASELISTBOX to a Win32 list box and adds multiple selection. Each selection method first
 * asks IsMultipleSelection, which reads the window style afresh on every call. A
 * multiple-selection list box is driven through LB_GETSEL, LB_SETSEL and LB_GETSELCOUNT on 0-based
 * indexes. A single-selection one falls back to the base class's current item, so the same calls
 * serve both kinds.
 */
#include "platform/gui/lists/list_box.h"

namespace brinsolate {
namespace {

constexpr BASELISTBOX::Messages kListBoxMessages{LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                                 LB_GETCOUNT,   LB_GETCURSEL,    LB_SETCURSEL,    LB_GETTEXT,
                                                 LB_GETTEXTLEN, LBN_SETFOCUS,    LBN_KILLFOCUS};

}  // namespace

LISTBOX::LISTBOX(WINDOW* owner, int id) : BASELISTBOX(owner, id, kListBoxMessages) {}

// LBS_NOTIFY makes the list box tell its owner of clicks and selection changes.
LISTBOX::LISTBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : BASELISTBOX(owner, id, origin, size, "LISTBOX",
                  style | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, kListBoxMessages) {}

bool LISTBOX::IsMultipleSelection() const {
    return (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int LISTBOX::CURRENTITEMNO() const { return IsMultipleSelection() ? FIRSTSELECTED() : BASELISTBOX::CURRENTITEMNO(); }

// An item of 0, or one past the end, leaves nothing selected, since SELECTITEM refuses it after
// the clearing.
void LISTBOX::CURRENTITEMNO(int item) {
    if (!IsMultipleSelection()) return BASELISTBOX::CURRENTITEMNO(item);
    CLEARSELECTION();
    SELECTITEM(item);
}

int LISTBOX::NEXTSELECTED(int item) const {
    // A single-selection list has at most one selected item: it is answered for a start below 1,
    // and nothing follows it.
    if (!IsMultipleSelection()) return item < 1 ? BASELISTBOX::CURRENTITEMNO() : 0;
    for (int i = item + 1; i <= ITEMCOUNT(); ++i)
        if (::SendMessageA(HANDLE(), LB_GETSEL, WPARAM(i - 1), 0) > 0) return i;
    return 0;
}

int LISTBOX::SELECTEDCOUNT() const {
    if (!IsMultipleSelection()) return CURRENTITEMNO() > 0 ? 1 : 0;
    const LRESULT count = ::SendMessageA(HANDLE(), LB_GETSELCOUNT, 0, 0);
    // A negative answer such as LB_ERR counts as nothing selected.
    return count < 0 ? 0 : int(count);
}

bool LISTBOX::SELECTITEM(int item) { return SetSelected(item, true); }

bool LISTBOX::DESELECTITEM(int item) { return SetSelected(item, false); }

void LISTBOX::CLEARSELECTION() {
    // An index of -1 makes LB_SETSEL apply to every item at once.
    if (IsMultipleSelection()) ::SendMessageA(HANDLE(), LB_SETSEL, FALSE, -1);
    else BASELISTBOX::CURRENTITEMNO(0);
}

bool LISTBOX::SetSelected(int item, bool selected) {
    if (item < 1 || item > ITEMCOUNT()) return false;
    // Windows takes the 0-based index and answers LB_ERR when it refuses.
    if (IsMultipleSelection()) return ::SendMessageA(HANDLE(), LB_SETSEL, selected, item - 1) != LB_ERR;
    if (selected) BASELISTBOX::CURRENTITEMNO(item);
    else if (BASELISTBOX::CURRENTITEMNO() == item) BASELISTBOX::CURRENTITEMNO(0);
    return true;
}

DEFINE_CLASS(LISTBOX)
DECLARE_ACCESSES(LISTBOX, FIRSTSELECTED, SELECTEDCOUNT)
DECLARE_METHODS(LISTBOX, SELECTITEM, DESELECTITEM, CLEARSELECTION)

}  // namespace brinsolate
