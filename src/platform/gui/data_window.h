// DATAWINDOW: a modeless window whose controls sit on a form surface built
// from a dialog template. The data window holds a form frame
// (__FORMFRAME), the frame holds the surface (__FORMDIALOGWINDOW); the
// surface's controls report to the data window, and key questions asked of
// the surface travel surface -> frame -> data window.
#pragma once

#include <memory>

#include "platform/gui/dialog_window.h"

namespace brinsolate {

class FORMFRAME_;
class FORMDIALOGWINDOW_;

class DATAWINDOW : public WINDOW {
    DECLARE_CLASS(DATAWINDOW, WINDOW)
    DATAWINDOW();
    ~DATAWINDOW() override;

    // Creates the window around the form `resource`: top-level, owned by the
    // owner window, or, with a control id, a child inside the owner's
    // surface. FALSE when the template is missing or Windows refuses.
    bool INIT(const WindowOwner& owner, const RESOURCEID& resource, int nCtlID = 0);

    HWND SurfaceHandle() const override;
    HWND GETSURFACEHANDLE() const { return SurfaceHandle(); }
    FORMDIALOGWINDOW_* Surface() const { return surface_.get(); }

    // The key hook the loop calls through the surface: plain Insert calls
    // the window's BUTTONTAMBAH, else its BROWSERTAMBAH, and counts as used.
    bool CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) override;

    // Besides the layout: the focus kept over a deactivation (Windows'
    // dialog rule, which a plain window lacks: a box or dialog over the
    // window closes and the control that had the focus has it again). A
    // focus given to the window itself stands: it is not passed on.
    LRESULT DISPATCH(EVENT& e) override;

    // --- Status bar -----------------------------------------------------------
    // The window's own status bar at the bottom of the form frame, made on
    // the first ENABLESTATUSBAR(TRUE) and hidden again by FALSE. Both are
    // defined with the status bar class in the controls library.
    void ENABLESTATUSBAR(bool enable);
    class STATUSBAR* STATUSBAR() const;

private:
    // Fits the frame and the status bar to the client area.
    void LayOutClient();
    // Keeps where the focus is, when it is the window's or one of its
    // controls'.
    void RememberFocus();
    // On activation: the focus goes back where it was kept (else to the
    // form's first control), unless a control was focused meanwhile.
    void RestoreFocus();
    HWND focused_ = nullptr;
    std::unique_ptr<FORMFRAME_> frame_;
    std::unique_ptr<FORMDIALOGWINDOW_> surface_;
    std::unique_ptr<CONTROL> statusBar_;
};

}  // namespace brinsolate
