// POINTER: a mouse pointer. The system switches between the busy pointer
// (code 5) and the arrow (code 6); Windows' own cursors are shared and need
// no freeing.
#pragma once

#include "platform/runtime/object.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

class POINTER : public VOBJECT {
    DECLARE_CLASS(POINTER, VOBJECT)
    static constexpr int kBusy = 5;  // the hourglass
    static constexpr int kArrow = 6;

    // One of the codes above; any other code gives the arrow.
    explicit POINTER(int code) : cursor_(::LoadCursorA(nullptr, code == kBusy ? IDC_WAIT : IDC_ARROW)) {}

    HCURSOR HANDLE() const { return cursor_; }

private:
    HCURSOR cursor_;
};

}  // namespace brinsolate
