// _DWCONTROLCLOSE: a dialog that closes only while code allows it; every
// close is refused until ALLOWCLOSE is TRUE: the Close button, Alt+F4, the
// system menu, and ENDDIALOG too. _UNCLOSEDW is its modeless form.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _DWCONTROLCLOSE : public _DIALOGWINDOW {
    DECLARE_CLASS(_DWCONTROLCLOSE, _DIALOGWINDOW)
    bool INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, bool lModal) {
        const bool created = _DIALOGWINDOW::INIT(oOwner, xResourceID, lModal);
        LALLOWCLOSE = false;
        return created;
    }
    bool ALLOWCLOSE(bool lAllow) { return LALLOWCLOSE = lAllow; }
    bool QUERYCLOSE(EVENT& oEvent) override {
        _DIALOGWINDOW::QUERYCLOSE(oEvent);
        return LALLOWCLOSE;
    }

private:
    bool LALLOWCLOSE = false;
};

class _UNCLOSEDW : public _DWCONTROLCLOSE {
    DECLARE_CLASS(_UNCLOSEDW, _DWCONTROLCLOSE)
    bool INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID) {
        return _DWCONTROLCLOSE::INIT(oOwner, xResourceID, false);
    }
};

}  // namespace brinsolate
