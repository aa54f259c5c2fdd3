/*
 * Subclasses windows so that an object's DISPATCH sees their messages first. A process-wide map
 * from HWND to target is what the shared Procedure consults. Attach binds the target and swaps in
 * Procedure, and Detach undoes both. Procedure detaches its own target on WM_NCDESTROY.
 */
#include "platform/gui/message_target.h"

#include "platform/gui/handle_registry.h"

namespace brinsolate {
namespace {

gui_detail::HandleMap<HWND, MessageTarget>& Targets() {
    static gui_detail::HandleMap<HWND, MessageTarget> map;
    return map;
}

}  // namespace

MessageTarget::~MessageTarget() { Detach(); }

void MessageTarget::Attach(HWND handle) {
    // Rebinding first drops any earlier binding, so one object serves one window at a time.
    Detach();
    handle_ = handle;
    Targets().Bind(handle, this);
    previous_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageTarget::Procedure)));
}

void MessageTarget::Detach() {
    if (!handle_) return;
    Detached();
    // Only put the old procedure back while ours is still in place; a later
    // subclasser would otherwise lose its own.
    if (::IsWindow(handle_) &&
        ::GetWindowLongPtrA(handle_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&MessageTarget::Procedure))
        ::SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    Targets().Unbind(handle_);
    handle_ = nullptr;
}

LRESULT MessageTarget::DEFAULT(const EVENT& e) {
    return ::CallWindowProcA(previous_, e.Handle(), e.MESSAGE(), e.WPARAM(), e.LPARAM());
}

LRESULT CALLBACK MessageTarget::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageTarget* target = Targets().Find(handle);
    // Messages for a window with no bound target get the plain default procedure.
    if (!target) return ::DefWindowProcA(handle, message, wParam, lParam);
    EVENT e(handle, message, wParam, lParam);
    const LRESULT result = target->DISPATCH(e);
    // This runs after DISPATCH, so the handler still sees WM_NCDESTROY while its handle is set.
    if (message == WM_NCDESTROY && target->handle_ == handle) target->Detach();
    return result;
}

}  // namespace brinsolate
