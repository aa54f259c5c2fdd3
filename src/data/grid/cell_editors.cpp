// The in-place cell editors: EDITCREATE chooses the control class for the
// column, makes it over the cell with the system's styles, font and
// picture; EDITEVENTHANDLER drops keys while the grid is busy and passes
// every other message on to the grid component, where Enter writes the
// value back and ends the edit (no control has an Enter hook of its own).
#include <algorithm>
#include <optional>

#include "core/helpers/number_helpers.h"
#include "core/system/key_state.h"
#include "data/grid/cell_editor_classes.h"
#include "data/grid/framework_browser.h"
#include "data/grid/grid_combo_edit.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/grid/grid_editors.h"
#include "platform/runtime/field_spec.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// True on the first name whose Symbol equals s; an empty list gives false.
bool IsOneOf(Symbol s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == Symbol(n); });
}

// The class for the column: the caller's, the column's EDITCLASS, its VIEWVALUEAS, then its value type.
Symbol ChooseEditorClass(const _BBROWSER& grid, const BDATACOLUMN& column, Symbol asked, int options) {
    // A non-null class from the caller overrides everything the column says: asking for RICHEDIT
    // on a logic column still gives a rich edit.
    if (!asked.IsNull()) return asked;
    // EDITCLASS may hold a symbol or a string; a null symbol or an empty string falls through to
    // the view rules below.
    const Value own = column.PROPERTYGET(Symbol("EDITCLASS"), Value(Symbol()));
    if (own.IsSymbol() && !own.AsSymbol().IsNull()) return own.AsSymbol();
    if (own.IsString() && !own.Empty()) return Symbol(own.AsString());
    const std::string type = column.VALTYPE();
    const Symbol view = column.VIEWVALUEAS;
    // Only numeric columns get BCHECKBOX: VIEWVALUEAS CHECK on type "N" gives BCHECKBOX, and on
    // type "L" it gives CHECKBOX.
    if (IsOneOf(view, {"CHECK", "CHECKBOX"})) return Symbol(type == "N" ? "BCHECKBOX" : "CHECKBOX");
    // COMBOLOGIC is not looked up under its own name; EDITCREATE makes it as a COMBOBOX and fills
    // it with the grid's VIEWLOGICVALUES.
    if (view == Symbol("COMBOBOX")) return Symbol(type == "L" ? "COMBOLOGIC" : "COMBOBOX");
    if (view == Symbol("COMBOEDIT")) return Symbol("BCOMBOEDIT");
    if (view == Symbol("PUSHBUTTON")) return Symbol("PUSHBUTTON");
    // The grid-wide SYMVIEWLOGICAS only counts when the column's own view matched none of the
    // rules above; any other value gives a single-line edit.
    if (type == "L") {
        const Symbol logic = grid.SYMVIEWLOGICAS;
        if (IsOneOf(logic, {"CHECK", "CHECKBOX"})) return Symbol("CHECKBOX");
        if (logic == Symbol("COMBOBOX")) return Symbol("COMBOLOGIC");
        if (logic == Symbol("PUSHBUTTON")) return Symbol("PUSHBUTTON");
        return Symbol("SINGLELINEEDIT");
    }
    // Memo columns, and character columns whose height varies, get a multi-line editor. It is rich
    // when TEXTFORMAT is RTF or when bit value 8 is set in the options, so options 9 gives
    // RICHEDIT and options 1 gives MULTILINEEDIT.
    if (type == "M" || (type == "C" && column.ISHEIGHTVARIABLE))
        return Symbol(column.TEXTFORMAT == Symbol("RTF") || (options & 8) ? "RICHEDIT" : "MULTILINEEDIT");
    return Symbol("SINGLELINEEDIT");
}

// The text height of the grid's standard font: the side of a check box in a cell.
int CheckBoxSide() {
    // The side is measured on the screen DC with the stock GUI font selected, so it does not
    // follow the column's font; check boxes get no font later either.
    const WindowDc screen(nullptr);
    const SelectedObject font(screen.get(), ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen.get(), &metrics);
    return metrics.tmHeight;
}

