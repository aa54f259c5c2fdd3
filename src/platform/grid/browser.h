// BBROWSER: the browse grid. An owner-drawn control of its own window class
// that shows the records of a data server (GridDataServer) in rows and the
// server's fields in columns. It reads only the rows it draws: painting
// and scrolling never walk the server. The current row is the server's
// current record.
//
//   auto* grid = owner->OwnControl(std::make_unique<BBROWSER>(owner, 100, POINT{8, 8}, DIMENSION{400, 300}));
//   grid->USE(server);                          // one column per field
//   grid->GETCOLUMN("CATATAN")->WIDTH = 200;
//   grid->RECALCULATE();
//
// Subclasses (the framework's grid) replace the hooks: CAPTIONCLICK,
// CELLCLICK, CELLDOUBLECLICK, NOTIFY, RESIZEROW, APPEND, EDITCREATE,
// EDITEVENTHANDLER and the control's FOCUSCHANGE.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/grid/cell_edit_host.h"
#include "platform/grid/color_condition.h"
#include "platform/grid/compound_value.h"
#include "platform/grid/data_column.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/key_command.h"
#include "platform/gui/control.h"
#include "platform/gui/menu.h"
#include "platform/win32/handles.h"

namespace brinsolate {

// Notification codes of NOTIFY: what changed in the data server.
namespace grid_notify {
inline constexpr int kFieldChange = 1;
inline constexpr int kRecordChange = 5;
inline constexpr int kFileChange = 10;
}  // namespace grid_notify

// The grid's colour conditions.
class BCOLORCONDITIONLIST : public VOBJECT {
    DECLARE_CLASS(BCOLORCONDITIONLIST, VOBJECT)
    void ADD(std::shared_ptr<BCOLORCONDITION> condition) { conditions_.push_back(std::move(condition)); }
    const std::vector<std::shared_ptr<BCOLORCONDITION>>& Conditions() const { return conditions_; }

private:
    std::vector<std::shared_ptr<BCOLORCONDITION>> conditions_;
};

class BBROWSER : public CONTROL, public GridControl, public CellEditHost, private ServerListener {
    DECLARE_CLASS(BBROWSER, CONTROL)
    // At `origin` (bottom left on the owner's canvas) with `size`.
    BBROWSER(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_BORDER | WS_TABSTOP);
    // Bound to the item `id` of the owner's template, an item of the window
    // class kWindowClass (registered when the program starts).
    BBROWSER(WINDOW* owner, int id);
    static constexpr const char* kWindowClass = "BrinsolateBrowseGrid";
    ~BBROWSER() override;

    // --- Data server and columns ---------------------------------------------------
    // Shows `server`: a column for each field named in `fields` (every field
    // when NIL), the columns of `openFields` open (all when NIL), with the
    // captions of `captions` in the order of the columns. FALSE for an
    // object that is no data server.
    bool USE(ObjectRef server, const Value& fields = {}, const Value& openFields = {}, const Value& captions = {});
    const ObjectRef& SERVER() const { return server_; }
    GridDataServer* Data() const { return data_; }

    const std::vector<std::shared_ptr<BDATACOLUMN>>& COLUMNLIST() const { return columns_; }
    void ADDCOLUMN(std::shared_ptr<BDATACOLUMN> column);
    // Opens a column of the list at an open position (1-based; past the end or 0: last).
    bool OPENCOLUMN(BDATACOLUMN* column, int position = 0);
    bool CLOSECOLUMN(BDATACOLUMN* column);
    int COLUMNOPENCOUNT() const { return int(open_.size()); }
    BDATACOLUMN* GETOPENCOLUMN(int number) const;
    // The open position of a column given by number, name (symbol or text) or object; 0 when not open.
    int GETOPENCOLUMNNO(const Value& column) const;
    int GETOPENCOLUMNNO(const BDATACOLUMN* column) const;
    // A column of the list by name or number.
    BDATACOLUMN* GETCOLUMN(const Value& column) const;
    // The width at which the column shows its caption and each of `values`
    // whole, as it shows them (its picture, the national format), in the
    // fonts and with the inner space it is painted with. A text is measured
    // as a row draws it, by the sum of its characters' advances, so many
    // values cost no call to the system each.
    int WidthToShow(const BDATACOLUMN& column, const std::vector<Value>& values) const;
    int FREEZE() const { return freeze_; }
    void FREEZE(int count);

