// The dialog's key hook: Ctrl+F4 takes back the edits' last values, and the
// page keys of a server-paged grid.
#include <iterator>

#include "core/system/key_state.h"
#include "platform/gui/control.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

struct PageKey {
    int64_t key;
    const char* method;
};
constexpr PageKey kPageKeys[] = {
    {VK_F5, "HTTPREFRESH"},     {VK_F9, "HTTPGOTOPAGE"}, {VK_HOME, "HTTPFIRSTPAGE"},
    {VK_PRIOR, "HTTPPREVPAGE"}, {VK_NEXT, "HTTPNEXTPAGE"}, {VK_END, "HTTPLASTPAGE"},
};

}  // namespace

Value _DIALOGWINDOW::CHECKKEYEVENT(int nMessage, int64_t nKeyCode, int64_t nLParam) {
    if (nMessage == WM_KEYDOWN && ISKEYCONTROLPRESS() && !ISKEYSHIFTPRESS()) {
        if (nKeyCode == VK_F4) SLELASTLOSTFOCUSVALUE();
        for (const PageKey& page : kPageKeys)
            if (OHTTPBROWSER && page.key == nKeyCode) SendIfMethod(OHTTPBROWSER, Symbol(page.method));
    }
    return DIALOGWINDOW::CHECKKEYEVENT(nMessage, nKeyCode, nLParam);
}

void _DIALOGWINDOW::SLELASTLOSTFOCUSVALUE() {
    GETALLCONTROLS();
    for (CONTROL* control : AMYCONTROLS)
        if (control->IsInstanceOf("_SINGLELINEEDIT"_sym)) SendIfMethod(control, "GOTO_LASTLOSTFOCUSVALUE"_sym);
}

}  // namespace brinsolate
