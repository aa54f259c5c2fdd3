#include "windows/helpers/subclass_window.h"

#include <map>
#include <utility>

namespace brinsolate {
namespace {

// {window, installed procedure} -> the procedure it replaced. GUI thread only.
std::map<std::pair<HWND, WNDPROC>, WNDPROC>& Replaced() {
    static std::map<std::pair<HWND, WNDPROC>, WNDPROC> map;
    return map;
}

}  // namespace

void SUBCLASSWINDOW(HWND hWnd, WNDPROC pWndProc) {
    if (!::IsWindow(hWnd)) return;
    const auto previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWndProc)));
    Replaced()[{hWnd, pWndProc}] = previous;
}

LRESULT CallReplacedProcedure(WNDPROC installed, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = Replaced().find({hWnd, installed});
    WNDPROC previous =
        it != Replaced().end() ? it->second : reinterpret_cast<WNDPROC>(::GetClassLongPtrA(hWnd, GCLP_WNDPROC));
    // The window is going: its entry goes with it, so a later window with
    // the same handle starts afresh.
    if (message == WM_NCDESTROY && it != Replaced().end()) Replaced().erase(it);
    return ::CallWindowProcA(previous, hWnd, message, wParam, lParam);
}

}  // namespace brinsolate
