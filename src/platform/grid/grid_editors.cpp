/*
 * Implements the grid's three-state check box and its system-colour brush. The check box reads and
 * writes its state through button messages, and the brush wraps the colour the system reports for
 * an index.
 */
#include "platform/grid/grid_editors.h"

namespace brinsolate {

BCHECKBOX::BCHECKBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style)
    : CHECKBOX(owner, id, origin, size, text, style & ~DWORD(BS_TYPEMASK)) {
    // The base control is created without a button type, and the style is then set again with
    // BS_AUTO3STATE. This happens only when the window exists, and TRUE asks for a redraw.
    if (HANDLE()) ::SendMessageA(HANDLE(), BM_SETSTYLE, (style & ~DWORD(BS_TYPEMASK)) | BS_AUTO3STATE, TRUE);
}

Value BCHECKBOX::VALUE() const { return Value(int(::SendMessageA(HANDLE(), BM_GETCHECK, 0, 0))); }

void BCHECKBOX::VALUE(const Value& value) {
    // A logic value gives 0 or 1, and a number is clamped to 0..2: for example, 5 gives 2 and -1
    // gives 0.
    const int state = value.IsLogic() ? int(value.AsLogic()) : std::clamp(value.AsLong(), 0, 2);
    ::SendMessageA(HANDLE(), BM_SETCHECK, WPARAM(state), 0);
}

BBRUSH::BBRUSH(int systemColor) : BRUSH(COLOR::FromColorRef(::GetSysColor(systemColor))) {}

DEFINE_CLASS(BCHECKBOX)
DEFINE_CLASS(BBRUSH)

}  // namespace brinsolate
