/*
 * Deletes the selected rows of a list view, or entries of a list box, after asking, and removes or
 * marks the matching table records through the alias's work area. RunOverList drives LVHAPUSRECORD
 * and LVHAPUSITEM: it calls a pre step, then a per-row step whose true answer lets the row leave
 * the list, then an ex step. LVMULAIHAPUS sends list views and list boxes to their own variants,
 * which may also ask the window's check method about each row. Rows marked LVNOTALLOWDELETE stay
 * and are counted in an error box. Rows whose RECNO is -1 leave the list without any table step.
 */
#include "listviews/delete_protocol/list_view_delete.h"

#include <string>
#include <vector>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/number_helpers.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/app.h"
#include "platform/gui/input_held.h"
#include "table_functions/vo_goto_list_view.h"
#include "table_functions/vo_navigation.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

bool RowIsProtected(const LISTVIEWITEM& row) {
    // Only a logical TRUE protects a row; NIL or a value of another type does not.
    const Value mark = row.GETVALUE("LVNOTALLOWDELETE"_sym);
    return mark.IsLogic() && mark.AsLogic();
}

// RECNO -1 (a number, or the text a plain list view shows) marks a row without a record.
bool StandsForNoRecord(const Value& recordNumber) {
    // A numeric -1, or a text such as "-1" that VOVAL reads as -1, marks a row without a record.
    if (recordNumber.IsNumeric()) return recordNumber.AsFloat() == -1;
    return recordNumber.IsString() && VOVAL(recordNumber.AsString()).AsFloat() == -1;
}

// Only a logical TRUE counts; NIL or a number is false.
bool IsTrue(const Value& answer) { return answer.IsLogic() && answer.AsLogic(); }

struct SelectedListRows {
    std::vector<std::shared_ptr<LISTVIEWITEM>> removable;  // top to bottom
    std::vector<int> protectedRows;
};

// The selected rows from the top; with serveQueue the pending window
// events run before each.
SelectedListRows CollectSelectedRows(const LISTVIEW& list, bool serveQueue) {
    // The search starts from the top (0) and each next search resumes after the last row found.
    // Protected rows are kept only as their row numbers.
    SelectedListRows rows;
    for (int start = 0;;) {
        if (serveQueue) ApplicationExec(1);
        auto row = list.GETNEXTITEM(LVNI_BELOW, false, false, false, true, start);
        if (!row) break;
        start = row->ITEMINDEX();
        if (RowIsProtected(*row)) rows.protectedRows.push_back(start);
        else rows.removable.push_back(std::move(row));
    }
    return rows;
}

std::string ProtectedRowsText(std::size_t count) {
    // For a count of 3 this reads "There are 3 ListViewItems were rejected to be deleted !"
    // followed by the plural protection line.
    const bool one = count == 1;
    return std::string("There ") + (one ? "is" : "are") + " " + std::to_string(count) + " " +
           (one ? "ListViewItem was" : "ListViewItems were") + " rejected to be deleted !\r\n" +
           "A protection was made to " + (one ? "this item !" : "these items !");
}

// The value of list-box entry `item`; NIL for an entry without one.
Value EntryValue(const LISTBOX& box, int item) {
    const Array& values = box.RETVALUES();
    // Entries count from 1; an index outside the values, such as 4 of 3, gives NIL.
    return item >= 1 && std::size_t(item) <= values.Size() ? values[std::size_t(item) - 1] : Value();
}

constexpr char kProtectedRowText[] =
    "This ListViewItem was rejected to be deleted !\r\nA protection was made to this item !";

}  // namespace

