/*
 * Turns a static text into a clickable link: the constructor adds SS_NOTIFY to the window so it
 * gets mouse input, and DISPATCH shows the hand pointer and on a left-button release asks the
 * shell to open LINK, or the caption when LINK is empty.
 */
#include "platform/gui/edits/hyperlink.h"

#include "platform/runtime/services.h"

namespace brinsolate {

HYPERLINK::HYPERLINK(WINDOW* owner, int id) : FIXEDTEXT(owner, id) {
    const LONG_PTR style = ::GetWindowLongPtrA(HANDLE(), GWL_STYLE);
    ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, style | SS_NOTIFY);
}

LRESULT HYPERLINK::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_SETCURSOR: ::SetCursor(::LoadCursorA(nullptr, IDC_HAND)); return TRUE;
        case WM_LBUTTONUP: {
            ShellOpenRequest open;
            open.owner = OWNER() ? reinterpret_cast<uintptr_t>(OWNER()->HANDLE()) : 0;
            open.verb = "Open";
            open.file = LINK.empty() ? CAPTION() : LINK;
            open.showCommand = SW_SHOWNORMAL;
            Services().ShellOpen(open);
            break;
        }
        default: break;
    }
    return FIXEDTEXT::DISPATCH(e);
}

DEFINE_CLASS(HYPERLINK)

}  // namespace brinsolate
