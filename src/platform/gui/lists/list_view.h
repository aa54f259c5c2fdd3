// LISTVIEW: a Win32 list-view control with its columns as LISTVIEWCOLUMN
// objects, known by name symbol, and its rows read and written as
// LISTVIEWITEM objects. Rows and columns count from 1; Win32 gets the
// 0-based index. The control shows texts: a row read back carries each
// column's text as its value too. The row and column operations are
// virtual: a list view that keeps rows of its own replaces them. Every loop
// that adds rows holds the list view's drawing (HeldFill).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/control.h"
#include "platform/gui/held_drawing.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate {

// The owner of a list view that sorts its rows by one column: the column and
// the direction LISTVIEWSORT compares by.
class ListSortOrder {
public:
    virtual ~ListSortOrder() = default;
    virtual Symbol CSORTCOLUMN() const = 0;
    virtual bool LASCEN() const = 0;
};

class LISTVIEW : public CONTROL, public FillDisplay {
    DECLARE_CLASS(LISTVIEW, CONTROL)
    LISTVIEW(WINDOW* owner, int id);
    // Created in code; `style` gives the view and further LVS_ styles.
    LISTVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS);
    ~LISTVIEW() override;

    // --- Columns -------------------------------------------------------------
    int COLUMNCOUNT() const { return int(columns_.size()); }
    bool ADDCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> column) { return INSERTCOLUMN(std::move(column), COLUMNCOUNT()); }
    // Inserts the column after the first `position` columns (0: first).
    // FALSE when the column is in a list view already or Windows refuses it.
    virtual bool INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> column, int position);
    virtual bool DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& column);
    // By 1-based position or by name; nullptr when there is none.
    std::shared_ptr<LISTVIEWCOLUMN> GETCOLUMN(int position) const;
    std::shared_ptr<LISTVIEWCOLUMN> GETCOLUMN(Symbol name) const;
    // The 1-based position of the column with that name (or of that
    // column); 0 when there is none.
    int ColumnPosition(Symbol name) const;
    int ColumnPosition(const LISTVIEWCOLUMN& column) const;

    // --- Rows ----------------------------------------------------------------
    int ITEMCOUNT() const { return int(::SendMessageA(HANDLE(), LVM_GETITEMCOUNT, 0, 0)); }
    int SELECTEDCOUNT() const { return int(::SendMessageA(HANDLE(), LVM_GETSELECTEDCOUNT, 0, 0)); }
    // Inserts the row before row `position` (0: at the end) and sets its
    // ITEMINDEX to where it went. FALSE when Windows refuses it.
    virtual bool INSERTITEM(LISTVIEWITEM& item, int position = 0);
    bool ADDITEM(LISTVIEWITEM& item) { return INSERTITEM(item); }
    // A new item for the row; nullptr outside 1 .. ITEMCOUNT.
    virtual std::shared_ptr<LISTVIEWITEM> GETITEMATTRIBUTES(int item) const;
    // Writes the item's texts and state into its row (its ITEMINDEX).
    virtual bool SETITEMATTRIBUTES(const LISTVIEWITEM& item);
    bool DELETEITEM(int item);
    virtual bool DELETEALL();
    // The first selected row; nullptr when none is.
    std::shared_ptr<LISTVIEWITEM> GETSELECTEDITEM() const;
    // The next row after row `start` (0: from the first row) in the
    // direction LVNI_ALL or LVNI_BELOW (downwards) or LVNI_ABOVE
    // (upwards) that has every state asked for; nullptr when none has.
    std::shared_ptr<LISTVIEWITEM> GETNEXTITEM(int relationship, bool disabled, bool dropTarget, bool focused,
                                              bool selected, int start) const;
    bool ENSUREVISIBLE(int item, bool partialOk = false);
    // Held while rows go in (HeldFill): the control draws the rows so far
    // at intervals and all of them at the end.
    void HOLDROWS() override { drawing_.Hold(HANDLE()); }
    void RELEASEROWS() override { drawing_.Release(HANDLE()); }

    // --- Look ------------------------------------------------------------------
    bool CHECKBOXES() const { return HasExtendedStyle(LVS_EX_CHECKBOXES); }
    void CHECKBOXES(bool on) { SetExtendedStyle(LVS_EX_CHECKBOXES, on); }
    // The user may reorder the columns by dragging their headers.
    bool HEADERDRAGDROP() const { return HasExtendedStyle(LVS_EX_HEADERDRAGDROP); }
    void HEADERDRAGDROP(bool on) { SetExtendedStyle(LVS_EX_HEADERDRAGDROP, on); }
    // The images of the rows' IMAGEINDEX; the list view keeps it alive
    // while it shows it.
    void SMALLIMAGELIST(std::shared_ptr<IMAGELIST> images);
    const std::shared_ptr<IMAGELIST>& SMALLIMAGELIST() const { return smallImages_; }
    // ICONVIEW, SMALLICONVIEW, LISTVIEW or REPORTVIEW.
    Symbol CURRENTVIEW() const;
    void CURRENTVIEW(Symbol view);
    COLOR BACKGROUNDCOLOR() const;
    void BACKGROUNDCOLOR(const COLOR& color);

    // Pixels of `characters` capital letters "M" in the list view's font;
    // the width of one.
    int PixelWidth(int characters) const;
    int CharacterWidth() const { return PixelWidth(1); }

    // A double click with the left button, before the list view handles it.
    virtual void MOUSEBUTTONDOUBLECLICK(EVENT&) {}

    LRESULT DISPATCH(EVENT& e) override;
    std::optional<LRESULT> Reflected(const EVENT& notification) override;

    // --- What the framework asks of every list view ------------------------------
    // The three that the framework's list view replaces are virtual
    // (list_view_additions.cpp); the rest are in list_view_selection.cpp.
    // Rows and columns count from 1.
    //
    // A new column: alignment code 1 left, 2 centred, anything else right;
    // position 0-based, nullopt appends. Answers {name, caption, width, code}.
    virtual Array NEWLVCOLUMNEX(Symbol name, const std::string& caption, int width, const Value& alignment,
                                std::optional<int> position);
    virtual Array NEWLVCOLUMN(Symbol name, const std::string& caption, int width, const Value& alignment);
    // Sizes every column but RECNO to its contents and its header text.
    virtual void AUTOSIZE();

    // Focus and selection.
    void SETFOCUSONITEM(const std::shared_ptr<LISTVIEWITEM>& item);
    void SETFOCUSONFIRSTITEM();
    void SETFOCUSONSELECTEDITEM();
    // Check boxes; nothing happens while the list view is disabled.
    void CHECKALL();
    void UNCHECKALL();
    // FALSE for a row without a check box.
    bool ISCHECKED(int item) const;
    // Every row's state image (2 ticked, 1 not), enabled or not.
    void SetEveryStateImage(int stateImage);

    // Columns by name or position.
    void SETCOLUMNWIDTH(const Value& column, int width);
    void SETCOLUMNCAPTION(const Value& column, const std::string& caption);
    int GETCOLUMNID(Symbol name) const { return ColumnPosition(name); }
    const std::vector<std::shared_ptr<LISTVIEWCOLUMN>>& COLUMNS() const { return columns_; }
    bool DELETECOLUMNEX(const Value& column);
    bool DELRECNOCOLUMN();
    void DELENTRYCOLUMN();
    void DELEDITCOLUMN();
    void DELDELETECOLUMN();
    void DELETEALLCOLUMN();
    void COPYALLCOLUMNS(const LISTVIEW& other);
    // How many capital letters "M" fit across the list.
    int MAXLVCOLUMNWIDTH() const;

    // Entries of the context menu's first popup.
    void MENUCONTEXTENABLE(int itemId);
    void MENUCONTEXTDISABLE(int itemId);
    void MENUCONTEXTDELETE(int itemId);

    // A new hyperlabel of that name, keeping the caption, description and help.
    using CONTROL::NAMESYM;
    Symbol NAMESYM(Symbol name);
    // Compares two rows by the owner's CSORTCOLUMN texts, in the direction of
    // its LASCEN (a ListSortOrder); equal for any other owner.
    int LISTVIEWSORT(const LISTVIEWITEM& first, const LISTVIEWITEM& second) const;

protected:
    // The first popup of the context menu as a menu object; none without one.
    class MENU* FirstContextPopup() const;
    // A new item with the row's state (index, images, selection, focus,
    // disabled) but no values; nullptr outside 1 .. ITEMCOUNT.
    std::shared_ptr<LISTVIEWITEM> ItemState(int item) const;

private:
    bool HasExtendedStyle(DWORD style) const;
    void SetExtendedStyle(DWORD style, bool on);
    void ReleaseImageLists();
    // The texts of the 0-based row `index`, one per column.
    // The texts of columns `fromColumn` on (0-based) into row `index`.
    void WriteTexts(const LISTVIEWITEM& item, int index, std::size_t fromColumn = 0);
    std::string CellText(int item, int column) const;
    bool IsDisabled(int item) const;
    LPARAM RowKey(int item) const;

    std::vector<std::shared_ptr<LISTVIEWCOLUMN>> columns_;
    std::shared_ptr<IMAGELIST> smallImages_;
    // Windows has no disabled state for a row: the disabled rows by the
    // key each row carries as its item data.
    std::unordered_set<LPARAM> disabledRows_;
    LPARAM nextRowKey_ = 1;
    HeldDrawing drawing_;
};

}  // namespace brinsolate
