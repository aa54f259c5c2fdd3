// _DIALOGWINDOW: the dialog base from which nearly every window of the
// program derives. On top of the platform dialog it gives the system menu
// with "Reset Registry..." and the extra hooks, centring, the owner buttons'
// inactive look while a modal dialog is up, the Esc exit rules, work under
// way that nothing ends, locking all controls, control lookup by name, the
// help key, the first-activation hook, hover tracking, the private
// messages, the control events passed on to the EVENT_ hooks, the menu
// commands, deferred method calls, the status line, the record buttons and
// filling lists from a work area.
//
// Construction: PREINIT, INIT, the subclass's controls, POSTINIT; SHOW; the
// caller reads RESULT after a modal SHOW (1 accepted, 0 closed or cancelled).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/registry/window_registry.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/named_object.h"
#include "platform/runtime/scoped_flag.h"
#include "platform/win32/handles.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/control_events.h"
#include "windows/window_base/mouse_over.h"

namespace brinsolate {

class BITMAP;
class _BITMAPOBJECT;

class _DIALOGWINDOW : public DIALOGWINDOW,
                      public ControlEventHooks,
                      public EscExitRules,
                      public RegistryKeyChain,
                      public ListViewOwner,
                      public GridOwner,
                      public FixedTextOwner,
                      public NamedObject {
    DECLARE_CLASS(_DIALOGWINDOW, DIALOGWINDOW)
    _DIALOGWINDOW();
    ~_DIALOGWINDOW() override;

    // --- Construction and showing --------------------------------------------
    // The busy pointer until SHOW.
    void PREINIT() override;
    // Creates the dialog and prepares the system menu, the small icon and the
    // fields; then the subclass's INITDB hook. FALSE when the platform could
    // not create the dialog.
    bool INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, bool lModal);
    // A subclass opens its tables here, once the dialog exists.
    virtual void INITDB() {}
    // Runs once, after the dialog was first activated (modal) or shown
    // (modeless), never while an error is being reported.
    virtual void DOAFTERACTIVE() {}
    // Fills the control cache; POSTINITED from then on.
    void POSTINIT() override { POSTINIT(Value(), Value()); }
    virtual void POSTINIT(const Value& uArg1, const Value& uArg2);
    // Owner buttons inactive (modal), arrow pointer, centring (DS_CENTER);
    // a modal dialog returns once it is closed.
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    bool SHOWN() const { return LSHOWN; }

    // --- Ending and closing --------------------------------------------------
    // Sets RESULT (16-bit signed), marks the dialog ended and closes it
    // through WM_CLOSE, so QUERYCLOSE may still refuse; a dialog that stays
    // open is not ended.
    void ENDDIALOG(int nResult = 0) override;
    // TRUE once ENDDIALOG ran; an embedded (child) dialog also once its
    // owner has ended.
    bool DIALOGENDED() const override;
    void BUTTONTUTUP() { ENDDIALOG(0); }
    // Esc released in the dialog: ends it with 0 when Esc may end it.
    void ESCEXIT();
    void CLOSE(EVENT& oEvent) override;
    // Gives the owner's push buttons their normal look back.
    void OWNERPBRESTORE();
    // While one lives, the dialog's work is under way (a Save with its
    // request, its boxes and the windows it opens, which let the queue run)
    // and nothing ends the dialog: its Close button, Esc, Alt+F4 and the
    // system menu's Close, a WM_CLOSE sent to it and ENDDIALOG all close
    // through WM_CLOSE, which it refuses meanwhile. The work that made it
    // ends the dialog itself, once the guard is gone.
    class WorkUnderWay {
    public:
        explicit WorkUnderWay(_DIALOGWINDOW& dialog) : flag_(dialog.workUnderWay_) { ++worksUnderWay_; }
        ~WorkUnderWay() { --worksUnderWay_; }

    private:
        ScopedFlag flag_;
    };
    bool IsWorkUnderWay() const { return workUnderWay_; }
    // TRUE while the work of any dialog is under way: the main window does
    // not end meanwhile, or its boxes and receipt would come up after it.
    static bool IsWorkUnderWayAnywhere() { return worksUnderWay_ > 0; }
    bool LALLOWEDESCEXIT() const override { return allowedEscExit_; }
    void LALLOWEDESCEXIT(bool lAllowed) { allowedEscExit_ = lAllowed; }
    // Esc may end the dialog also without a system menu.
    bool LESCEXITDIRECT() const override { return escExitDirect_; }
    void LESCEXITDIRECT(bool lDirect) { escExitDirect_ = lDirect; }

