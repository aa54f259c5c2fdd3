// The data-bound list and combo boxes: a subclass fills the control itself
// (FILLITEMS) and opens its data window on plain F12 (SHOWDATA); the
// framework calls both when the control is shown or named, or its none
// entry is switched.
#pragma once

#include "core/system/key_state.h"
#include "platform/gui/control.h"

namespace brinsolate {

// WM_USER's wParam with which a combo box's edit field passes plain F12 on.
inline constexpr WPARAM kEditFieldDataWindowKey = 123;

template <class Base>
class DataBoundChoice : public Base {
public:
    using Base::Base;

    // --- Hooks of the subclass ---------------------------------------------------
    virtual void FILLITEMS() {}
    virtual void SHOWDATA() {}
    virtual void CHECKNAMESYM() {}

    // Whether the subclass's fill puts the none entry first; switching refills.
    bool PUTNONE() const { return putNone_; }
    void PUTNONE(bool lPutNone) {
        putNone_ = lPutNone;
        if (this->ISVISIBLE()) FILLITEMS();
    }
    void REFRESH() {
        if (!this->ISVISIBLE()) return;
        CHECKNAMESYM();
        FILLITEMS();
    }
    // Hides CONTROL's: shows, then refills.
    void SHOW() {
        Base::SHOW();
        REFRESH();
    }
    void HyperLabel(HYPERLABEL oHyperLabel) override {
        Base::HyperLabel(std::move(oHyperLabel));
        REFRESH();
    }
    using Base::VALUE;
    Value VALUE() const override { return this->ISVISIBLE() ? Base::VALUE() : Value(0); }

    LRESULT DISPATCH(EVENT& oEvent) override {
        const bool plainF12 = oEvent.MESSAGE() == WM_KEYDOWN && oEvent.WPARAM() == VK_F12 && ISKEYPUREPRESS();
        const bool fromEditField = oEvent.MESSAGE() == WM_USER && oEvent.WPARAM() == kEditFieldDataWindowKey;
        if (!this->READONLY() && this->ISVISIBLE() && (plainF12 || fromEditField)) SHOWDATA();
        return Base::DISPATCH(oEvent);
    }

private:
    bool putNone_ = false;
};

}  // namespace brinsolate
