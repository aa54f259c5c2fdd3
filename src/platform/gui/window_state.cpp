// What the framework adds to every window: its registry section, the
// English caption, style and focus tests, transparency, the work folders and
// the alignment entries of moved controls.
#include <optional>

#include "core/files/folder_make.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "platform/gui/window.h"
#include "windows/helpers/window_style.h"

namespace brinsolate {
namespace {

void SetExStyle(HWND window, LONG_PTR bits, bool on) {
    const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
    ::SetWindowLongPtrA(window, GWL_EXSTYLE, on ? style | bits : style & ~bits);
}

}  // namespace

std::string WINDOW::REGISTRYKEY() const { return WindowRegistryKey(*this); }

std::string WINDOW::CAPENGLISH(const std::string& text) {
    if (LANGUAGEGET() == 2) CAPTION(text);
    return text;
}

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

bool WINDOW::CHECKAPPDIR() {
    for (const std::string& folder : {RET_DIR_DBTEMP(), RET_DIR_PHOTOS(), CDIRWORKSTATION, RET_DIR_REPDB()})
        DIRMAKE_NOEXIST(this, folder, true);
    return true;
}

}  // namespace brinsolate