// The cell is first shrunk by the grid's inner space, then an s×s square is placed in it by
// alignment.
RECT CheckBoxSquare(const _BBROWSER& grid, const BDATACOLUMN& column, const BGRID* lines, RECT r) {
    if (lines) {
        const BINNERSPACE& space = *lines->INNERSPACE;
        r = RECT{r.left + space.LEFT, r.top + space.TOP, r.right - space.RIGHT, r.bottom - space.BOTTOM};
    }
    // The low byte holds one alignment axis and the second byte the other. A zero part falls back
    // to the grid's value, and for the horizontal part then to a type default: 2 for N, 3 for L, 1
    // otherwise.
    int horizontal = column.DATAVIEW->ALIGNMENT & 0xFF, vertical = column.DATAVIEW->ALIGNMENT & 0xFF00;
    if (!horizontal) horizontal = grid.DATAVIEW()->ALIGNMENT & 0xFF;
    if (!vertical) vertical = grid.DATAVIEW()->ALIGNMENT & 0xFF00;
    if (!horizontal) horizontal = column.VALTYPE() == "N" ? 2 : column.VALTYPE() == "L" ? 3 : 1;
    const int s = CheckBoxSide();
    if (horizontal == grid_alignment::kRight) r.left = r.right - s;
    else if (horizontal == grid_alignment::kCentred) {
        // With left 10, right 31 and s 14: (21 − 14) / 2 = 3, so the square runs from 13 to 27.
        r.left += (r.right - r.left - s) / 2;  // a half pixel goes left
        r.right = r.left + s;
    } else r.right = r.left + s;
    if (vertical == grid_alignment::kBottom) r.top = r.bottom - s;
    else if (vertical == grid_alignment::kMiddle) {
        // When the cell is shorter than s, the offset is negative and the square spills over both
        // edges.
        r.top += (r.bottom - r.top - s) / 2;
        r.bottom = r.top + s;
    } else r.bottom = r.top + s;
    return r;
}

// The rectangle grows left, right and up by the line size, so the combo covers the cell's lines;
// the bottom stays put because the combo's height is set separately.
RECT WidenedForCombo(const BGRID* lines, RECT r) {
    if (!lines) return r;
    const int w = lines->STYLE == 9999 ? lines->GETWIDTHOFSTYLE(1) : lines->WIDTH;
    const int h = lines->STYLE == 9999 ? lines->GETHEIGHTOFSTYLE(1) : lines->HEIGHT;
    return RECT{r.left - w, r.top - h, r.right + w, r.bottom};
}

// The integer part goes through VORETPICTURE and the decimals do not. Length 5 with no decimals
// gives nines of width 5; length 8 with 2 decimals gives 5 nines, then ".99", one place going to
// the point. A negative width clamps to zero.
std::string NinesPicture(int length, int decimals) {
    if (!decimals) return VORETPICTURE(std::string(size_t(std::max(0, length)), '9'));
    return VORETPICTURE(std::string(size_t(std::max(0, length - 1 - decimals)), '9')) + "." +
           std::string(size_t(decimals), '9');
}

}  // namespace

