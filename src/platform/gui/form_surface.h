// The inner windows of a data window. Their class names keep the leading
// "__" the system compares against; the C++ names end in "_" instead, as
// names with "__" are reserved in C++.
#pragma once

#include "platform/gui/data_window.h"

namespace brinsolate {

class DATAWINDOW;

// The Esc rules of a framework window (the dialog and data-window bases):
// whether Esc may close it, and whether it closes itself also when it has
// no system menu. Esc never closes a window without them.
class EscExitRules {
public:
    virtual ~EscExitRules() = default;
    virtual bool LALLOWEDESCEXIT() const = 0;
    virtual bool LESCEXITDIRECT() const = 0;
};

// The key questions the loop asks of a form frame or surface, passed on to
// its OWNER (surface -> frame -> data window).
template <class Base>
class PassesKeysToOwner : public Base {
public:
    bool CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) override {
        WINDOW* owner = this->OWNER();
        return owner && owner->CHECKKEYEVENT(nMessage, nWParam, nLParam);
    }
    void CHECKBARCODE() override {
        if (WINDOW* owner = this->OWNER()) owner->CHECKBARCODE();
    }
    bool TRAPENTERKEY() const override {
        WINDOW* owner = this->OWNER();
        return !owner || owner->TRAPENTERKEY();
    }
    bool TRAPCURSORKEY() const override {
        WINDOW* owner = this->OWNER();
        return !owner || owner->TRAPCURSORKEY();
    }
};

// The child window between a data window and its form surface. Its OWNER is
// the data window.
class FORMFRAME_ : public PassesKeysToOwner<WINDOW> {
    BRI_DECLARE_CLASS_NAMED(FORMFRAME_, "__FORMFRAME", WINDOW)
    bool INIT(DATAWINDOW& dataWindow);
    // Esc in the data window: it closes through its BUTTONTUTUP when it has a
    // system menu (or LESCEXITDIRECT), else its owner does; either only
    // while that window's LALLOWEDESCEXIT is TRUE.
    void ESCEXIT();
};

// The modeless child dialog that holds a data window's controls. Its OWNER
// is the form frame; its controls' notifications go to the data window.
class FORMDIALOGWINDOW_ : public PassesKeysToOwner<DIALOGWINDOW> {
    BRI_DECLARE_CLASS_NAMED(FORMDIALOGWINDOW_, "__FORMDIALOGWINDOW", DIALOGWINDOW)
    bool INIT(FORMFRAME_& frame, DATAWINDOW& dataWindow, const RESOURCEID& resource);
    void ESCEXIT() {
        if (frame_) frame_->ESCEXIT();
    }

protected:
    WINDOW* ControlEventTarget() override { return dataWindow_; }

private:
    FORMFRAME_* frame_ = nullptr;
    DATAWINDOW* dataWindow_ = nullptr;
};

}  // namespace brinsolate
