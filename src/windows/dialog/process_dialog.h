// _DWPROCESS: a dialog that runs a cancellable process. LCONTINUEPROCESS is
// FALSE until code starts the process; the cancel button (BUTTONBATAL) and
// every close clear it again, so the process stops at its next test.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _DWPROCESS : public _DIALOGWINDOW {
    DECLARE_CLASS(_DWPROCESS, _DIALOGWINDOW)
    bool INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, bool lModal) {
        const bool created = _DIALOGWINDOW::INIT(oOwner, xResourceID, lModal);
        LCONTINUEPROCESS = false;
        return created;
    }
    // The cancel button: the dialog stays open.
    void BUTTONBATAL() { LCONTINUEPROCESS = false; }
    bool QUERYCLOSE(EVENT&) override {
        LCONTINUEPROCESS = false;
        return true;
    }
};

}  // namespace brinsolate
