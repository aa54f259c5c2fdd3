// _LISTVIEW: the framework's list view (report view). Beside the control it
// keeps its own typed copy of every row, the row store ADATALV, from which
// it sorts, finds, numbers, ticks and paints rows; it reports to its owner
// through the owner's optional hooks (LVEVENT, LVITEMCHECK, CHECKLVSTATE,
// ...), each called only when the owner has it. It remembers its look and
// column layout under its registry key.
//
// Store rows are arrays of the column values followed by eight attribute
// slots (listviews/store/row_layout.h). Rows and columns count from 1.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listviews/store/sort_cycle.h"
#include "platform/gui/font.h"
#include "platform/gui/lists/list_view.h"
#include "windows/menus/context_menu.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _LISTVIEW : public LISTVIEW, public ListViewHooks, public EnterSelectable, public TickAllRows {
    DECLARE_CLASS(_LISTVIEW, LISTVIEW)
    // Bound to the item `id` of the owner's dialog template.
    _LISTVIEW(WINDOW* owner, int id);
    // Created in code.
    _LISTVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS);
    ~_LISTVIEW() override;

    // --- Row store -------------------------------------------------------------------
    const std::vector<Value>& ADATALV() const { return rows_; }
    // Replaces the store's rows; REFRESH shows them.
    void ADATALV(std::vector<Value> aRows) { rows_ = std::move(aRows); }
    // Inserts oItem as row nItem (0 appends). uID goes to the row-ID slot (NIL:
    // 0), nOrder to the insertion order (NIL: the row count + 1). With aRows
    // the row is also put into that array, and with lShow FALSE only there.
    virtual void INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder = {},
                            const Value& nTextColor = {}, const Value& nBackColor = {},
                            const std::shared_ptr<class FONT>& oFont = nullptr, Array* aRows = nullptr,
                            bool lShow = true);
    bool INSERTITEM(LISTVIEWITEM& item, int position = 0) override;
    void ADDITEM(LISTVIEWITEM& oItem, const Value& uID = {}, const Value& nTextColor = {}, const Value& nBackColor = {},
                 const std::shared_ptr<class FONT>& oFont = nullptr);
    // The row with its values from the store and its state from the control.
    std::shared_ptr<LISTVIEWITEM> GETITEMATTRIBUTES(int item) const override;
    // The control's own item: its values are the texts shown.
    std::shared_ptr<LISTVIEWITEM> GETITEMATTRIBUTESEX(int item) const { return LISTVIEW::GETITEMATTRIBUTES(item); }
    // Writes the row into the store and the control; NIL colours and font keep the row's.
    bool SETITEMATTRIBUTES(const LISTVIEWITEM& oItem, const Value& nTextColor, const Value& nBackColor = {},
                           const std::shared_ptr<class FONT>& oFont = nullptr);
    bool SETITEMATTRIBUTES(const LISTVIEWITEM& item) override { return SETITEMATTRIBUTES(item, Value()); }
    Value GETID(int nItem) const;
    // Rebuilds the control from the store, the first row selected.
    void REFRESH();
    // Empties the store and the control; lResetSort also takes the sort arrow away.
    void DELETEALL(bool lResetSort);
    bool DELETEALL() override {
        DELETEALL(true);
        return true;
    }
    bool ALLOWMOVINGITEM() const { return allowMovingItem_; }
    bool ALLOWMOVINGITEM(bool lAllow) { return allowMovingItem_ = lAllow; }
    // Moves the one selected row a place up or down.
    virtual void MOVINGITEMUP();
    virtual void MOVINGITEMDOWN();

    // --- Choices (list_view_choices.cpp) ---------------------------------------------
    // Selects the row that took the place of the removed one.
    void NEWSELECTION(const std::shared_ptr<LISTVIEWITEM>& removed);
    void DESELECTALL();
    // One value per chosen row: the ticked rows (with check boxes), else the
    // selected ones; every row with `takeAll`. `filter`, when given, is the
    // owner's method that must answer TRUE for a row to count. The column
    // LISTVIEWITEMINDEX takes the row number.
    Array RETURNALLSELECTED(Symbol column = Symbol("RECNO"), bool takeChecked = true, bool takeSelected = true,
                            bool takeAll = false, Symbol filter = {});
    // A new entry of the context menu's first popup (a new LVMENUEMPTY when
    // the list view has no context menu yet).
    void MENUCONTEXTADD(bool withSeparator, int itemId, const HYPERLABEL& caption);

    // --- Columns -----------------------------------------------------------------
    // A column definition of ACOLUMN.
    struct ColumnDefinition {
        Symbol name;
        CodeBlock ascending;  // TRUE when the first of two rows belongs first; none: by value
        CodeBlock descending;
        std::string caption;
        Value textColor;  // NIL or negative: the row's or the list's
        Value backColor;
        std::shared_ptr<class FONT> font;
    };
    const std::vector<ColumnDefinition>& ACOLUMN() const { return columnDefinitions_; }
    const std::vector<char>& ACOLUMNTYPE() const { return columnTypes_; }
    // Columns the owner declares always hidden.
    std::vector<Symbol>& ACOLUMNHIDE() { return hiddenColumns_; }
    virtual void INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                              CodeBlock bDescending = {}, const Value& nTextColor = {}, const Value& nBackColor = {},
                              const std::shared_ptr<class FONT>& oFont = nullptr);
    bool INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> column, int position) override;
    void ADDCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, CodeBlock bAscending = {}, CodeBlock bDescending = {},
                   const Value& nTextColor = {}, const Value& nBackColor = {},
                   const std::shared_ptr<class FONT>& oFont = nullptr);
    bool INSERTCOLUMNEX(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos);
    bool DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& oColumn) override;
    Array NEWLVCOLUMNEX(Symbol name, const std::string& caption, int width, const Value& alignment,
                        std::optional<int> position) override;
    Array NEWLVCOLUMNEX(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                        std::optional<int> nPos, const Value& nTextColor, const Value& nBackColor = {},
                        const std::shared_ptr<class FONT>& oFont = nullptr);
    Array NEWLVCOLUMN(Symbol name, const std::string& caption, int width, const Value& alignment) override;
    Array NEWLVCOLUMNEX2(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                         std::optional<int> nPos, const Value& nTextColor = {}, const Value& nBackColor = {},
                         const std::shared_ptr<class FONT>& oFont = nullptr);
    // The ready-made bookkeeping columns, captions in the user's language.
    void ADDLVENTRYCOLUMN();
    void ADDLVEDITCOLUMN();
    void ADDLVDELETECOLUMN();
    void ADDLVKONFIRMASICOLUMN();
    void ADDLVPRINTCOLUMN();
    void ADDLVNOCOUNTERCOLUMN(const Value& nWidth = {});
    void ADDLVRECNOCOLUMN();
    void ADDLVNOTALLOWDELETECOLUMN();
    void ADDLVCOLORCOLUMN();
    // Entry, edit and delete stamps and the record number: this engine has
    // no filter that hides deleted records, so the delete stamps always come.
    void ADD3DEFAULTCOLUMN();
    void DELETELVEDITCOLUMN();
    void DELETELVENTRYCOLUMN();
    bool ENABLENUMBERING() const { return enableNumbering_; }
    bool ENABLENUMBERING(bool lOn);
    using LISTVIEW::CHECKBOXES;
    bool CHECKBOXES(bool lOn);
    // The ticked rows while the list view has check boxes.
    int CHECKBOXSELECTED() const;

    // --- Sorting and find -------------------------------------------------------------
    // Sorts by the column (GOINGTOORIGINAL_99999: back to the insertion
    // order); nSortType overrides the click cycle's direction.
    void SORTING(Symbol symColumn, std::optional<int> nSortType = std::nullopt) override;
    void ENABLESORT() {}
    // Image nImage (1-based; 0 none) of the header image list in column nColumn's header.
    void SETHEADERIMAGE(int nColumn, int nImage, bool lImageLeft = false);
    const std::shared_ptr<IMAGELIST>& HEADERIMAGELIST() const { return headerImages_; }
    void HEADERIMAGELIST(std::shared_ptr<IMAGELIST> oImageList);
    int FINDCOLUMNEX(Symbol symColumn) const;
    // The 1-based first row from nStart on that matches; 0 when none (see
    // listviews/store/find_rows.h). With lSelect the row is selected and
    // scrolled into view.
    int FINDVALUEEX(const Value& uValue, const Value& uColumn, bool lSelect, std::optional<bool> lDeselect,
                    bool lExact = false, bool lIgnoreCase = false, int nStart = 1, int nPart = 1, int nPartStart = 1);
    int FINDVALUEEX(const Value& uValue, const Value& uColumn, bool lSelect = true) override {
        return FINDVALUEEX(uValue, uColumn, lSelect, std::nullopt);
    }
    bool FINDVALUE(const Value& uValue, const Value& uColumn, bool lSelect = true,
                   std::optional<bool> lDeselect = std::nullopt, bool lExact = false, bool lIgnoreCase = false,
                   int nStart = 1, int nPart = 1) {
        return FINDVALUEEX(uValue, uColumn, lSelect, lDeselect, lExact, lIgnoreCase, nStart, nPart) > 0;
    }
    Symbol SYMOLDSORTCOLUMN() const { return sort_.lastColumn; }
    int WOLDSORTTYPE() const { return sort_.lastDirection; }
    int WORDER() const { return sort_.order; }
    void WORDER(int order) { sort_.order = order; }

    // --- Events and keys ----------------------------------------------------------------
    LRESULT DISPATCH(EVENT& e) override;
    bool DISPATCHKEYDOWN(EVENT& e);
    virtual bool DISPATCHDELETEITEM(EVENT& e);
    virtual bool DISPATCHDELETEALL(EVENT& e);
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    void MOUSEBUTTONDOUBLECLICK(EVENT& e) override;
    bool ISCLICKONITEM() const;
    void ITEMSTATECHANGED(int nItem, int nState) override;
    bool QueueSelectionReport() override;
    // Ticks or unticks every row (context-menu commands 15152 and 15153).
    void CHECKALL() override { LISTVIEW::CHECKALL(); }
    void UNCHECKALL() override { LISTVIEW::UNCHECKALL(); }
    bool DISABLEIFNOLVI() const { return disableIfNoItems_; }
    void DISABLEIFNOLVI(bool lOn);
    bool DISABLEITEMFOCUS() const override { return disableItemFocus_; }
    void DISABLEITEMFOCUS(bool lOn) { disableItemFocus_ = lOn; }
    bool ENTERTOSELECT() const override { return enterToSelect_; }
    void ENTERTOSELECT(bool lOn) { enterToSelect_ = lOn; }
    void KEYINSERTEDITSETFOCUS(bool lOn) { keyInsertEditSetFocus_ = lOn; }

    // --- Context menu --------------------------------------------------------------------
    // Every menu the list view is given gets the "Additional" submenu of the
    // list view's own commands in its first popup, after a separator.
    using LISTVIEW::CONTEXTMENU;
    void CONTEXTMENU(std::shared_ptr<class MENU> oMenu) override;
    void CONTEXTMENUADDITIONAL();
    void CONTEXTMENUADDITIONALINIT();
    bool LCONTEXTMENUADDITIONAL() const { return additionalBuilt_; }
    const std::shared_ptr<_CONTEXTMENU>& OCONTEXTMENUADDITIONAL() const { return additional_; }
    // One command of the "Additional" submenu (8001 to 8014).
    void LVMENUEVENT(int nItemID) override;
    // Writes the rows into an Excel workbook the user names, then opens it.
    void EXPORT2XLS();

    // --- Look kept in the registry --------------------------------------------------------
    void HyperLabel(HYPERLABEL label) override;
    using LISTVIEW::HyperLabel;
    void SETFROMREGISTRY();
    void USERSETMARKCOLOR();
    void USERSETITEMBACKGROUND();
    void USERSETITEMBACKGROUNDEX(const Value& nColor);
    void USERSETBACKGROUND();
    void USERSETFONT();
    // The answer to one NM_CUSTOMDRAW of the control.
    LRESULT CUSTOMDRAW(NMLVCUSTOMDRAW& draw);
    std::optional<LRESULT> Reflected(const EVENT& notification) override;
    uint32_t DWMARKCOLOR() const { return markColor_; }

    // --- Column layout kept in the registry ------------------------------------------------
    bool SETABLECOLUMN() const { return settableColumns_; }
    void SETABLECOLUMN(bool lOn);
    void LVSETABLECOLUMNSHOW();
    int LVSETABLECOLUMNWIDTH(Symbol symColumn, std::optional<int> nFallback = std::nullopt) const;
    void DISABLECOLUMNCONFIG(bool lOn);
    bool DISABLECOLUMNCONFIG() const { return disableColumnConfig_; }
    void AUTOSIZE() override;

    // --- Exported state ----------------------------------------------------------------------
    bool DATACHANGED = false;
    bool SHOWBOXDELETE = false;
    bool LDOUBLECLICKCHANGEICON = false;
    bool LONMOVINGITEM = false;
    bool LSETFONTFROMREGISTRY = false;

