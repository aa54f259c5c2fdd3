/*
 * Implements the hyperlink text. The constructors set blue through FIXEDTEXTSPECIAL's TEXTCOLOR,
 * so blue is also the normal colour. DISPATCH hands a left click to the runtime's shell-open
 * service before normal handling goes on.
 */
#include "edits/fixed_texts/hyperlink_text.h"

#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

constexpr int kPlatformBlue = 5;  // COLOR's code for blue

}  // namespace

FIXEDTEXTHYPERLINK::FIXEDTEXTHYPERLINK(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXTSPECIAL(oOwner, xID, kStyle, kExStyle) {
    MakeBlue();
}

FIXEDTEXTHYPERLINK::FIXEDTEXTHYPERLINK(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                       const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXTSPECIAL(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    MakeBlue();
}

// Also the normal colour the text returns to when the mouse leaves.
void FIXEDTEXTHYPERLINK::MakeBlue() { TEXTCOLOR(COLOR(kPlatformBlue)); }

LRESULT FIXEDTEXTHYPERLINK::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_LBUTTONDOWN) {
        ShellOpenRequest open;
        // The owner window's handle as an integer, or 0 when there is no owner.
        open.owner = OWNER() ? reinterpret_cast<uintptr_t>(OWNER()->HANDLE()) : 0;
        open.verb = "Open";
        open.file = LINK.empty() ? CAPTION() : LINK;
        open.showCommand = SW_SHOWNORMAL;
        Services().ShellOpen(open);
    }
    // The click is still passed on, so hover and the base handling keep working.
    return FIXEDTEXTSPECIAL::DISPATCH(oEvent);
}

DEFINE_CLASS(FIXEDTEXTHYPERLINK)

}  // namespace brinsolate
