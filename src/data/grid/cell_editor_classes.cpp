#include "data/grid/cell_editor_classes.h"

#include <unordered_map>

#include "choices/buttons/framework_push_button.h"
#include "choices/check_box/framework_check_box.h"
#include "choices/combo_box/framework_combo_box.h"
#include "edits/date_combos/date_combo_boxes.h"
#include "data/grid/grid_combo_edit.h"
#include "edits/date_edits/date_entry.h"
#include "edits/date_edits/dated_texts.h"
#include "edits/day_month_edits/day_month_edits.h"
#include "edits/rich_edit/rich_edit_menu.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/time_edits/time_edits.h"
#include "edits/typed/hexadecimal_edit.h"
#include "edits/typed/percentage_edit.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/radio_button.h"

namespace brinsolate {
namespace {

using Known = std::unordered_map<Symbol, CellEditorClass>;

template <class... T>
struct ClassList {};

// Every control class of the platform and the framework that a program can
// make in code (the others only bind to dialog templates).
using FrameworkEditors =
    ClassList<CHECKBOX, BCHECKBOX, _CHECKBOX, COMBOBOX, _COMBOBOX, _CBDAY, RICHEDIT, _RICHEDIT, MULTILINEEDIT,
              SINGLELINEEDIT, _SINGLELINEEDIT, BCOMBOEDIT, _BCOMBOEDIT, _SLEDATEENTRY, _SLETANGGAL, _SLEWEEK, _SLEDAY,
              _SLEMONTHYEAR, _SLETIME1, _SLETIME24, _SLETIME24RUNNING, _SLEHEXADECIMAL, _SLEPERCENTAGE, VERTICALSPINNER,
              PUSHBUTTON, _PUSHBUTTON, RADIOBUTTON>;

template <class... T>
void AddAll(ClassList<T...>) {
    (CellEditorClasses::Add<T>(), ...);
}

Known& Table() {
    static Known known;
    return known;
}

Known& KnownClasses() {
    static const bool filled = (AddAll(FrameworkEditors{}), true);
    (void)filled;
    return Table();
}

}  // namespace

const CellEditorClass* CellEditorClasses::Find(Symbol name) {
    const Known& known = KnownClasses();
    const auto found = known.find(name);
    return found == known.end() ? nullptr : &found->second;
}

void CellEditorClasses::Enter(Symbol name, CellEditorClass entry) { Table()[name] = entry; }

DWORD CellEditorClasses::ComboKind(const Value& kind) {
    switch (kind.IsNil() ? 2 : kind.AsLong()) {
        case 1: return CBS_SIMPLE;
        case 3: return CBS_DROPDOWNLIST;
        default: return CBS_DROPDOWN;
    }
}

void CellEditorClasses::KeepButtonType(CONTROL& box, DWORD style) {
    ::SendMessageA(box.HANDLE(), BM_SETSTYLE, style & ~DWORD(WS_CHILD), TRUE);
}

}  // namespace brinsolate