private:
    // A settable column as declared: NEWLVCOLUMNEX's arguments without the position.
    struct SettableColumn {
        Symbol name;
        std::string caption;
        int width;
        Value alignment;
        Value textColor;
        Value backColor;
        std::shared_ptr<class FONT> font;
    };

    void Initialize();
    std::size_t Columns() const { return std::size_t(COLUMNCOUNT()); }
    bool HeaderSortable() const;
    // The column values of an item in column order.
    std::vector<Value> ColumnValues(const LISTVIEWITEM& item) const;
    void ReportTypeMismatches(const char* method, const std::vector<int>& columns);
    void RenumberRows(int from, int to, int shift);
    void ShowStoredTexts();
    // The owner's list view hooks; nullptr when it has none.
    ListViewOwner* Owner() const;
    void ReportSelection(bool enabledChanged);
    void ReportEmptiness();
    void CallButtonHooks(Symbol first, Symbol second);
    void PostOnce(UINT message, bool& pending);
    void DeleteRowByRow();

    std::vector<Value> rows_;
    std::vector<ColumnDefinition> columnDefinitions_;
    std::vector<char> columnTypes_;
    std::vector<Symbol> hiddenColumns_;
    std::vector<SettableColumn> settableDeclarations_;
    std::shared_ptr<IMAGELIST> headerImages_;
    SortMemory sort_;
    int sortArrowColumn_ = 0;
    int lastSelectedItem_ = -1;
    int lastSelectedCount_ = 0;
    bool empty_ = true;
    bool disableIfNoItems_ = false;
    bool disableItemFocus_ = false;
    bool enterToSelect_ = false;
    bool enableNumbering_ = false;
    bool keyInsertEditSetFocus_ = true;
    bool settableColumns_ = false;
    bool disableColumnConfig_ = false;
    bool allowMovingItem_ = true;
    bool mouseButtonDown_ = false;
    bool colorColumns_ = false;
    uint32_t markColor_ = 0;
    bool selectionReportPending_ = false;
    bool emptinessReportPending_ = false;
    bool additionalBuilt_ = false;
    std::shared_ptr<_CONTEXTMENU> additional_;
};

// The shared header image list: ICON_UP (ascending) and ICON_DOWN (descending), 16 x 16.
std::shared_ptr<IMAGELIST> LVHEADERIMAGELIST();
HWND LISTVIEW_GETHEADER(HWND hListView);
HIMAGELIST HEADER_SETIMAGELIST(HWND hHeader, HIMAGELIST hImageList);

}  // namespace brinsolate
