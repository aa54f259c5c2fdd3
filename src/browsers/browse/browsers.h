// The browse-and-pick dialog on its three bases: a modal or modeless
// dialog (_DWBROWSER), a data window (_DWDATABROWSER) and the combo edit's
// pop-up choice (_DWBROWSERPILIH); one body (browse_body.h), three classes.
// _DWBROWSERE is a _DWBROWSER that edits one record.
#pragma once

#include "browsers/browse/browse_body.h"
#include "edits/combo_edit/choice_window.h"

namespace brinsolate {

class _DWBROWSER : public BrowseBody<_DIALOGWINDOW> {
    DECLARE_CLASS(_DWBROWSER, _DIALOGWINDOW)
    // Out of line, so that a derived dialog links this class's late-bound
    // names (its buttons reach BUTTONKOREKSI and the rest through them).
    _DWBROWSER();
    using BrowseBody::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override { BrowseBody::POSTINIT(oOwner, uExtra); }
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override {
        return BrowseBody::LVITEMCHECK(nControlID, nItem);
    }
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override {
        BrowseBody::LISTBOXMOUSEBUTTONDOWN(oListBox, nMessage);
    }
};

class _DWDATABROWSER : public BrowseBody<_DATAWINDOW> {
    DECLARE_CLASS(_DWDATABROWSER, _DATAWINDOW)
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override {
        BrowseBody::LISTBOXMOUSEBUTTONDOWN(oListBox, nMessage);
    }
};

// Closes on Cancel and on losing the activation unless LWINCARI, as its base does.
class _DWBROWSERPILIH : public BrowseBody<_BCOMBOEDITCHOICE> {
    DECLARE_CLASS(_DWBROWSERPILIH, _BCOMBOEDITCHOICE)
    // The combo edit the pop-up belongs to and its template; the third
    // argument is the base's and ignored.
    bool INIT(CONTROL* oOwner, const RESOURCEID& xResourceID, const Value& = Value()) {
        return BrowseBody::INIT(oOwner, xResourceID);
    }
    using BrowseBody::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override { BrowseBody::POSTINIT(oOwner, uExtra); }
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override {
        return BrowseBody::LVITEMCHECK(nControlID, nItem);
    }
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override {
        BrowseBody::LISTBOXMOUSEBUTTONDOWN(oListBox, nMessage);
    }
};

class _DWBROWSERE : public _DWBROWSER {
    DECLARE_CLASS(_DWBROWSERE, _DWBROWSER)
    // lNewData: TRUE for a new record, FALSE for an edit; then BUTTONRESET.
    using _DWBROWSER::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& lNewData) override;
    // Fills the fields for the record; a derived dialog with a Reset button
    // lists it among its methods as well.
    virtual void BUTTONRESET() {}
    bool NEWDATA() const { return newData_; }
    long EDITRECNO() const { return editRecNo_; }

protected:
    bool newData_ = false;
    long editRecNo_ = 0;  // a derived dialog sets it
};

}  // namespace brinsolate
