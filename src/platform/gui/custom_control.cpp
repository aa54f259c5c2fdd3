#include "platform/gui/custom_control.h"

namespace brinsolate {
namespace {

// The Win32 class of custom controls, registered on first use.
const char* CustomControlClass() {
    static const char* const name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = ::DefWindowProcA;  // the object's DISPATCH is put in front once bound
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "BrinsolateCustomControl";
        ::RegisterClassExA(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

}  // namespace

CUSTOMCONTROL::CUSTOMCONTROL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : CONTROL(owner, id, origin, size, CustomControlClass(), style) {}

LRESULT CUSTOMCONTROL::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_SIZE) RESIZE(e);
    return CONTROL::DISPATCH(e);
}

DEFINE_CLASS(CUSTOMCONTROL)

}  // namespace brinsolate
