// _BBROWSER: the framework's grid. On top of the grid component it adds
// drag-to-scroll, caption-click sorting with markers, the owner hooks
// (BROWSERGONEXTCELL, BROWSERFOCUSCHANGE, NOTIFYBBROWSER,
// BROWSERCHECKCOLUMNEVENT, each called only when the owner has it), the F3
// column information box, context-menu items by menu number, the in-place
// cell editors and the check-box column.
#pragma once

#include "platform/grid/browser.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _BCHECKCOLUMN;

class _BBROWSER : public BBROWSER, public GridMenuHooks, public TickAllRows {
    DECLARE_CLASS(_BBROWSER, BBROWSER)
    _BBROWSER(WINDOW* owner, int id, POINT point, DIMENSION dimension, DWORD style = WS_BORDER | WS_TABSTOP);
    // Bound to the item `id` of the owner's template (window class BBROWSER::kWindowClass).
    _BBROWSER(WINDOW* owner, int id);
    ~_BBROWSER() override;

    LRESULT DISPATCH(EVENT& e) override;
    // The drag's own message loop, while the left button is held.
    void MYMOUSEMOVE();
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    Value NOTIFY(int code, const Value& description = {}) override;
    Value RESIZEROW(const Value& row, const Value& height, const Value& option = {}) override;
    // The open columns' names and widths in an information box.
    void BROWSERINFOCOLUMN();
    // Adds an item to context menu `number` (1 to 5; NIL the control's own),
    // making an empty one first when there is none.
    void MENUCONTEXTADD(bool lSeparator, int nItemID, const HYPERLABEL& label, const Value& number = {});
    void MENUCONTEXTDELETE(int nItemID, const Value& number = {});
    bool APPEND() override;
    void SELECTCELL(const Value& column);
    void NEWCOLUMNAUTONO(int nPosition, int nWidth);
    // The grid's own next-cell move, for message 0x805B when the owner has
    // no BROWSERGONEXTCELL; subclasses supply it.
    virtual void BROWSERGONEXTCELL() {}
    void MENUEVENT(int nItemID) override;

    // --- Caption-click sorting ------------------------------------------------------
    void ENABLESORTMAKER();
    bool CAPTIONCLICK(BDATACOLUMN* column) override;
    void RESETSORT();
    void RETURNORIGINALSORTING();
    void RETURNORIGINALSORTINGEX();

    // --- In-place cell editors ------------------------------------------------------
    std::unique_ptr<CONTROL> EDITCREATE(int openColumn, int row, int option, Symbol editClass, const Value& style,
                                        const Value& extra) override;
    LRESULT EDITEVENTHANDLER(EVENT& e) override;

    // --- Check-box column ----------------------------------------------------------
    bool SETCHECKBOXES(bool lOn, int nPosition, const Value& oForeground = {}, const Value& oBackground = {});
    bool CHECKBOXES() const { return LCHECKBOXES; }
    bool CELLCLICK() override;
    int BROWSERCHECKCOLUMN();
    void CHECKALL() override;
    void UNCHECKALL() override;
    Array CHECKBOXESSELECTEDRECORD() const;
    uint32_t CHECKBOXESSELECTEDCOUNT() const;
    // Tells the owner that a tick of the check-box column changed.
    void CHECKCOLUMNSTATE();
    const std::shared_ptr<_BCHECKCOLUMN>& CheckColumn() const { return OCHECKCOLUMN; }

protected:
    // Caption clicks on, and every column bound to a field a caption of its
    // text and a Marlett marker slot, 20 pixels wider.
    void MakeSortCaptions();
    bool IsBound(const BDATACOLUMN& column) const;
    void SetMarker(BDATACOLUMN& column, const std::string& marker);

private:
    bool LDRAGGING = false;
    int32_t IDRAGX = 0;
    int32_t IDRAGY = 0;
    bool LROWRESIZING = false;
    bool LSORTMAKER = false;
    std::shared_ptr<_BCHECKCOLUMN> OCHECKCOLUMN;
    bool LCHECKBOXES = false;
    uint32_t DWORIGINALORDER = 0;
    bool inDragLoop_ = false;

    void AddInfoKey();
    GridOwner* Owner() const;

    std::shared_ptr<class MENU> ContextMenuAt(const Value& number, bool make);
    void ToggleCurrent();
};

// The check-box column: every change is reported to the grid.
class _BCHECKCOLUMN : public BCHECKCOLUMN {
    DECLARE_CLASS(_BCHECKCOLUMN, BCHECKCOLUMN)
    using BCHECKCOLUMN::BCHECKCOLUMN;
    bool CHECK() override;
    bool UNCHECK() override;
    bool CHECKALL() override;
    bool UNCHECKALL() override;

private:
    bool Reported(bool result);
};

}  // namespace brinsolate