    // --- Look -------------------------------------------------------------------
    const std::shared_ptr<BVIEWSTYLE>& CAPTIONVIEW() const { return captionView_; }
    const std::shared_ptr<BVIEWSTYLE>& DATAVIEW() const { return dataView_; }
    const std::shared_ptr<BGRID>& GRID() const { return grid_; }
    void GRID(std::shared_ptr<BGRID> grid);
    bool GRIDINEMPTYAREA = true;
    // 0: the selection's colour covers the row; up to 255 lets the row's colours show through.
    int ALPHABLENDRATIO = 0;
    bool EDITABLE = true;
    // #CHECK or #CHECKBOX, #COMBOBOX or #PUSHBUTTON: how logic values show; null: as text.
    Symbol SYMVIEWLOGICAS;
    void VIEWLOGICAS(Symbol as);
    // #CELL selects the current cell only; a number is a bit set: 0x01 row
    // selection, 0x02 cell selection, 0x10 the current cell framed, 0x20 the
    // selection kept in the inactive colours while the grid has no focus.
    Value CURRENTMODE = Value(0x31);
    // 0 no context menu; 1 menu 1; 2 menu 1 and, after a separator, the items of menus 2 to 5.
    int CONTEXTMENUMODE = 2;
    // The selection's colours while the grid has no focus.
    const std::shared_ptr<BVIEWSTYLE>& SELECTIONINACTIVE() const { return selectionInactive_; }
    int ICAPTIONHEIGHT() const { return captionHeight_; }
    // 0 hides the captions.
    void CAPTIONHEIGHT(int height);
    int ROWHEIGHT() const { return rowHeight_; }
    void ROWHEIGHT(int height);
    int GETROWHEIGHT(uint32_t recno = 0) const { return rowHeight_; }
    std::shared_ptr<class FONT> GETDEFAULTFONT() const;
    // The lines, font and options of a column's area (#DATA or #CAPTION), the grid's where the column has none.
    std::shared_ptr<BGRID> GETCOLUMNGRID(Symbol area, const BDATACOLUMN* column) const;
    std::shared_ptr<class FONT> GETCOLUMNFONT(Symbol area, const BDATACOLUMN* column) const;
    // Options: 1 no horizontal scrolling, 2 word wrap, 8 rich text (the grid sets none of its own).
    int GETCOLUMNOPTIONS(Symbol area, const BDATACOLUMN* column) const;
    // Grid properties by name (VIEWLOGICVALUES: the texts of FALSE and TRUE).
    Value PROPERTYGET(Symbol name, const Value& otherwise = {}) const;
    void PROPERTYPUT(Symbol name, const Value& value);
    BCOLORCONDITIONLIST& COLORCONDITION() { return colorConditions_; }
    BKEYCOMMANDLIST& KEYCOMMAND() { return keyCommands_; }
    // Context menus 1 to 5; menu 1 is the control's CONTEXTMENU.
    std::shared_ptr<class MENU> GETCONTEXTMENU(int number) const;
    // Puts menus in places 1, 2, ... in order; a null leaves its place as it is.
    void SETCONTEXTMENU(const std::vector<std::shared_ptr<class MENU>>& menus);
    void ENABLECAPTIONCLICK(bool enable) { captionClick_ = enable; }