bool ListViewDeleteProtocol::RunOverList(LISTVIEW& list, DeleteForm form, bool askWithoutSelection,
                                         const std::function<void()>& pre, const RowStep& remove,
                                         const std::function<void()>& ex) {
    // The question is asked when at least one row is selected or askWithoutSelection is set;
    // otherwise the answer stays false and nothing runs. The list regains the focus in every case,
    // and the answer is returned.
    const int selected = list.SELECTEDCOUNT();
    const bool several = selected > 1;
    bool answer = false;
    if (several || selected > 0 || askWithoutSelection) answer = AskDeleteQuestion(Window(), form, several);
    if (answer) {
        DeleteWaitPointer wait(Window());
        pre();
        // A row without a record leaves the list directly; any other row leaves only when `remove`
        // returns true, so a failed table step keeps its row.
        auto removeRow = [&](const LISTVIEWITEM& row) {
            if (StandsForNoRecord(row.GETVALUE("RECNO"_sym)) || remove(row)) list.DELETEITEM(row.ITEMINDEX());
        };
        if (several) {
            const SelectedListRows rows = CollectSelectedRows(list, false);
            // From the bottom up, so the rows still to come keep their numbers.
            for (auto row = rows.removable.rbegin(); row != rows.removable.rend(); ++row) removeRow(**row);
            list.SETFOCUSONSELECTEDITEM();
            ex();
            if (!rows.protectedRows.empty()) BOXERROR(Window(), ProtectedRowsText(rows.protectedRows.size()));
        } else {
            // With one row selected, or none when asking without a selection, only that row is
            // tried. The pre and ex steps still run when no row is found.
            if (const auto row = list.GETSELECTEDITEM()) {
                if (RowIsProtected(*row)) BOXERROR(Window(), kProtectedRowText);
                else removeRow(*row);
            }
            list.SETFOCUSONSELECTEDITEM();
            ex();
        }
    }
    list.SETFOCUS();
    return answer;
}

bool ListViewDeleteProtocol::LVHAPUSRECORD(LISTVIEW& oListView, const Value& uAlias, const Value& uExtra) {
    // Asks even with no selection, and passes the alias and extra to each row's record step.
    return RunOverList(
        oListView, DeleteForm::Record, true, [&] { LVHAPUSRECORDPRE(); },
        [&](const LISTVIEWITEM& row) { return LVHAPUSRECORDDO(uAlias, &row, uExtra); }, [&] { LVHAPUSRECORDEX(); });
}

bool ListViewDeleteProtocol::LVHAPUSITEM(LISTVIEW& oListView) {
    const int id = oListView.CONTROLID();
    // Asks only when a row is selected; the control id goes to every step.
    return RunOverList(
        oListView, DeleteForm::Item, false, [&] { LVHAPUSITEMPRE(id); },
        [&](const LISTVIEWITEM& row) { return LVHAPUSITEMDO(&row, id); }, [&] { LVHAPUSITEMEX(id); });
}

bool ListViewDeleteProtocol::LVHAPUSRECORDDO(const Value& uAlias, const LISTVIEWITEM* oRow, const Value& uExtra) {
    // LVHAPUSRECORDDOEX runs only when VOGOTOLV returns true for the row in the alias's work area.
    if (!oRow) return false;
    bool onRecord = false;
    InWorkArea(uAlias, [&](tables::WorkArea&) { onRecord = VOGOTOLV(Window(), oRow, false); });
    return onRecord && LVHAPUSRECORDDOEX(uAlias, uExtra);
}

// --- The combined form ----------------------------------------------------------

bool ListViewDeleteProtocol::LVMULAIHAPUS(CONTROL& oControl, const Value& uAlias, const Value& lRowsOnly,
                                          const Value& uExtra, Symbol symCheck) {
    // Only an explicit FALSE asks for the table; NIL removes rows as FALSE does but is not refused.
    if (lRowsOnly.IsLogic() && !lRowsOnly.AsLogic() && uAlias.Empty()) {
        BOXERROR(Window(), "Invalid Paremeter/Argument on Window:LVMulaiHapus !" + CALLSTACK(1));
        return false;
    }
    // Rows-only mode needs a logical TRUE; NIL behaves as FALSE here.
    const bool rowsOnly = IsTrue(lRowsOnly);
    if (auto* list = dynamic_cast<LISTVIEW*>(&oControl))
        return MulaiHapusList(*list, uAlias, rowsOnly, uExtra, symCheck);
    if (auto* box = dynamic_cast<LISTBOX*>(&oControl)) return MulaiHapusBox(*box, uAlias, rowsOnly, uExtra, symCheck);
    // Any other control is left alone, and false is returned without asking.
    return false;
}

