// The window the list-view tests put a _LISTVIEW on: a framework dialog
// whose owner hooks note every call the list view makes to them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "listviews/list_view/list_view.h"
#include "rows_test_ids.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

class ROWSDIALOG : public _DIALOGWINDOW, public ListViewCopyHook {
    DECLARE_CLASS(ROWSDIALOG, _DIALOGWINDOW)
    // Made from "RowsDialog", modeless, shown, with its list view named
    // ROWS; `prepare` runs on the list view before the dialog is shown.
    bool Open(const std::function<void(_LISTVIEW&)>& prepare = {});
    // The columns TEXT (string), NUM (number), WHEN (date), OK (logic).
    void AddColumns();
    // A row of those columns.
    void AddRow(const std::string& text, int number, const Value& extra = {});

    // Counts the list view's paints (the custom-draw starts it reports).
    LRESULT DISPATCH(EVENT& e) override;

    // Owner hooks, noted as "NAME arg arg ...".
    Value BUTTONSCLICK(Symbol name, const Value& control) override;
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override;
    bool LVITEMSTATECHECK(uint32_t nControlID, uint32_t nItem, uint16_t wState, Symbol symEvent) override;
    void LVEVENT(uint32_t id, Symbol event, const Value& item, const Value& old) override;
    void LVITEMCHECK2(uint32_t id) override { Note("LVITEMCHECK2"); }
    void CHECKLVSTATE(uint32_t id) override { Note("CHECKLVSTATE"); }
    void CHECKBUTTONSTATE(LISTVIEW*) override { Note("CHECKBUTTONSTATE"); }
    void BUTTONTAMBAH(Symbol name) { Note("BUTTONTAMBAH " + name.Name()); }
    void BTNTAMBAH(Symbol name) { Note("BTNTAMBAH " + name.Name()); }
    void BUTTONINSERT(Symbol name) { Note("BUTTONINSERT " + name.Name()); }
    void BUTTONKOREKSI(Symbol name) { Note("BUTTONKOREKSI " + name.Name()); }
    void BUTTONHAPUS(Symbol name) { Note("BUTTONHAPUS " + name.Name()); }
    void BTNHAPUS(Symbol name) { Note("BTNHAPUS " + name.Name()); }
    void LVCOPYCLIPBOARD(uint32_t id) override { Note("LVCOPYCLIPBOARD"); }

    // The calls of one hook (by the first word of the note).
    int Count(const std::string& hook) const;
    void Note(const std::string& call) { log.push_back(call); }

    _LISTVIEW* rows = nullptr;
    std::vector<std::string> log;
    int paints = 0;
    // The store's and the control's row counts as the last LVEVENT saw them.
    std::size_t storedAtEvent = 0;
    int shownAtEvent = 0;
    // Runs inside each LVEVENT, after it was noted.
    std::function<void()> duringEvent;
};

// Serves the posted messages until none is left.
void ServeQueue();
// The text the control shows in a cell (1-based row and column).
std::string CellText(const LISTVIEW& list, int row, int column);

}  // namespace brinsolate::test
