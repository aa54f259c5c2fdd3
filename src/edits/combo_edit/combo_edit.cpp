// The combo edit's button strip, its painting and its message protocol
// with the choice window.
#include "edits/combo_edit/combo_edit.h"

#include "core/private_messages.h"
#include "platform/gui/app.h"
#include "platform/gui/handle_registry.h"
#include "platform/win32/handles.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

bool IsKeyHeld(int key) { return ::GetKeyState(key) < 0; }

}  // namespace

_BCOMBOEDIT::_BCOMBOEDIT(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { ReserveButtonStrip(); }

_BCOMBOEDIT::_BCOMBOEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    ReserveButtonStrip();
}

_BCOMBOEDIT::~_BCOMBOEDIT() = default;

// Windows asks for the client area again, and WM_NCCALCSIZE keeps the strip out of it.
void _BCOMBOEDIT::ReserveButtonStrip() {
    if (!HANDLE()) return;
    if (VisualStylesInEffect()) theme_.Open(HANDLE());
    ::SetWindowPos(HANDLE(), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

bool _BCOMBOEDIT::GETBUTTONAREA(RECT& rect) const {
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::POINT corner{client.right, client.top};
    ::ClientToScreen(HANDLE(), &corner);
    RECT window{};
    ::GetWindowRect(HANDLE(), &window);
    rect.left = corner.x - window.left;
    rect.top = corner.y - window.top;
    rect.right = rect.left + ::GetSystemMetrics(SM_CXVSCROLL);
    rect.bottom = rect.top + (client.bottom - client.top);
    return true;
}

void _BCOMBOEDIT::DODRAWBUTTON() {
    RECT area{};
    GETBUTTONAREA(area);
    const WindowDc dc(HANDLE(), WindowDc::Area::Whole);
    if (!dc) return;
    if (theme_.IsOpen()) {
        const int state = !::IsWindowEnabled(HANDLE()) ? 4 : open_ ? 3 : 1;
        theme_.DrawButton(dc.get(), state, area);
    } else {
        ::DrawFrameControl(dc.get(), &area, DFC_SCROLL, DFCS_SCROLLDOWN | (open_ ? DFCS_PUSHED : 0));
    }
}

void _BCOMBOEDIT::ONCHOICEOPEN() {
    open_ = true;
    DODRAWBUTTON();
    UPDATE_();
}

void _BCOMBOEDIT::OpenChoice(std::unique_ptr<_DIALOGWINDOW> oChoice) {
    open_ = true;  // also when a subclass opens its window without the button
    ownedChoice_ = std::move(oChoice);
    if (!ownedChoice_ || !ownedChoice_->HANDLE()) return;
    choice_ = ownedChoice_.get();
    ownedChoice_->SHOW();
}

void _BCOMBOEDIT::CloseChoiceWindow() {
    if (choice_ && choice_->HANDLE() && ::IsWindow(choice_->HANDLE())) choice_->ENDDIALOG();
    choice_ = nullptr;
    ownedChoice_.reset();
}

void _BCOMBOEDIT::ONCHOICECLOSE(int wAccepted) {
    CloseChoiceWindow();
    open_ = false;
    DODRAWBUTTON();
    if (auto* grid = dynamic_cast<CellEditHost*>(GetControlByHandle(::GetParent(HANDLE())))) {
        // The grid may end this editor: nothing of the edit is used afterwards.
        if (wAccepted == 1) {
            grid->EDITCLOSE();
            grid->SKIPTOCELL("NEXT"_sym, "SELECTABLE"_sym, 5, false);
        } else if (grid->AUTOEDIT() == "SENSITIVE"_sym) {
            grid->EDITCANCEL();
            grid->REDRAW("CURRENT"_sym);
        }
        return;
    }
    if (::IsWindow(HANDLE()) && ::IsWindowVisible(HANDLE())) {
        ::SetFocus(HANDLE());
        PostToQueue(HANDLE(), EM_SETSEL, 0, -1);
    }
}

LRESULT _BCOMBOEDIT::HitTest(EVENT& oEvent) {
    RECT window{};
    ::GetWindowRect(HANDLE(), &window);
    const ::POINT point{short(LOWORD(oEvent.LPARAM())) - window.left, short(HIWORD(oEvent.LPARAM())) - window.top};
    RECT area{};
    GETBUTTONAREA(area);
    if (!::PtInRect(&area, point)) return _SINGLELINEEDIT::DISPATCH(oEvent);
    HITTESTINAREA();
    return kButtonHitCode;
}

LRESULT _BCOMBOEDIT::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    const WPARAM wParam = oEvent.WPARAM();
    switch (message) {
        case WM_NCCALCSIZE: {
            const LRESULT result = _SINGLELINEEDIT::DISPATCH(oEvent);
            if (wParam)
                reinterpret_cast<NCCALCSIZE_PARAMS*>(oEvent.LPARAM())->rgrc[0].right -=
                    ::GetSystemMetrics(SM_CXVSCROLL);
            return result;
        }
        case WM_NCPAINT: {
            const LRESULT result = _SINGLELINEEDIT::DISPATCH(oEvent);
            DODRAWBUTTON();
            return result;
        }
        case WM_NCHITTEST: return HitTest(oEvent);
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:  // a quick second click on the button is a click too
            if (LOWORD(wParam) != kButtonHitCode) break;
            ::SendMessageA(HANDLE(), open_ ? msg::kComboEditChoiceClosed : msg::kComboEditOpenChoice, 0, 0);
            return 0;
        case WM_GETDLGCODE:
            // Ctrl+Enter, also once the application's loop has made a Tab of the Enter.
            if (wParam == VK_RETURN && IsKeyHeld(VK_CONTROL)) {
                PostToQueue(HANDLE(), msg::kComboEditOpenChoice, 0, 0);
                return DLGC_WANTALLKEYS;
            }
            if (wParam == VK_TAB && IsKeyHeld(VK_RETURN) && IsKeyHeld(VK_CONTROL)) {
                PostToQueue(HANDLE(), msg::kComboEditOpenChoice, 0, 0);
                return DLGC_WANTTAB;
            }
            break;
        case msg::kComboEditOpenChoice: {
            // The key that asked for the choice reaches neither the edit nor the new window.
            MSG pending{};
            ::PeekMessageA(&pending, HANDLE(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
            ONCHOICEOPEN();
            return 0;
        }
        case msg::kComboEditChoiceClosed:
            // A late report of a choice closed already (a second click came first) changes nothing.
            if (open_) ONCHOICECLOSE(LOWORD(wParam));
            return 0;
        case msg::kComboEditIsChoiceOpen: return open_ ? 1 : 0;
        case WM_SHOWWINDOW:
            if (!wParam && open_) ONCHOICECLOSE(0);
            break;
        case WM_THEMECHANGED: theme_.Open(HANDLE()); break;
        case WM_DESTROY:
            if (open_) ONCHOICECLOSE(0);
            theme_.Close();
            break;
        default: break;
    }
    return _SINGLELINEEDIT::DISPATCH(oEvent);
}

DEFINE_CLASS(_BCOMBOEDIT)
DEFINE_CLASS(_BCOMBOEDIT2)

}  // namespace brinsolate
