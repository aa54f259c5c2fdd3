// DIALOGWINDOW: a dialog made from a named dialog template of the program's
// resources. Modal use: SHOW shows the dialog and runs EXECMODAL, which
// disables the owner and runs a nested loop bound to the dialog, returning
// once the dialog has gone; the caller then reads RESULT. Modeless use: SHOW
// returns at once.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/resource_id.h"
#include "platform/gui/window.h"

namespace brinsolate {

class DIALOGWINDOW : public WINDOW {
    DECLARE_CLASS(DIALOGWINDOW, WINDOW)
    // The construction protocol of a dialog class: PREINIT, INIT (creates the
    // window), the controls, POSTINIT. The hooks are empty here.
    virtual void PREINIT() {}
    // Creates the dialog, hidden, from the template; FALSE when the template
    // is missing or Windows refuses it.
    bool INIT(const WindowOwner& owner, const RESOURCEID& resource, bool modal);
    virtual void POSTINIT() {}

    // A modal dialog is shown and then runs EXECMODAL.
    void SHOW(int showState = SW_SHOWNORMAL) override;
    // The modal run: disables the owner and runs a loop bound to the dialog
    // until it has gone. A window that only stands in front of work the
    // caller does itself replaces it with nothing, so SHOW returns at once.
    virtual void EXECMODAL();
    // Ends the dialog with a result: RESULT is set and the dialog closes
    // (QUERYCLOSE and CLOSE run as for any close).
    virtual void ENDDIALOG(int nResult = 0);
    // TRUE once the dialog was ended; only the framework's dialog base keeps
    // track of it, a plain dialog never says so.
    virtual bool DIALOGENDED() const { return false; }

    // The window that holds the controls: the dialog itself.
    HWND GETSURFACEHANDLE() const { return SurfaceHandle(); }

    bool ISMODAL() const { return modal_; }
    void MODAL(bool modal) { modal_ = modal; }
    // The dialog's result, kept as a 16-bit signed number.
    int RESULT() const { return result_; }
    int RESULT(int value) { return result_ = static_cast<int16_t>(value); }

    // --- Radio-button groups ------------------------------------------------
    // The RADIOBUTTONGROUP controls on the dialog, in tab order.
    std::vector<CONTROL*> RADIOGROUPS() const;

    // --- What the framework asks of every dialog ------------------------------
    // System-menu items named #CLOSE, #MAXIMIZE or #MINIMIZE; any other
    // symbol names no item. Defined in dialog_system_menu.cpp.
    bool ISSYSMENUENABLE(Symbol symItem) const;
    void ENABLESYSMENU(Symbol symItem);
    void DISABLESYSMENU(Symbol symItem);
    // Moves the focus to the next control in tab order.
    void GOTONEXTCONTROL();
    // Every tree view shows image 5 beside an expanded node and 1 beside a
    // collapsed one; a spinner with MEVENT_SPINNER hears its spins.
    // Defined in dialog_window_additions.cpp.
    void TREEVIEWITEMEXPANDED(TREEVIEWEVENT& e) override;
    void VERTICALSPIN(SPINNEREVENT& e) override;

protected:
    // Creates the dialog from the template with `add` and `remove` applied
    // to its style, as a child of `parent` or owned by the owner window.
    bool CreateFromTemplate(const WindowOwner& owner, const RESOURCEID& resource, DWORD add, DWORD remove, HWND parent);

private:
    bool modal_ = false;
    int16_t result_ = 0;
};

}  // namespace brinsolate
