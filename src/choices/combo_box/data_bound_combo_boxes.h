// The data-bound combo boxes, bases for combo boxes that fill themselves
// from data: _COMBOBOXEDIT also refills when shown or named and opens its
// data window on plain F12; _COMBOBOXLISTDB only fills.
#pragma once

#include "choices/choice_basics/data_bound_choice.h"
#include "choices/combo_box/framework_combo_box.h"

namespace brinsolate {

class _COMBOBOXEDIT : public DataBoundChoice<_COMBOBOX> {
    DECLARE_CLASS(_COMBOBOXEDIT, _COMBOBOX)
    using DataBoundChoice<_COMBOBOX>::DataBoundChoice;
};

class _COMBOBOXLISTDB : public _COMBOBOX {
    DECLARE_CLASS(_COMBOBOXLISTDB, _COMBOBOX)
    using _COMBOBOX::_COMBOBOX;

    virtual void FILLITEMS() {}
    bool PUTNONE() const { return putNone_; }
    void PUTNONE(bool lPutNone);
    using _COMBOBOX::VALUE;
    // 0 while hidden.
    Value VALUE() const override { return ISVISIBLE() ? _COMBOBOX::VALUE() : Value(0); }

private:
    bool putNone_ = false;
};

}  // namespace brinsolate
