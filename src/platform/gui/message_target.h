// The base of every object bound to a window handle (windows, dialogs and
// controls). The object's DISPATCH sees each message first: the handle's
// window procedure is replaced by one that calls it, and DEFAULT hands a
// message on to the procedure that was there before. The binding ends by
// itself when the window is destroyed, or when the object goes first.
#pragma once

#include "platform/gui/event.h"
#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class MessageTarget : public VOBJECT {
public:
    MessageTarget() = default;
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;
    virtual ~MessageTarget();

    HWND HANDLE() const { return handle_; }

    // The object's message handler; answers the message result. Overrides
    // end with the base class's DISPATCH for what they do not take.
    virtual LRESULT DISPATCH(EVENT& e) { return DEFAULT(e); }
    // The window's own handling of the message (its class procedure, or the
    // dialog manager for a dialog; an MDI frame's DefFrameProc).
    virtual LRESULT DEFAULT(const EVENT& e);

protected:
    // Binds the object to `handle` and routes its messages through DISPATCH.
    void Attach(HWND handle);
    // Called once the window is gone (WM_NCDESTROY) or on Detach; HANDLE is
    // still set while it runs.
    virtual void Detached() {}
    // Gives the window its own procedure back without destroying it.
    void Detach();

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    HWND handle_ = nullptr;
    WNDPROC previous_ = nullptr;
};

}  // namespace brinsolate
