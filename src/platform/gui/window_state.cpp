// What the framework asks of every window: style and focus tests,
// transparency and the alignment entries of moved controls.
#include <optional>

#include "platform/gui/window.h"
#include "platform/gui/window_style.h"

namespace brinsolate {
namespace {

void SetExStyle(HWND window, LONG_PTR bits, bool on) {
    const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
    ::SetWindowLongPtrA(window, GWL_EXSTYLE, on ? style | bits : style & ~bits);
}

}  // namespace

bool WINDOW::GOTFOCUS() const { return HANDLE() && ::GetForegroundWindow() == HANDLE(); }

bool WINDOW::HASSTYLE(int32_t nStyle) const { return VOHASSTYLE(HANDLE(), nStyle); }

void WINDOW::TRANSPARENTSET(int nAlpha) {
    SetExStyle(HANDLE(), WS_EX_LAYERED, true);
    ::SetLayeredWindowAttributes(HANDLE(), 0, BYTE(nAlpha), LWA_ALPHA);
}

void WINDOW::TRANSPARENTRESET() { SetExStyle(HANDLE(), WS_EX_LAYERED, false); }

void WINDOW::UPDATEALIGN(CONTROL* oControl) {
    if (!oControl) return;
    if (std::optional<Array> entry = AlignmentEntryOf(*oControl)) RecordAlignedBox(*entry);
}

}  // namespace brinsolate
