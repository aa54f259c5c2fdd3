// _DWEDIT: the record-edit dialog base. Its creator says whether it edits a
// new record; POSTINIT keeps that and lets the subclass fill its fields
// (BUTTONRESET). _DWEDITEX is the same dialog under a class name of its own.
#pragma once

#include <cstdint>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _DWEDIT : public _DIALOGWINDOW {
    DECLARE_CLASS(_DWEDIT, _DIALOGWINDOW)
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& lNewData) override {
        _DIALOGWINDOW::POSTINIT(oOwner, lNewData);
        LNEWDATA = lNewData.AsLogic();
        BUTTONRESET();
    }
    // Fills the fields for the record (a new one or the edited one); a
    // subclass with a Reset button lists it among its methods as well.
    virtual void BUTTONRESET() {}
    // TRUE when the dialog edits a record that is not in the table yet.
    bool NEWDATA() const { return LNEWDATA; }
    // The record number of the edited record; subclasses keep it.
    int32_t EDITRECNO() const { return LIEDITRECNO; }

protected:
    int32_t LIEDITRECNO = 0;

private:
    bool LNEWDATA = false;
};

class _DWEDITEX : public _DWEDIT {
    DECLARE_CLASS(_DWEDITEX, _DWEDIT)
};

}  // namespace brinsolate