    // --- Rows and the current cell ---------------------------------------------------
    uint32_t FIRSTVISIBLERECNO() const;
    // Rows that fit the data area, the last one partly shown included.
    int VISIBLEROWCOUNT() const;
    // Rows that fit the data area, however many records there are.
    int RowsThatFit() const;
    // The visible row (1-based) that shows `recno`; 0 when it is not on the screen.
    int GETVISIBLEPOSFROMRECNO(uint32_t recno) const;
    // One entry per visible row: 1 record number, 2 top pixel, 3 height,
    // 4 bottom pixel, 5 TRUE for the current row, 6 number of the colour
    // condition that holds (0 none), 7 the row number (position in the order).
    Array AURECORD() const;
    long LASTRECNO() const override;
    int CURRENTCOLUMN() const { return currentColumn_; }
    void SETCURRENTCOLUMN(int number);
    int CURRENTROW() const;  // visible row of the current record, 0 when scrolled out
    uint32_t CURRENTRECNO() const;
    // Makes `recno` current (at `column` when above 0); `mode` is the caller's reason, kept for subclasses.
    void SELECTIONCHANGE(int mode, int column, int row, uint32_t recno);
    // Brings the current cell into view and draws it.
    void CELLSELECT();
    // Moves the current cell: direction #FIRST, #LAST, #NEXT or #PREVIOUS,
    // kind #EDITABLE or #SELECTABLE; with `wrap` NEXT and PREVIOUS go on in
    // the next or previous row; `edit` opens the editor there. TRUE when a
    // cell was found.
    bool SKIPTOCELL(Symbol direction, Symbol kind, int mode = 5, bool wrap = false, bool show = true,
                    bool edit = false) override;

    // --- Painting ---------------------------------------------------------------
    void REFRESH();
    void RECALCULATE();
    // #CAPTION draws the caption area again; anything else everything.
    void REDRAW(Symbol area = {}) override;
    // The rows' contents changed (ticks, values): draw them again.
    void RowsChanged();

    // --- Hooks ---------------------------------------------------------------
    virtual bool CAPTIONCLICK(BDATACOLUMN* column);
    virtual bool CELLCLICK();
    // Calls the owner's CELLDOUBLECLICK when it is a GridDoubleClickOwner,
    // else edits the cell when the grid is editable.
    virtual void CELLDOUBLECLICK();
    // The data server changed; answers TRUE.
    virtual Value NOTIFY(int code, const Value& description = {});
    // Sets the row height (the second argument); the first and third are the
    // caller's. Without a height, the mouse sets it: the user drags the lower
    // edge of the visible row given first (the button is down), and the call
    // returns at the release.
    virtual Value RESIZEROW(const Value& row, const Value& height, const Value& option = {});
    // Appends a record to the server and makes it current.
    virtual bool APPEND();
    // The grid's new size arrived (WM_SIZE), after the grid laid its rows out again.
    virtual void RESIZE(EVENT&) {}

    // --- In-place editing -------------------------------------------------------------
    // The control id of every cell editor.
    static constexpr int kEditorId = 8001;
    // Opens the editor on the current cell; FALSE when the cell cannot be edited.
    bool EDIT();
    bool INEDIT() const { return editor_ != nullptr; }
    // TRUE while the grid writes an edited value or ends an edit.
    bool LINPROCESS = false;
    // The cell rectangle of an open column in the grid's client coordinates.
    RECT GETEDITRECT(int openColumn, int row, int option) const;
    // Makes the editor control for a cell; the grid shows it and puts the value in.
    virtual std::unique_ptr<CONTROL> EDITCREATE(int openColumn, int row, int option, Symbol editClass,
                                                const Value& style, const Value& extra);
    // Every message of the open editor passes here first: Enter and Tab
    // write the value back, Esc cancels, and losing the focus writes.
    virtual LRESULT EDITEVENTHANDLER(EVENT& e);
    CONTROL* EditControl() const { return editor_.get(); }
    // Ends the open edit, writing the value back when `write`.
    void EndEdit(bool write);
    void EDITCLOSE() override { EndEdit(true); }
    void EDITCANCEL() override { EndEdit(false); }
    // The grid property AUTOEDIT (#SENSITIVE: the grid opens editors by itself); empty when unset.
    Symbol AUTOEDIT() const override;
    // Makes an editor made on the owner window a child of the grid over `cell` (client coordinates).
    void AdoptEditor(CONTROL& editor, const RECT& cell) const;

    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework asks of every grid (browser_alignment.cpp) -------------
    // The alignment of the caption area's and the data area's view style; answer the number.
    int CAPTIONALIGNMENT(int nAlignment);
    int COLUMNALIGNMENT(int nAlignment);
    // Moves the focus on as the Tab key does; answers 0.
    int BROWSERNEXTCONTROL();
    // The row number (AURECORD element 7) of the server's current record; 0 when it is not on the screen.
    int MYGETROWNO();

private:
    // Posted to the grid to end the open edit outside the editor's own message (wParam: write back).
    static constexpr UINT kGridEndEdit = WM_USER + 0x101;

