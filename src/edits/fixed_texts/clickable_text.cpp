/*
 * Implements the push-button text on top of the hover text. Construction stores the current
 * colours as the standard ones. DISPATCH sets the focus on a press, calls the owner's click on
 * release and forwards Alt keys to the owner. Each message then goes on to FIXEDTEXTSPECIAL,
 * except a release after which the window no longer exists.
 */
#include "edits/fixed_texts/clickable_text.h"

#include "edits/fixed_texts/owner_click.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

FIXEDTEXTPB::FIXEDTEXTPB(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXTSPECIAL(oOwner, xID, kStyle, kExStyle) {
    KeepColoursAsNormal();
}

FIXEDTEXTPB::FIXEDTEXTPB(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                         DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXTSPECIAL(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    KeepColoursAsNormal();
}

void FIXEDTEXTPB::KeepColoursAsNormal() {
    STDTEXTCOLOR(TEXTCOLOR());
    STDBACKGROUND(BACKGROUND());
}

LRESULT FIXEDTEXTPB::DISPATCH(EVENT& oEvent) {
    // The handle is taken before the click so it can still be tested after the owner's method has
    // run.
    HWND handle = HANDLE();
    switch (oEvent.MESSAGE()) {
        case WM_LBUTTONDOWN: ::SetFocus(handle); break;
        case WM_LBUTTONUP:
            ClickOwnerLikeAButton(*this, SYMMETHOD);
            // The window's method may have closed the window, and this text with it.
            if (!::IsWindow(handle)) return 0;
            break;
        case WM_SYSKEYDOWN:
            // An owner that is not a FixedTextOwner gets no shortcut; the key still goes on to the
            // base class.
            if (auto* owner = dynamic_cast<FixedTextOwner*>(OWNER())) owner->FIXEDTSHORTCUT(int(oEvent.WPARAM()));
            break;
    }
    return FIXEDTEXTSPECIAL::DISPATCH(oEvent);
}

DEFINE_CLASS(FIXEDTEXTPB)

}  // namespace brinsolate