// Returns nullptr when the open column is missing, the chosen class is not found, or the made
// control has no handle; otherwise the caller owns the editor.
std::unique_ptr<CONTROL> _BBROWSER::EDITCREATE(int openColumn, int row, int option, Symbol editClass,
                                               const Value& style, const Value& extra) {
    BDATACOLUMN* column = GETOPENCOLUMN(openColumn);
    if (!column) return nullptr;
    const RECT cell = GETEDITRECT(openColumn, row, option);
    const auto lines = GETCOLUMNGRID(Symbol("DATA"), column);
    // The column's DATA font wins over the grid default; withFont decides later whether it is
    // applied.
    const auto font = GETCOLUMNFONT(Symbol("DATA"), column) ? GETCOLUMNFONT(Symbol("DATA"), column) : GETDEFAULTFONT();
    const int options = GETCOLUMNOPTIONS(Symbol("DATA"), column);
    const std::string type = column->VALTYPE();
    const Symbol chosen = ChooseEditorClass(*this, *column, editClass, options);

    // COMBOLOGIC is looked up as COMBOBOX, and the flag is kept for the fill after creation.
    const bool logicCombo = chosen == Symbol("COMBOLOGIC");
    const std::optional<CellEditorClass> made = CellEditorClass::Find(logicCombo ? Symbol("COMBOBOX") : chosen);
    if (!made) return nullptr;
    const EditorFamily family = made->Family();
    RECT at = cell;
    int height = cell.bottom - cell.top;
    // A caller's style replaces every family default; only a NIL style lets a family choose one.
    DWORD shown = style.IsNil() ? 0 : style.AsDword();
    Value sixth = extra;
    // Scrolling styles are added only when neither of the two low option bits is set: options 0
    // gives them, options 1 or 2 does not.
    const DWORD scrollBoth = (options & 3) ? 0 : WS_HSCROLL | ES_AUTOHSCROLL;
    bool withFont = true;
    switch (family) {
        case EditorFamily::CheckBox:
            // Numeric columns get a three-state box. The box is flat when there are no grid lines
            // or the lines are flat.
            if (style.IsNil())
                shown = 0x40010000 | (type == "N" ? BS_AUTO3STATE : BS_AUTOCHECKBOX) |
                        (!lines || lines->FLAT ? BS_FLAT : 0);
            at = CheckBoxSquare(*this, *column, lines.get(), cell);
            height = at.bottom - at.top;
            withFont = false;
            break;
        case EditorFamily::ComboBox:  // a logic combo too
            if (style.IsNil()) shown = 0x40010040;
            // A NIL sixth argument becomes 2 for combos and reaches Make as the extra value.
            if (sixth.IsNil()) sixth = Value(2);
            at = WidenedForCombo(lines.get(), cell);
            // The height of 80 is given to AdoptEditor as the rectangle's bottom (at.top + 80),
            // not the cell's height.
            height = 80;
            break;
        case EditorFamily::RichEdit:
            if (style.IsNil()) shown = 0x40210044 | scrollBoth;
            break;
        case EditorFamily::MultiLineEdit:
            if (style.IsNil()) shown = 0x40210040 | scrollBoth;
            break;
        case EditorFamily::SingleLineEdit:
            if (style.IsNil()) shown = type == "N" ? 0x40010082 : 0x40010080;
            break;
        // A spinner keeps its class defaults and is resized to the cell only after it exists.
        case EditorFamily::Spinner: withFont = false; break;
        case EditorFamily::Other: break;
    }
    std::unique_ptr<CONTROL> control =
        made->Make({OWNER(), kEditorId, DIMENSION{at.right - at.left, height}, shown, sixth});
    // A control object without a window handle counts as refused.
    if (!control || !control->HANDLE()) return nullptr;
    AdoptEditor(*control, RECT{at.left, at.top, at.right, at.top + height});
    if (family == EditorFamily::Spinner)
        ::SetWindowPos(control->HANDLE(), nullptr, 0, 0, cell.right - cell.left, cell.bottom - cell.top,
                       SWP_NOMOVE | SWP_NOZORDER);
    if (withFont && font) control->FONT(font);
    auto* combo = dynamic_cast<COMBOBOX*>(control.get());
    // A logic combo is filled from the grid's VIEWLOGICVALUES; other combos are filled only when
    // the column has a non-empty VALUETRANSFORMLIST.
    if (combo && logicCombo) combo->FILLUSING(PROPERTYGET(Symbol("VIEWLOGICVALUES")).AsArray());
    else if (combo && !column->VALUETRANSFORMLIST.IsEmpty()) combo->FILLUSING(column->VALUETRANSFORMLIST);

    // Finishing, for every class.
    if (column->HYPERLABEL) control->HyperLabel(*column->HYPERLABEL);
    if (column->FIELDSPEC) {
        // The spec is copied, so the changes below leave the column's own spec untouched.
        auto spec = std::make_shared<class FIELDSPEC>(*column->FIELDSPEC);
        // A check box needs a logical spec of length 1 whatever the column type.
        if (dynamic_cast<CHECKBOX*>(control.get()) && spec->VALTYPE() != "L") {
            spec->SETTYPE("L");
            spec->SETLENGTH(1);
        } else if (dynamic_cast<MULTILINEEDIT*>(control.get()) && spec->VALTYPE() == "M" && spec->LENGTH() == 9 &&
                   Data() && Data()->RDDNAME() == "ADSADT") {
            const int pos = Data()->FIELDPOS(column->FIELDSYM().Name());
            if (pos && Data()->Fields()[size_t(pos - 1)].type == 'M' && Data()->Fields()[size_t(pos - 1)].length == 9)
                spec->SETLENGTH(10);
        }
        control->FIELDSPEC(spec);
    }
    // The limit is only ever lowered: to the column length, or to 60000 for rich and multi-line
    // edits. Date columns keep theirs.
    if (auto* edit = dynamic_cast<class EDIT*>(control.get());
        edit && edit->TEXTLIMIT() > column->LENGTH() && type != "D")
        edit->TEXTLIMIT(dynamic_cast<RICHEDIT*>(edit) || dynamic_cast<MULTILINEEDIT*>(edit) ? 60000 : column->LENGTH());
    // A picture is set only on an edit that has none: "L" for logic columns, nines for numeric
    // ones.
    if (auto* single = dynamic_cast<SINGLELINEEDIT*>(control.get()); single && single->PICTURE().empty()) {
        if (type == "L") single->PICTURE("L");
        else if (type == "N") single->PICTURE(NinesPicture(column->LENGTH(), column->DECIMALS()));
    }
    // The border and client edge are removed. SWP_FRAMECHANGED makes the new frame take effect
    // while the editor is moved back to at.left, at.top.
    control->BACKGROUND(std::make_shared<BBRUSH>(COLOR_WINDOW));
    control->SETSTYLE(WS_BORDER, false);
    const LONG_PTR exStyle = ::GetWindowLongPtrA(control->HANDLE(), GWL_EXSTYLE);
    ::SetWindowLongPtrA(control->HANDLE(), GWL_EXSTYLE, exStyle & ~LONG_PTR(WS_EX_CLIENTEDGE));
    ::SetWindowPos(control->HANDLE(), nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return control;
}

LRESULT _BBROWSER::EDITEVENTHANDLER(EVENT& e) {
    // While LINPROCESS is set, key-downs return 0 and never reach the grid component.
    if (e.MESSAGE() == WM_KEYDOWN && LINPROCESS) return 0;
    return BBROWSER::EDITEVENTHANDLER(e);
}

DEFINE_CLASS(BCOMBOEDIT)

}  // namespace brinsolate