    ObjectRef server_;
    GridDataServer* data_ = nullptr;
    std::vector<std::shared_ptr<BDATACOLUMN>> columns_;
    std::vector<BDATACOLUMN*> open_;
    int freeze_ = 0;
    std::shared_ptr<BVIEWSTYLE> captionView_, dataView_, selectionInactive_;
    std::shared_ptr<BGRID> grid_;
    BCOLORCONDITIONLIST colorConditions_;
    BKEYCOMMANDLIST keyCommands_;
    std::array<std::shared_ptr<class MENU>, 4> moreMenus_;  // places 2 to 5
    std::vector<std::pair<Symbol, Value>> properties_;
    int captionHeight_ = 22;
    int rowHeight_ = 20;
    bool captionClick_ = false;
    uint32_t top_ = 1;       // position of the first visible row
    int firstScrolled_ = 0;  // first unfrozen open column shown (0-based among them)
    int currentColumn_ = 1;
    bool moving_ = false;         // the grid moves the server itself
    bool followCurrent_ = false;  // the server moved: show its record at the next paint
    bool barsStale_ = false;      // the record count changed: scroll bars at the next paint
    bool wholeInvalid_ = false;   // all of the window waits for the next paint
    BitmapHandle backBuffer_;     // the client area is drawn here, then copied
    ::SIZE backSize_{};
    std::unique_ptr<CONTROL> editor_;
    BDATACOLUMN* editColumn_ = nullptr;

    void Prepare();
    void ServerChanged(ServerChange change) override;
    void EditEnded(WPARAM how);
    uint32_t CurrentPosition() const;
    int DataHeight() const;
    int FullRows() const;
    void ShowPosition(uint32_t position);
    void MoveTo(uint32_t position);
    void ScrollTo(uint32_t top);
    void UpdateScrollBars();
    bool Vertical(int code, int thumb);
    bool Horizontal(int code);
    bool Key(int key);
    bool RunKeyCommand(int key, bool inEdit);
    // A key command outside the in-place edit takes the key with the modifiers held now.
    bool HasKeyCommand(int key) const;
    // The open column at an x of the client area and its left and right edges; 0 when none.
    int ColumnAt(int x) const;
    bool ColumnSpan(int number, int& left, int& right) const;
    int RowAt(int y) const;  // visible row 1..n, 0 in the captions, -1 below the rows
    void Click(LPARAM point, bool twice);
    // Resizing with the mouse: a column by its right edge in the caption
    // area, a row by its lower edge in the frozen columns.
    struct SizingEdge {
        enum Kind { kNone, kColumn, kRow } kind = kNone;
        int index = 0;  // the open column, or the visible row
    };
    SizingEdge SizingEdgeAt(int x, int y) const;
    bool SetSizingCursor() const;
    void ResizeColumnWithMouse(int openColumn, int fromX);
    void ResizeRowWithMouse();
    void ShowContextMenu(LPARAM screenPoint);
    bool Selectable(const BDATACOLUMN* column, Symbol kind, uint32_t recno) const;
    // A cell move up or down keeps to selectable cells of the current column.
    void MoveToSelectable(uint32_t position);
    void Paint(HDC dc, const RECT& area);
    void PaintCaptions(HDC dc, int width);
    struct PaintPlan;
    void PaintRow(HDC dc, const PaintPlan& plan, int row, uint32_t position);
    void PaintLines(HDC dc, int fromRow, int toRow, int bottom, int width);
    std::string CellText(const BDATACOLUMN& column, const Value& value) const;
    bool ShowsCheckBox(const BDATACOLUMN& column) const;
    COLORREF SelectionColor(COLORREF under, bool focused) const;
    // The ground of the rows: the data view's brush, else the grid's own
    // (BACKGROUND), else the system's window colour.
    COLORREF DataBackground() const;
};

}  // namespace brinsolate