    // --- Controls --------------------------------------------------------------
    // Caches the dialog's controls once; later calls keep the first list.
    void GETALLCONTROLS();
    // The control whose NAMESYM is `symVar`, or nullptr. An empty or
    // non-symbol name shows an error box when `lShowError` (default TRUE).
    CONTROL* GETOBJECT(const Value& symVar, const Value& lShowError = Value());
    // Makes every control with a read-only mode read-only, except those
    // whose control id is in the array `aExceptIDs`; nothing remembers it.
    void BEREADONLYALLCONTROLS(const Value& aExceptIDs = Value());
    // Locks every edit, choice and push button of the dialog and its Close
    // item, with the busy pointer; ITEMENABLE undoes exactly what it changed.
    void ITEMDISABLE();
    void ITEMENABLE();
    Symbol NAMESYM() const override { return SYMNAME; }
    void NAMESYM(Symbol name) { SYMNAME = name; }
    // The dialog's own help display, else its owner's.
    std::shared_ptr<class HELPDISPLAY> HELPDISPLAY() const override;
    using WINDOW::HELPDISPLAY;

    // --- Messages and control events -----------------------------------------
    LRESULT DISPATCH(EVENT& oEvent) override;
    void EDITCHANGE(CONTROLEVENT& oEvent) override;
    // Also the empty-field check: "This field cannot be empty !" and the focus back.
    void EDITFOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    void LISTBOXSELECT(CONTROLEVENT& oEvent) override;
    void MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) override;
    void BUTTONCLICK(CONTROLEVENT& oEvent) override;
    void HORIZONTALSPIN(SPINNEREVENT& oEvent) override;
    void TABSELECT(CONTROLEVENT& oEvent) override;
    void TABSELECTIONCHANGING(CONTROLEVENT& oEvent) override;
    // The pick hooks, ticking all rows, the commands of list views, grids,
    // combo boxes, check boxes, fixed texts and rich edits, and BUTTONHELPCALL.
    void MENUCOMMAND(MENUCOMMANDEVENT& oEvent) override;

    // --- Keys --------------------------------------------------------------------
    // Ctrl+F4: SLELASTLOSTFOCUSVALUE; Ctrl+F5, F9, Home, PgUp, PgDn, End:
    // the pages of OHTTPBROWSER. The key is never used up here.
    bool CHECKKEYEVENT(int nMessage, int64_t nKeyCode, int64_t nLParam) override;
    // Every single-line edit takes back the value it had when it last lost the focus.
    void SLELASTLOSTFOCUSVALUE();
    // FALSE keeps Enter, or Up and Down, from moving between controls.
    bool TRAPENTERKEY() const override { return LTRAPENTERKEY; }
    void TRAPENTERKEY(bool lTrap) { LTRAPENTERKEY = lTrap; }
    bool TRAPCURSORKEY() const override { return LTRAPCURSORKEY; }
    void TRAPCURSORKEY(bool lTrap) { LTRAPCURSORKEY = lTrap; }

    // --- Lists -------------------------------------------------------------------
    // Prepares a list view's context menu on a right click.
    void LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) override;
    // Sorts a framework list view by the clicked column.
    void LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& oEvent) override;
    // Passes a row's tick on to the list view and has it take up its selection.
    void LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& oEvent) override;
    // Refuses changes of disabled rows.
    void LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& oEvent) override;
    // Owner hooks of the framework's list boxes and list views; the base
    // ones do nothing (the list views do not use the answers).
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override {}
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override { return true; }
    bool LVITEMSTATECHECK(uint32_t nControlID, uint32_t nItem, uint16_t wState, Symbol symEvent) override {
        return true;
    }

    // --- Status line ---------------------------------------------------------------
    // Makes the line on first use (one item INFO, hidden); showing it grows
    // the dialog by 18 pixels, hiding it shrinks the dialog back.
    bool STATUSBARSHOW(bool lShow);
    // TRUE once the line exists, shown or hidden.
    bool STATUSBARSHOW() const { return OSTATUSBAR != nullptr; }
    // The INFO item's text, after one blank; nothing without a line.
    void STATUSBARINFOTEXT(const Value& cText);
    class STATUSBAR* STATUSBAR() const {
        return OSTATUSBAR.get();
    }
    // Keeps the status line at the bottom over the full width.
    void RESIZE(EVENT& oEvent) override;

    // --- Deferred calls ----------------------------------------------------------
    // Queues a call of the dialog's method `symMethod` (no arguments) that
    // runs after the current message, through message 0x9009.
    void POSTSENDMETHOD(Symbol symMethod);
    // Runs and forgets the queued call with that number; unknown numbers do nothing.
    void POSTSENDMETHODPROCESS(uint32_t nNumber);

    // --- Tables -----------------------------------------------------------------
    // The record buttons PBGOTOP, PBGOPREVIOUS, PBGONEXT, PBGOBOTTOM of a form
    // that browses work area `uAlias` in order `uOrder`: moves, skipping the
    // records that the dialog's PBMOVERECORDPRE refuses, then REFRESHDATA.
    // With `lNewRecord` Previous goes to the last record, Next and Last do
    // nothing. A call made while one runs does nothing.
    void PBMOVERECORD(Symbol symButton, const Value& uAlias, bool lNewRecord, const Value& uOrder);
    // The form's hooks for the record buttons: whether the current record
    // may be shown (FALSE skips it), and showing it.
    virtual bool PBMOVERECORDPRE() { return true; }
    virtual void REFRESHDATA() {}

    // --- Filling lists through the dialog's GETDATA --------------------------------
    // Adds (`lNew`) or refreshes one row of `oListView` for the current record
    // of `uAlias` and scrolls to it. The row refreshed is `oItem`, else the
    // one whose RECNO column holds the record, else (without a RECNO column)
    // the selected one; without a row GETDATA(NIL, uAlias) runs.
    void LVUPDATE(const Value& uAlias, bool lNew, LISTVIEWITEM* oItem, const Value& uExtra, LISTVIEW* oListView);
    // Has the owning browse dialog refill its list (GETDATA(TRUE)); another
    // owner hears LVUPDATEOWNERBROWSEROWNER when it has it.
    void LVUPDATEOWNERBROWSER();
    // Hands every record of `uAlias` (in `cOrder`, or over `uScopeKey`) to
    // GETDATA, with a running count and a progress bar; a cancel that clears
    // LCONTINUEPROCESS, or ending the dialog, stops it (table_fill.h).
    void LVSHOWALLDATA(const Value& uAlias, const std::string& cOrder, FIXEDTEXT* oInfoText, PROGRESSBAR* oProgressBar,
                       const Value& uScopeKey = Value());

    // Long loops of the dialog go on while TRUE; a cancel button clears it.
    bool LCONTINUEPROCESS = true;
    // Edit changes start the edits' auto-completion while TRUE.
    bool EDITCHANGEEVENT = true;
    // POSTINIT of the base has run to its end.
    bool POSTINITED = false;

