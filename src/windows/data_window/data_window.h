// _DATAWINDOW: the base of the program's data windows (the main windows,
// the data-window browse dialogs). A modeless twin of the dialog base: the
// same system menu, help key, mouse enter and leave, check-box message, key
// properties, control-event hooks, menu commands and list filling, but it
// ends through ENDWINDOW, and a window made without an owner carries a
// status bar with the date and time.
//
// Construction: INIT, then the subclass's controls; SHOW returns at once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/data_window.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/form_surface.h"
#include "windows/window_base/control_events.h"
#include "windows/window_base/mouse_over.h"

namespace brinsolate {

class STATUSBAR;

class _DATAWINDOW : public DATAWINDOW,
                    public ControlEventHooks,
                    public EscExitRules,
                    public ListViewOwner,
                    public GridOwner,
                    public FixedTextOwner {
    DECLARE_CLASS(_DATAWINDOW, DATAWINDOW)
    // Creates the window around the form (a child of the owner's surface
    // when given a control id), prepares its system menu and small icon, and
    // gives a window without owner its status bar. FALSE when the platform
    // could not create it.
    bool INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, int nCtlID = 0);

    // --- Showing -------------------------------------------------------------
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    bool SHOWN() const { return shown_; }
    // Brings the window to the front (shown first when it has an owner window).
    void SHOWFORCE();

    // --- Ending and closing --------------------------------------------------
    // Marks the window ended, then asks it to close (QUERYCLOSE may refuse).
    // Answers TRUE when it closed.
    bool ENDWINDOW();
    // TRUE once ENDWINDOW or CLOSE ran, also when the close was refused.
    bool WINDOWENDED() const { return ended_; }
    // The close button, and Esc in the form.
    bool BUTTONTUTUP() { return ENDWINDOW(); }
    void CLOSE(EVENT& oEvent) override;
    // A subclass lets go of the objects it refers to as it closes.
    virtual void CLEAROBJECTREFERENCE() {}
    // Esc may close the window (or, for an embedded window, its owner).
    bool LALLOWEDESCEXIT() const override { return allowedEscExit_; }
    void LALLOWEDESCEXIT(bool lAllowed) { allowedEscExit_ = lAllowed; }
    // Esc closes this window itself even without a system menu.
    bool LESCEXITDIRECT() const override { return escExitDirect_; }
    void LESCEXITDIRECT(bool lDirect) { escExitDirect_ = lDirect; }

    // --- Keys ------------------------------------------------------------------
    // FALSE keeps the loop from turning Enter (or Up and Down) in the form
    // into moves between controls.
    bool TRAPENTERKEY() const override { return trapEnterKey_; }
    void TRAPENTERKEY(bool lTrap) { trapEnterKey_ = lTrap; }
    bool TRAPCURSORKEY() const override { return trapCursorKey_; }
    void TRAPCURSORKEY(bool lTrap) { trapCursorKey_ = lTrap; }

    // --- Status bar --------------------------------------------------------------
    // The bar of a window made without owner, else nullptr.
    class STATUSBAR* STATUSBAR() const {
        return statusBar_;
    }
    // The INFO item's text, unchanged.
    void SHOWINFO(const std::string& cText);
    // The INFO item's text after one blank.
    void STATUSBARINFOTEXT(const std::string& cText);

    // --- Default owner hooks of the framework's list views and list boxes -------
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override { return true; }
    bool LVITEMSTATECHECK(uint32_t nControlID, uint32_t nItem, uint16_t wState, Symbol symColumn) override {
        return true;
    }
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override {}

    // --- Messages and control events -----------------------------------------------
    LRESULT DISPATCH(EVENT& oEvent) override;
    void EDITCHANGE(CONTROLEVENT& oEvent) override;
    // Also the empty-field check: "This field cannot be empty !" and the focus back.
    void EDITFOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    void LISTBOXSELECT(CONTROLEVENT& oEvent) override;
    void MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) override;
    // A hidden push button's click (its shortcut) does nothing.
    void BUTTONCLICK(CONTROLEVENT& oEvent) override;
    void TABSELECT(CONTROLEVENT& oEvent) override;
    void TABSELECTIONCHANGING(CONTROLEVENT& oEvent) override;
    void LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& oEvent) override;
    void LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) override;
    void LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& oEvent) override;
    // Refuses to select, focus or tick a disabled row.
    void LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& oEvent) override;
    void MENUCOMMAND(MENUCOMMANDEVENT& oEvent) override;

    // --- Filling a list through the window's GETDATA ---------------------------------
    // Hands every record of `uAlias` (in `cOrder`, or over `uScopeKey`) to
    // GETDATA, with a running count and a progress bar; a cancel that clears
    // LCONTINUEPROCESS, or ending the window, stops it (table_fill.h).
    void LVSHOWALLDATA(const Value& uAlias, const std::string& cOrder, FIXEDTEXT* oInfoText, PROGRESSBAR* oProgressBar,
                       const Value& uScopeKey = Value());

    // For subclasses: a server-paged grid and a list view filled from the server.
    ObjectRef OHTTPBROWSER;
    ObjectRef OHTTPLISTVIEW;
    // Long fills of the window go on while TRUE; a cancel button clears it.
    bool LCONTINUEPROCESS = true;

protected:
    Symbol SYMCONTEXTCONTROL;  // the list view whose context menu was opened last

private:
    void MakeStatusBar();

    MouseOverTracker mouseOver_;
    MandatoryFieldCheck mandatoryFieldCheck_;
    class STATUSBAR* statusBar_ = nullptr;
    bool ended_ = false;
    bool shown_ = false;
    bool trapEnterKey_ = true;
    bool trapCursorKey_ = true;
    bool allowedEscExit_ = true;
    bool escExitDirect_ = false;
};

}  // namespace brinsolate
