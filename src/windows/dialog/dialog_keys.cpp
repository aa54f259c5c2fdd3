// The dialog's key hook: Ctrl+F4 takes back the edits' last values, and the
// page keys of a server-paged grid.
#include "core/system/key_state.h"
#include "platform/gui/control.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

struct PageKey {
    int64_t key;
    void (PagedGridKeys::*page)();
};
constexpr PageKey kPageKeys[] = {
    {VK_F5, &PagedGridKeys::HTTPREFRESH},     {VK_F9, &PagedGridKeys::HTTPGOTOPAGE},
    {VK_HOME, &PagedGridKeys::HTTPFIRSTPAGE}, {VK_PRIOR, &PagedGridKeys::HTTPPREVPAGE},
    {VK_NEXT, &PagedGridKeys::HTTPNEXTPAGE},  {VK_END, &PagedGridKeys::HTTPLASTPAGE},
};

}  // namespace

bool _DIALOGWINDOW::CHECKKEYEVENT(int nMessage, int64_t nKeyCode, int64_t nLParam) {
    if (nMessage == WM_KEYDOWN && ISKEYCONTROLPRESS() && !ISKEYSHIFTPRESS()) {
        if (nKeyCode == VK_F4) SLELASTLOSTFOCUSVALUE();
        // A grid with the focus runs its own page keys: one action per key press.
        const auto* grid = dynamic_cast<const CONTROL*>(OHTTPBROWSER);
        const bool gridHasFocus = grid && grid->HANDLE() && ::GetFocus() == grid->HANDLE();
        for (const PageKey& page : kPageKeys)
            if (OHTTPBROWSER && !gridHasFocus && page.key == nKeyCode) (OHTTPBROWSER->*page.page)();
    }
    return DIALOGWINDOW::CHECKKEYEVENT(nMessage, nKeyCode, nLParam);
}

void _DIALOGWINDOW::SLELASTLOSTFOCUSVALUE() {
    GETALLCONTROLS();
    for (CONTROL* control : AMYCONTROLS)
        if (auto* edit = dynamic_cast<SingleLineEditHooks*>(control)) edit->GOTO_LASTLOSTFOCUSVALUE();
}

}  // namespace brinsolate