bool ListViewDeleteProtocol::MulaiHapusList(LISTVIEW& list, const Value& uAlias, bool rowsOnly, const Value& uExtra,
                                            Symbol symCheck) {
    // Unlike RunOverList, this asks even when nothing is selected.
    const bool several = list.SELECTEDCOUNT() > 1;
    const bool answer = AskDeleteQuestion(Window(), DeleteForm::Record, several);
    if (answer) {
        DeleteWaitPointer wait(Window());
        auto removeRow = [&](const std::shared_ptr<LISTVIEWITEM>& row) {
            // A row the check method does not answer TRUE for is skipped silently; the row object
            // is its argument.
            if (!Checked(symCheck, {Value(ObjectRef(row))})) return;
            if (rowsOnly || StandsForNoRecord(row->GETVALUE("RECNO"_sym)) || LVHAPUS(uAlias, row.get(), uExtra))
                list.DELETEITEM(row->ITEMINDEX());
        };
        if (several) {
            // The queue runs between rows that were counted before the loop.
            InputHeld held(Window());
            const SelectedListRows rows = CollectSelectedRows(list, true);
            for (auto row = rows.removable.rbegin(); row != rows.removable.rend(); ++row) {
                // Pending window events run again before each removal.
                ApplicationExec(1);
                removeRow(*row);
            }
            list.SETFOCUSONSELECTEDITEM();
            if (!rows.protectedRows.empty()) BOXERROR(Window(), ProtectedRowsText(rows.protectedRows.size()));
        } else {
            if (const auto row = list.GETSELECTEDITEM()) {
                if (RowIsProtected(*row)) BOXERROR(Window(), kProtectedRowText);
                else removeRow(row);
            }
            list.SETFOCUSONSELECTEDITEM();
        }
    }
    list.SETFOCUS();
    return answer;
}

bool ListViewDeleteProtocol::MulaiHapusBox(LISTBOX& box, const Value& uAlias, bool rowsOnly, const Value& uExtra,
                                           Symbol symCheck) {
    const bool several = box.SELECTEDCOUNT() > 1;
    const bool answer = AskDeleteQuestion(Window(), DeleteForm::Record, several);
    if (answer) {
        DeleteWaitPointer wait(Window());
        auto goes = [&](const Value& value) {
            return rowsOnly || StandsForNoRecord(value) || LBHAPUS(uAlias, value, uExtra);
        };
        if (several) {
            // Entries are removed from the highest index down, so lower indices stay valid. With
            // entries 2 and 5 of 6 selected, 5 goes first and then 2. An index past the current
            // count is skipped.
            const std::vector<int> items = SelectedEntries(box);
            for (auto item = items.rbegin(); item != items.rend(); ++item)
                if (Checked(symCheck, {Value(*item)}) && *item <= box.ITEMCOUNT() && goes(EntryValue(box, *item)))
                    box.DELETEITEM(*item);
        } else {
            const int item = box.CURRENTITEMNO();
            // The check method gets no arguments here. Entry 0 means nothing is current.
            if (Checked(symCheck, {}) && item > 0 && goes(box.VALUE())) box.DELETEITEM(item);
            box.SETFOCUSONSELECTEDITEM();
        }
    }
    box.SETFOCUS();
    return answer;
}

bool ListViewDeleteProtocol::Checked(Symbol symCheck, const Args& args) {
    // No check symbol passes every row; with a check but no window, none pass.
    if (symCheck.IsNull()) return true;
    WINDOW* window = Window();
    return window && IsTrue(window->Send(symCheck, args));
}

// --- Table steps ----------------------------------------------------------------

bool ListViewDeleteProtocol::LVHAPUS(const Value& uAlias, const LISTVIEWITEM* oRow, const Value& uExtra) {
    if (!oRow) return false;
    bool marked = false;
    InWorkArea(uAlias,
               [&](tables::WorkArea&) { marked = VOGOTOLV(Window(), oRow, false) && DBTANDAHAPUS(uAlias, uExtra); });
    return marked;
}

bool ListViewDeleteProtocol::LBHAPUS(const Value& uAlias, const Value& nRecord, const Value& uExtra) {
    // Only a positive numeric record number is tried. DBTANDAHAPUS runs only when VOGOTONODELETE
    // reaches that record in the work area.
    if (!nRecord.IsNumeric() || nRecord.AsFloat() <= 0) return false;
    bool marked = false;
    InWorkArea(uAlias, [&](tables::WorkArea&) {
        marked = VOGOTONODELETE(Window(), nRecord.AsDword(), false) && DBTANDAHAPUS(uAlias, uExtra);
    });
    return marked;
}

}  // namespace brinsolate
