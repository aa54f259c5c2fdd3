/*
 * Implements the command-test dialogs. COMMANDSDIALOG::Open creates the list view (through make
 * when one is given), a list box and a grouping box, names them, lets prepare configure the list,
 * then shows the window. AddRow, Select and Names fill, select and read rows by 1-based position.
 * The delete hooks and CHECKROW append notes to log and answer with doexAnswer or checkAnswer,
 * which a test sets beforehand. MARKINGDIALOG always agrees to DBTANDAHAPUS, and OWNEDDIALOG is a
 * plain dialog opened under an owner.
 */
#include "commands_window.h"

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {

bool COMMANDSDIALOG::Open(const ListViewMaker& make, const std::function<void(_LISTVIEW&)>& prepare) {
    PREINIT();
    if (!INIT(nullptr, "CommandsDialog", false)) return false;
    // An empty make gives a plain _LISTVIEW; a test can pass make to build a different list-view
    // class.
    rows = OwnControl(make ? make(this, ID_LIST) : std::make_unique<_LISTVIEW>(this, ID_LIST));
    rows->HyperLabel(HYPERLABEL("ROWS"_sym));
    box = OwnControl(std::make_unique<_LISTBOX>(this, ID_BOX));
    box->HyperLabel(HYPERLABEL("ODCBOX"_sym));
    groups = OwnControl(std::make_unique<_LBGROUPING>(this, ID_GROUPS));
    groups->HyperLabel(HYPERLABEL("ODCGROUPS"_sym));
    // prepare runs after all three controls exist and before POSTINIT.
    if (prepare) prepare(*rows);
    POSTINIT();
    SHOW();
    return true;
}

void COMMANDSDIALOG::AddRow(const std::string& name, const Value& recno, bool protectedRow) {
    LISTVIEWITEM item;
    item.SETVALUE(Value(name), "NAME"_sym);
    item.SETVALUE(recno, "RECNO"_sym);
    // The protection value is set only when the list has that column, so other lists get only NAME
    // and RECNO.
    if (rows->GETCOLUMN("LVNOTALLOWDELETE"_sym)) item.SETVALUE(Value(protectedRow), "LVNOTALLOWDELETE"_sym);
    rows->ADDITEM(item);
}

void COMMANDSDIALOG::Select(std::initializer_list<int> selected) {
    // Rows are 1-based here. The selection is added to, never cleared, so callers call DESELECTALL
    // first.
    for (int row : selected) ListView_SetItemState(rows->HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
}

std::vector<std::string> COMMANDSDIALOG::Names() const {
    std::vector<std::string> names;
    // Rows are read in the control's current order, so Names reflects any sorting.
    for (int row = 1; row <= rows->ITEMCOUNT(); ++row)
        names.push_back(rows->GETITEMATTRIBUTES(row)->GETVALUE("NAME"_sym).AsString());
    return names;
}

bool COMMANDSDIALOG::LVHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) {
    // Produces notes such as "LVHAPUSRECORDDOEX MEMBER x".
    log.push_back("LVHAPUSRECORDDOEX " + uAlias.AsString() + " " + uExtra.AsString());
    return doexAnswer;
}

bool COMMANDSDIALOG::LVHAPUSITEMDOEX(const LISTVIEWITEM& oRow, int nControlID) {
    log.push_back("LVHAPUSITEMDOEX " + std::to_string(oRow.ITEMINDEX()) + " " + std::to_string(nControlID));
    return doexAnswer;
}

bool COMMANDSDIALOG::CHECKROW(const Value& uRow) {
    const auto* row = dynamic_cast<const LISTVIEWITEM*>(uRow.AsObject().get());
    // The label is the row's index for a list item, the number for a numeric value, and "-"
    // otherwise.
    log.push_back("CHECKROW " + (row                ? std::to_string(row->ITEMINDEX())
                                 : uRow.IsNumeric() ? std::to_string(uRow.AsLong())
                                                    : std::string("-")));
    // duringCheck runs after the note and before the answer, so a test can inspect the window in
    // the middle of a deletion.
    if (duringCheck) duringCheck();
    return checkAnswer;
}

bool MARKINGDIALOG::DBTANDAHAPUS(const Value& uAlias, const Value& uExtra) {
    log.push_back("DBTANDAHAPUS " + uAlias.AsString() + " " + uExtra.AsString());
    // Always agrees, so every record the protocol offers is reported as marked.
    return true;
}

bool OWNEDDIALOG::Open(WINDOW* owner) {
    PREINIT();
    if (!INIT(owner, "OwnedDialog", false)) return false;
    POSTINIT();
    SHOW();
    return true;
}

std::string RecnoOf(const LISTVIEWITEM& row) {
    const Value recno = row.GETVALUE("RECNO"_sym);
    // NIL gives "-"; anything else is printed as a whole number.
    return recno.IsNil() ? "-" : std::to_string(recno.AsLong());
}

DEFINE_CLASS(COMMANDSDIALOG)
DECLARE_METHODS(COMMANDSDIALOG, CHECKROW)
DEFINE_CLASS(MARKINGDIALOG)
DECLARE_METHODS(MARKINGDIALOG, DBTANDAHAPUS)
DEFINE_CLASS(OWNEDDIALOG)

}  // namespace brinsolate::test
