/*
 * Gives EDIT its selection and style handling over Win32 edit messages and turns two kinds of
 * input into the control's own hooks. Focus notifications reflected from the parent become
 * FOCUSCHANGE, and mouse button releases become MOUSEBUTTONUP after the normal handling.
 */
#include "platform/gui/edits/edit.h"

namespace brinsolate {

SELECTION EDIT::SELECTION() const {
    DWORD start = 0;
    DWORD finish = 0;
    ::SendMessageA(HANDLE(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&finish));
    return {int(start), int(finish)};
}

void EDIT::SELECTION(const class SELECTION& selection) {
    ::SendMessageA(HANDLE(), EM_SETSEL, WPARAM(selection.START()), LPARAM(selection.FINISH()));
}

void EDIT::SETSTYLE(DWORD style, bool enable) {
    if (style & ES_READONLY) READONLY(enable);
    // Only the bits other than ES_READONLY go to the base, so a style of ES_READONLY alone never
    // reaches it.
    if (style & ~DWORD(ES_READONLY)) TEXTCONTROL::SETSTYLE(style & ~DWORD(ES_READONLY), enable);
}

std::optional<LRESULT> EDIT::Reflected(const EVENT& notification) {
    const UINT code = HIWORD(notification.WPARAM());
    if (notification.MESSAGE() == WM_COMMAND && (code == EN_SETFOCUS || code == EN_KILLFOCUS)) {
        FOCUSCHANGEEVENT e(notification, this, HANDLE(), code);
        FOCUSCHANGE(e);
    }
    return TEXTCONTROL::Reflected(notification);
}

LRESULT EDIT::DISPATCH(EVENT& e) {
    const UINT message = e.MESSAGE();
    if (message != WM_LBUTTONUP && message != WM_RBUTTONUP) return TEXTCONTROL::DISPATCH(e);
    // The default handling runs first, so the hook sees the edit as it is after the release.
    const LRESULT result = TEXTCONTROL::DISPATCH(e);
    MOUSEBUTTONUP(e);
    return result;
}

DEFINE_CLASS(EDIT)
DECLARE_ACCESSES(EDIT, MODIFIED, TEXTLIMIT, READONLY)

}  // namespace brinsolate
