// The in-place edit protocol: the grid asks EDITCREATE for the editor, puts
// the cell's value in, and writes the value back on Enter, Tab or focus
// loss; Esc cancels. The editor's messages pass EDITEVENTHANDLER first.

#include "platform/grid/browser.h"
#include "platform/gui/app.h"
#include "platform/gui/edits/single_line_edit.h"

namespace brinsolate {
namespace {

// Identifies the subclass both when EDIT installs EditorProcedure and when EditorProcedure removes
// itself.
constexpr UINT_PTR kEditorSubclass = 1;

// End-of-edit requests posted to the grid (wParam bits).
constexpr WPARAM kWriteBack = 1;
// kWriteBack stores the editor's value in the column, and kToNextCell then skips to the next
// editable cell. A request of 0, sent for Esc, drops the edit.
constexpr WPARAM kToNextCell = 2;

// The grid arrives as the subclass reference data. On WM_NCDESTROY the subclass is removed and
// default handling runs, so no message of a dying editor reaches EDITEVENTHANDLER.
LRESULT CALLBACK EditorProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR grid) {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(handle, EditorProcedure, kEditorSubclass);
        return ::DefSubclassProc(handle, message, wParam, lParam);
    }
    EVENT e(handle, message, wParam, lParam);
    return reinterpret_cast<BBROWSER*>(grid)->EDITEVENTHANDLER(e);
}

// Cuts trailing blanks, so "ab  " becomes "ab". An all-blank text makes find_last_not_of answer
// npos, and npos + 1 wraps to 0, so the result is empty.
std::string EditedText(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

}  // namespace

// Answers the editor's cell in client coordinates, or an empty RECT when the column has no span. A
// row of 0 or less means the current row. With captionHeight_ 20 and rowHeight_ 18, row 3 gets top
// 20 + 2*18 = 56.
RECT BBROWSER::GETEDITRECT(int openColumn, int row, int) const {
    int left = 0, right = 0;
    if (!ColumnSpan(openColumn, left, right)) return RECT{};
    if (row <= 0) row = CURRENTROW();
    const auto lines = GETCOLUMNGRID(Symbol("DATA"), GETOPENCOLUMN(openColumn));
    const int top = captionHeight_ + (std::max(row, 1) - 1) * rowHeight_;
    // One pixel is left off the right or bottom where grid lines are drawn, so the editor does not
    // cover them.
    return RECT{left, top, right - (lines->DrawsVertical() ? 1 : 0),
                top + rowHeight_ - (lines->DrawsHorizontal() ? 1 : 0)};
}

void BBROWSER::AdoptEditor(CONTROL& editor, const RECT& cell) const {
    ::SetParent(editor.HANDLE(), HANDLE());
    ::SetWindowPos(editor.HANDLE(), HWND_TOP, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                   SWP_NOACTIVATE);
}

std::unique_ptr<CONTROL> BBROWSER::EDITCREATE(int openColumn, int row, int option, Symbol, const Value& style,
                                              const Value&) {
    const BDATACOLUMN* column = GETOPENCOLUMN(openColumn);
    if (!column) return nullptr;
    const RECT cell = GETEDITRECT(openColumn, row, option);
    const DWORD numeric = column->VALTYPE() == "N" ? ES_RIGHT : 0;
    // A non-nil style replaces the whole default window style, including the right alignment that
    // numeric columns would otherwise get.
    const DWORD shown = style.IsNil() ? WS_TABSTOP | ES_AUTOHSCROLL | numeric : style.AsDword();
    auto editor = std::make_unique<SINGLELINEEDIT>(OWNER(), kEditorId, POINT{},
                                                   DIMENSION{cell.right - cell.left, cell.bottom - cell.top}, shown);
    AdoptEditor(*editor, cell);
    // The column's data font wins over the grid's default font.
    if (const auto font =
            GETCOLUMNFONT(Symbol("DATA"), column) ? GETCOLUMNFONT(Symbol("DATA"), column) : GETDEFAULTFONT())
        editor->FONT(font);
    if (!column->PICTURE.empty()) editor->PICTURE(column->PICTURE);
    return editor;
}

