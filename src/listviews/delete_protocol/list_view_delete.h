// The delete protocol of windows for list views (and, through
// LVMULAIHAPUS, list boxes): after a question (No by default) the selected
// rows go, from the bottom up, to the window's hooks, and only those a hook
// agreed to leave the control. A row with RECNO -1 stands for no record and
// goes at once; a row whose LVNOTALLOWDELETE is TRUE never goes and is
// reported. A window takes part by deriving from ListViewDeleteProtocol
// (which brings the list-box twins too) and overriding the hooks it needs.
#pragma once

#include <functional>
#include <memory>

#include "choices/list_box_delete/list_box_delete.h"
#include "platform/gui/lists/list_view.h"

namespace brinsolate {

class ListViewDeleteProtocol : public ListBoxDeleteProtocol {
public:
    // For rows that stand for records of the alias's table; uExtra goes to
    // the DO hooks unchanged. TRUE when the user answered Yes (asked even
    // with no row selected).
    virtual bool LVHAPUSRECORD(LISTVIEW& oListView, const Value& uAlias, const Value& uExtra);
    // For plain rows; FALSE without a question when no row is selected.
    virtual bool LVHAPUSITEM(LISTVIEW& oListView);
    // The combined form for a list view or a list box: each row goes when
    // lRowsOnly is TRUE, or it has no record, or the table step (LVHAPUS,
    // LBHAPUS) agrees; symCheck, when given, names the window's method that
    // must answer TRUE first. A FALSE lRowsOnly with an empty alias is
    // refused with a box.
    bool LVMULAIHAPUS(CONTROL& oControl, const Value& uAlias, const Value& lRowsOnly, const Value& uExtra,
                      Symbol symCheck = {});
    // The table steps: the alias's work area onto the row's record (refusing
    // one marked deleted), then the window's DBTANDAHAPUS, when it has one.
    bool LVHAPUS(const Value& uAlias, const LISTVIEWITEM* oRow, const Value& uExtra);
    bool LBHAPUS(const Value& uAlias, const Value& nRecord, const Value& uExtra);

    // Marks the current record of the alias's work area deleted; TRUE lets
    // the row go. A window that does not replace it keeps its rows.
    virtual bool DBTANDAHAPUS(const Value& uAlias, const Value& uExtra) { return false; }

    // --- Hooks: PRE once, DO per row (TRUE removes it), EX once after ----------
    virtual void LVHAPUSRECORDPRE() {}
    // Moves the alias's work area to the row's record, then asks DOEX.
    virtual bool LVHAPUSRECORDDO(const Value& uAlias, const LISTVIEWITEM* oRow, const Value& uExtra);
    virtual bool LVHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) { return true; }
    virtual void LVHAPUSRECORDEX() {}
    virtual void LVHAPUSITEMPRE(int nControlID) {}
    virtual bool LVHAPUSITEMDO(const LISTVIEWITEM* oRow, int nControlID) {
        return oRow && LVHAPUSITEMDOEX(*oRow, nControlID);
    }
    virtual bool LVHAPUSITEMDOEX(const LISTVIEWITEM& oRow, int nControlID) { return true; }
    virtual void LVHAPUSITEMEX(int nControlID) {}

private:
    using Row = std::shared_ptr<LISTVIEWITEM>;
    using RowStep = std::function<bool(const LISTVIEWITEM&)>;
    WINDOW* Window() { return dynamic_cast<WINDOW*>(this); }
    // The question, then the hooks over the selected rows from the bottom up.
    bool RunOverList(LISTVIEW& list, DeleteForm form, bool askWithoutSelection, const std::function<void()>& pre,
                     const RowStep& remove, const std::function<void()>& ex);
    bool MulaiHapusList(LISTVIEW& list, const Value& uAlias, bool rowsOnly, const Value& uExtra, Symbol symCheck);
    bool MulaiHapusBox(LISTBOX& box, const Value& uAlias, bool rowsOnly, const Value& uExtra, Symbol symCheck);
    // The window's check method on the arguments; TRUE without one.
    bool Checked(Symbol symCheck, const Args& args);
};

}  // namespace brinsolate
