/*
 * Implements the list-view test dialog. Open builds the dialog from its resource, creates and
 * names the list view, lets the caller configure it, then shows the window. AddColumns and AddRow
 * fill the list with four columns. Each owner hook appends a note to log, and Count later tallies
 * the notes by their first word. DISPATCH counts the list's prepaint notifications, and LVEVENT
 * saves the store's and the control's row counts before running duringEvent.
 */
#include "rows_dialog.h"

#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {

bool ROWSDIALOG::Open(const std::function<void(_LISTVIEW&)>& prepare) {
    PREINIT();
    // PREINIT must come before INIT. A failed INIT returns before any control exists, so rows
    // stays null.
    if (!INIT(nullptr, "RowsDialog", false)) return false;
    // rows is set before prepare runs and before DISPATCH can read it.
    rows = OwnControl(std::make_unique<_LISTVIEW>(this, ID_ROWS));
    rows->HyperLabel(HYPERLABEL("ROWS"_sym));
    // prepare runs before POSTINIT, so any columns or settings it adds already exist when the
    // dialog finishes its setup.
    if (prepare) prepare(*rows);
    POSTINIT();
    SHOW();
    return true;
}

void ROWSDIALOG::AddColumns() {
    // The widths are 8, 6, 8 and 3, and OK has an empty caption.
    rows->NEWLVCOLUMN("TEXT"_sym, "Text", 8, Value(1));
    rows->NEWLVCOLUMN("NUM"_sym, "Number", 6, Value(3));
    rows->NEWLVCOLUMN("WHEN"_sym, "Date", 8, Value(1));
    rows->NEWLVCOLUMN("OK"_sym, "", 3, Value(2));
}

void ROWSDIALOG::AddRow(const std::string& text, int number, const Value& extra) {
    LISTVIEWITEM item;
    item.SETVALUE(Value(text), "TEXT"_sym);
    item.SETVALUE(Value(number), "NUM"_sym);
    // number % 28 + 1 keeps the day in 1..28, so every number gives a valid January date. For
    // example, 30 gives the 3rd. OK below is true for even numbers.
    item.SETVALUE(Value(Date::FromYMD(2024, 1, number % 28 + 1)), "WHEN"_sym);
    item.SETVALUE(Value(number % 2 == 0), "OK"_sym);
    rows->ADDITEM(item, extra);
}

LRESULT ROWSDIALOG::DISPATCH(EVENT& e) {
    // The rows check covers notifications that arrive before Open has set the list.
    // Short-circuiting means dwDrawStage is read only after the code is NM_CUSTOMDRAW.
    if (e.MESSAGE() == WM_NOTIFY && rows) {
        const auto* draw = reinterpret_cast<const NMCUSTOMDRAW*>(e.LPARAM());
        if (draw->hdr.hwndFrom == rows->HANDLE() && draw->hdr.code == UINT(NM_CUSTOMDRAW) &&
            draw->dwDrawStage == CDDS_PREPAINT)
            ++paints;
    }
    // Every message is still passed to the base dialog, so counting never swallows one.
    return _DIALOGWINDOW::DISPATCH(e);
}

Value ROWSDIALOG::BUTTONSCLICK(Symbol name, const Value& control) {
    Note("BUTTONSCLICK " + name.Name() + " " + control.AsSymbol().Name());
    return Value();
}

bool ROWSDIALOG::LVITEMCHECK(uint32_t, uint32_t nItem) {
    Note("LVITEMCHECK " + std::to_string(nItem));
    return true;
}

bool ROWSDIALOG::LVITEMSTATECHECK(uint32_t, uint32_t nItem, uint16_t wState, Symbol symEvent) {
    Note("LVITEMSTATECHECK " + std::to_string(nItem) + " " + std::to_string(wState) + " " + symEvent.Name());
    return true;
}

void ROWSDIALOG::LVEVENT(uint32_t, Symbol event, const Value& item, const Value&) {
    std::string note = "LVEVENT " + event.Name();
    // When item holds something other than a row, only the event name is noted.
    if (const auto* row = dynamic_cast<const LISTVIEWITEM*>(item.AsObject().get()))
        note += " " + std::to_string(row->ITEMINDEX());
    Note(note);
    // The counts are taken after the note and before duringEvent, so they show the state at the
    // moment the event fired.
    storedAtEvent = rows->ADATALV().size();
    shownAtEvent = rows->ITEMCOUNT();
    if (duringEvent) duringEvent();
}

int ROWSDIALOG::Count(const std::string& hook) const {
    int count = 0;
    for (const auto& call : log)
        if (call == hook || call.rfind(hook + " ", 0) == 0) ++count;
    return count;
}

void ServeQueue() {
    MSG m;
    // The loop returns as soon as the thread's queue is empty; it never waits for new messages.
    while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&m);
        ::DispatchMessageA(&m);
    }
}

std::string CellText(const LISTVIEW& list, int row, int column) {
    char text[256] = {};
    LVITEMA cell{};
    // Converts to 0-based indices. Row 2, column 1 becomes item 1, subitem 0.
    cell.iSubItem = column - 1;
    cell.pszText = text;
    // The zeroed buffer yields "" if nothing is copied. Longer text is cut to 255 characters.
    cell.cchTextMax = sizeof text;
    ::SendMessageA(list.HANDLE(), LVM_GETITEMTEXTA, WPARAM(row - 1), LPARAM(&cell));
    return text;
}

// The six button handlers are not overrides; they are listed here by name for the class macros.
DEFINE_CLASS(ROWSDIALOG)
DECLARE_METHODS(ROWSDIALOG, BUTTONTAMBAH, BTNTAMBAH, BUTTONINSERT, BUTTONKOREKSI, BUTTONHAPUS, BTNHAPUS)

}  // namespace brinsolate::test
