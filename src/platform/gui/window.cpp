#include "platform/gui/window.h"

#include "platform/gui/accelerator.h"
#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/icon.h"
#include "platform/gui/menu.h"
#include "platform/gui/pointer.h"

namespace brinsolate {
namespace {

constexpr char kWindowClass[] = "BrinsolateWindow";

void RegisterWindowClass() {
    static const bool registered = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcA;  // the object's DISPATCH is put in front once bound
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kWindowClass;
        return ::RegisterClassExA(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

WINDOW::WINDOW() = default;

WINDOW::~WINDOW() {
    DestroyHandle();
    controls_.clear();
}

void WINDOW::CAPTION(const std::string& text) { ::SetWindowTextA(HANDLE(), text.c_str()); }

void WINDOW::SIZE(DIMENSION size) { ResizeWindowKeepingOrigin(HANDLE(), size); }

void WINDOW::SHOW(int showState) { ::ShowWindow(HANDLE(), showState); }
void WINDOW::HIDE() { ::ShowWindow(HANDLE(), SW_HIDE); }
void WINDOW::BACKGROUND(std::shared_ptr<class BRUSH> brush) {
    background_ = std::move(brush);
    if (HANDLE()) ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

void WINDOW::UPDATE() const { ::RedrawWindow(HANDLE(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

void WINDOW::ACCELERATOR(std::shared_ptr<class ACCELERATOR> table) {
    accelerator_ = std::move(table);
    if (HANDLE() && ::GetActiveWindow() == HANDLE())
        App().SETACCEL(accelerator_ ? accelerator_->HANDLE() : nullptr, HANDLE());
}

void WINDOW::ICON(std::shared_ptr<class ICON> icon) {
    icon_ = std::move(icon);
    ::SendMessageA(HANDLE(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_ ? icon_->HANDLE() : nullptr));
}

void WINDOW::ICONSM(std::shared_ptr<class ICON> icon) {
    iconSmall_ = std::move(icon);
    ::SendMessageA(HANDLE(), WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(iconSmall_ ? iconSmall_->HANDLE() : nullptr));
}

void WINDOW::MENU(std::shared_ptr<class MENU> menu) {
    // The menu object keeps its handle: Windows would destroy a menu that is
    // still set when the window goes.
    ::SetMenu(HANDLE(), menu ? menu->HANDLE() : nullptr);
    menu_ = std::move(menu);
}

void WINDOW::POINTER(const class POINTER& pointer) {
    cursor_ = pointer.HANDLE();
    ::POINT at{};
    ::GetCursorPos(&at);
    HWND under = ::WindowFromPoint(at);
    if (under && (under == HANDLE() || ::IsChild(HANDLE(), under))) ::SetCursor(cursor_);
}

std::vector<CONTROL*> WINDOW::GETALLCHILDREN() const {
    std::vector<CONTROL*> children;
    for (HWND child = ::GetWindow(SurfaceHandle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CONTROL* control = GetControlByHandle(child)) children.push_back(control);
    return children;
}

bool WINDOW::ENDWINDOW() {
    if (HANDLE()) ::SendMessageA(HANDLE(), WM_CLOSE, 0, 0);
    return !ACTIVE();
}

void WINDOW::BUTTONCLICK(CONTROLEVENT& e) {
    // A button calls the window's method named after it, when there is one.
    if (const Symbol name = e.NAMESYM(); !name.IsNull() && IsMethod(name)) Send(name);
}

bool WINDOW::CreateFramed(const WindowOwner& owner, DWORD style, DWORD exStyle, HWND parent, int childId) {
    RegisterWindowClass();
    HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)) : nullptr;
    HWND handle = ::CreateWindowExA(exStyle, kWindowClass, "", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, parent, idOrMenu, ::GetModuleHandleA(nullptr), nullptr);
    if (!handle) return false;
    Bind(owner, handle);
    return true;
}

void WINDOW::Bind(const WindowOwner& owner, HWND handle) {
    owner_ = owner;
    Attach(handle);
    gui_detail::WindowMap().Bind(handle, this);
}

void WINDOW::DisableOwnerWhileOpen() {
    HWND ownerWindow = OWNER() ? ::GetAncestor(OWNER()->HANDLE(), GA_ROOT) : nullptr;
    if (ownerWindow && ::IsWindowEnabled(ownerWindow)) {
        ::EnableWindow(ownerWindow, FALSE);
        disabledOwner_ = ownerWindow;
    }
}

void WINDOW::ReleaseOwner() {
    if (!disabledOwner_) return;
    ::EnableWindow(disabledOwner_, TRUE);
    disabledOwner_ = nullptr;
}

void WINDOW::DestroyHandle() {
    if (!HANDLE()) return;
    ReleaseOwner();
    // The window under this one is active before this one goes, also while
    // it holds its input: Windows passes a disabled owner over and may leave
    // no window of the program active, the keyboard dead until a click (the
    // please-wait window ending over a form that is still saving). Done
    // before the window is hidden, so Wine without a window manager moves
    // the X focus from a window that is still there.
    HWND under = ::GetWindow(HANDLE(), GW_OWNER);
    if (under && ::GetActiveWindow() == HANDLE()) ::SetActiveWindow(under);
    ::DestroyWindow(HANDLE());
}

void WINDOW::Detached() {
    ReleaseOwner();
    App().WindowGone(HANDLE());
    gui_detail::WindowMap().Unbind(HANDLE());
    // Wake a loop waiting in GetMessage, so that a loop bound to this
    // window sees at once that it is gone.
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
}

DEFINE_CLASS(WINDOW)
DECLARE_ACCESSES(WINDOW, OWNER, CAPTION, ACTIVE, ISVISIBLE)

}  // namespace brinsolate