protected:
    // Subclasses assign these before SHOW.
    bool LOWNERPBDISABLE = true;            // SHOW gives the owner's push buttons the inactive look
    Symbol SYMCONTEXTCONTROL;               // the control whose context menu was opened last
    std::vector<CONTROL*> AMYCONTROLS;      // cache of GETALLCONTROLS
    PagedGridKeys* OHTTPBROWSER = nullptr;  // the server-paged grid whose page keys the dialog handles

private:
    void CentreOnParent();
    void PostFirstActivation();

    bool LSHOWN = false;
    bool LMODALINIT = false;
    bool LENDED = false;
    bool LCHILDSTYLE = false;
    bool LAFTERACTIVEPOSTED = false;
    bool LMOVINGRECORD = false;
    bool LTRAPENTERKEY = true;
    bool LTRAPCURSORKEY = true;
    MouseOverTracker mouseOver_;
    MandatoryFieldCheck mandatoryFieldCheck_;
    std::vector<CONTROL*> AOWNERPUSHBUTTONS;
    std::vector<CONTROL*> AITEMDISABLED;
    bool LCLOSEITEMDISABLED = false;
    bool allowedEscExit_ = true;
    bool escExitDirect_ = false;
    bool workUnderWay_ = false;
    static inline int worksUnderWay_ = 0;  // the WorkUnderWay guards alive, of every dialog
    uint32_t DWPOSTID = 0;
    std::vector<std::pair<uint32_t, Symbol>> APOSTMETHODS;
    Symbol SYMNAME;
    std::unique_ptr<class STATUSBAR> OSTATUSBAR;

    // --- Bitmap painting (dialog_painting.cpp) ------------------------------------
public:
    // A picture tiled over the client area in place of the dialog's own
    // background; the dialog owns it and deletes it on close.
    void HBACKGROUND(HBITMAP hBitmap) { background_.reset(hBitmap); }
    HBITMAP HBACKGROUND() const { return background_.get(); }
    // For a subclass's paint handling: in one paint cycle, oBitmap centred
    // and the bitmap object at its origin and size (either may be null).
    // Answers 0.
    LRESULT PAINTBITMAP(const class BITMAP* oBitmap, const _BITMAPOBJECT* oBitmapObject);

private:
    LRESULT PaintBackground();
    BitmapHandle background_;
};

}  // namespace brinsolate
