// The inner windows of a data window. Their class names keep the leading
// "__" the system compares against; the C++ names end in "_" instead, as
// names with "__" are reserved in C++.
#pragma once

#include "platform/gui/data_window.h"

namespace brinsolate {

class DATAWINDOW;

// A class with a system name that is not a C++ name: DECLARE_CLASS spelled
// out with the name given as text.
#define BRI_DECLARE_CLASS_NAMED(CLASS, NAME, BASE)                                                           \
public:                                                                                                      \
    static constexpr const char* kClassName = NAME;                                                          \
    using ClassBase = BASE;                                                                                  \
    const ::brinsolate::ClassInfo& Class() const override { return ::brinsolate::ClassInfoOf<CLASS>(); }

// The key questions the loop asks of a form frame or surface, passed on to
// its OWNER (surface -> frame -> data window). A data window that does not
// say otherwise lets the loop convert Enter and the cursor keys.
template <class Base>
class PassesKeysToOwner : public Base {
public:
    Value CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) {
        return SendToOwner("CHECKKEYEVENT"_sym, {Value(nMessage), Value(nWParam), Value(nLParam)});
    }
    void CHECKBARCODE() { SendToOwner("CHECKBARCODE"_sym); }
    bool TRAPENTERKEY() const { return OwnerLogic("TRAPENTERKEY"_sym, true); }
    bool TRAPCURSORKEY() const { return OwnerLogic("TRAPCURSORKEY"_sym, true); }

protected:
    Value SendToOwner(Symbol name, const Args& args = {}) const {
        WINDOW* owner = this->OWNER();
        return owner && owner->IsMethod(name) ? owner->Send(name, args) : Value();
    }
    bool OwnerLogic(Symbol name, bool absent) const {
        WINDOW* owner = this->OWNER();
        return owner && owner->IsAccess(name) ? owner->Access(name).AsLogic() : absent;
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
    void ESCEXIT() { SendToOwner("ESCEXIT"_sym); }

protected:
    WINDOW* ControlEventTarget() override { return dataWindow_; }

private:
    DATAWINDOW* dataWindow_ = nullptr;
};

DECLARE_METHODS(FORMFRAME_, CHECKKEYEVENT, CHECKBARCODE, ESCEXIT)
DECLARE_ACCESSES(FORMFRAME_, TRAPENTERKEY, TRAPCURSORKEY)
DECLARE_METHODS(FORMDIALOGWINDOW_, CHECKKEYEVENT, CHECKBARCODE, ESCEXIT)
DECLARE_ACCESSES(FORMDIALOGWINDOW_, TRAPENTERKEY, TRAPCURSORKEY)

}  // namespace brinsolate