bool BBROWSER::EDIT() {
    if (INEDIT()) return true;
    BDATACOLUMN* column = GETOPENCOLUMN(currentColumn_);
    if (!data_ || !column || !EDITABLE || !column->EDITABLE || data_->EOF_()) return false;
    // A check column cannot open an editor: clicks and keys change its value instead.
    if (dynamic_cast<BCHECKCOLUMN*>(column)) return false;  // ticked by clicks and keys, not edited
    CELLSELECT();
    const int row = CURRENTROW();
    if (!row) return false;
    std::unique_ptr<CONTROL> editor = EDITCREATE(currentColumn_, row, 0, Symbol(), Value(), Value());
    if (!editor || !editor->HANDLE()) return false;
    editor_ = std::move(editor);
    editColumn_ = column;
    const Value value = column->CellValue(CURRENTRECNO(), CurrentPosition());
    // String values lose their trailing blanks, so the editor does not start with padding.
    editor_->VALUE(value.IsString() ? Value(EditedText(value.AsString())) : value);
    ::SetWindowSubclass(editor_->HANDLE(), EditorProcedure, kEditorSubclass, reinterpret_cast<DWORD_PTR>(this));
    editor_->SHOW();
    ::SetFocus(editor_->HANDLE());
    return true;
}

LRESULT BBROWSER::EDITEVENTHANDLER(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_GETDLGCODE:
            // DLGC_WANTALLKEYS keeps dialog navigation from taking Enter, Tab and Esc, so they
            // arrive here as WM_KEYDOWN.
            return ::DefSubclassProc(e.Handle(), e.MESSAGE(), e.WPARAM(), e.LPARAM()) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (RunKeyCommand(int(e.WPARAM()), true)) return 0;
            if (e.WPARAM() == VK_RETURN || e.WPARAM() == VK_TAB || e.WPARAM() == VK_ESCAPE) {
                const WPARAM end = e.WPARAM() == VK_ESCAPE ? 0
                                   : e.WPARAM() == VK_TAB  ? kWriteBack | kToNextCell
                                                           : kWriteBack;
                // The request is posted, not carried out at once, because ending the edit destroys
                // the editor while its procedure is still handling this message.
                PostToQueue(HANDLE(), kGridEndEdit, end, 0);
                return 0;
            }
            break;
        case WM_CHAR:
            // Swallows the characters that Enter, Tab and Esc produce, so the edit control does
            // not beep on them.
            if (e.WPARAM() == '\r' || e.WPARAM() == '\t' || e.WPARAM() == 27) return 0;  // no beep
            break;
        case WM_KILLFOCUS: {
            // The focus went to the editor's own choice window: the edit goes on.
            const auto* choosing = dynamic_cast<const ChoosingCellEditor*>(editor_.get());
            if (!choosing || !choosing->ISCHOICEOPEN()) PostToQueue(HANDLE(), kGridEndEdit, kWriteBack, 0);
            break;
        }
        default: break;
    }
    return ::DefSubclassProc(e.Handle(), e.MESSAGE(), e.WPARAM(), e.LPARAM());
}

void BBROWSER::EndEdit(bool write) {
    // LINPROCESS keeps a nested call from running while one end is in progress. Nothing is written
    // back at EOF.
    if (!editor_ || LINPROCESS) return;
    LINPROCESS = true;
    if (write && editColumn_ && !data_->EOF_()) editColumn_->PutValue(editor_->VALUE());
    // editor_ is emptied before the window is destroyed, so anything that runs during destruction
    // sees no open edit.
    std::unique_ptr<CONTROL> closing = std::move(editor_);
    editColumn_ = nullptr;
    // Focus goes back to the grid first, so destroying the focused editor does not drop the focus.
    if (::GetFocus() == closing->HANDLE()) ::SetFocus(HANDLE());
    closing.reset();
    LINPROCESS = false;
    REDRAW();
}

Symbol BBROWSER::AUTOEDIT() const {
    const Value mode = PROPERTYGET(Symbol("AUTOEDIT"));
    return mode.IsSymbol() ? mode.AsSymbol() : Symbol();
}

// Several end requests can be posted for one edit, for example a key followed by the focus loss.
// The first ends the edit, and later ones find editor_ empty and do nothing.
void BBROWSER::EditEnded(WPARAM how) {
    if (!editor_) return;
    EndEdit((how & kWriteBack) != 0);
    if (how & kToNextCell) SKIPTOCELL(Symbol("NEXT"), Symbol("EDITABLE"), 5, true, true, true);
}

}  // namespace brinsolate
