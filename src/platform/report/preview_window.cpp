#include "platform/report/preview_window.h"

#include <iterator>

#include "platform/gui/app.h"

namespace brinsolate::report {

namespace {

constexpr int kBarHeight = 34;
constexpr int kButtonWidth = 76, kButtonHeight = 26, kSpacing = 4;

struct ToolButton {
    int id;
    TextId caption;
};
constexpr ToolButton kButtons[] = {
    {PreviewWindow::kFirst, TextId::First},     {PreviewWindow::kPrevious, TextId::Previous},
    {PreviewWindow::kNext, TextId::Next},       {PreviewWindow::kLast, TextId::Last},
    {PreviewWindow::kZoomOut, TextId::ZoomOut}, {PreviewWindow::kZoomIn, TextId::ZoomIn},
    {PreviewWindow::kPrint, TextId::Print},     {PreviewWindow::kClose, TextId::Close},
};

HWND MakeChild(HWND parent, const char* windowClass, const char* text, DWORD style, int id) {
    HWND child =
        ::CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

}  // namespace

PreviewWindow::PreviewWindow(const ReportDocument& document, const RuntimeTexts& texts, std::function<void()> print)
    : canvas_(document), texts_(texts), print_(std::move(print)) {}

bool PreviewWindow::Show(WINDOW* owner, const std::string& caption) {
    if (!Create(owner, caption)) return false;
    DisableOwnerWhileOpen();
    SHOW(SW_SHOWMAXIMIZED);
    ::SetFocus(HANDLE());
    App().EXEC(0, this);
    DestroyHandle();  // also when the loop ended on WM_QUIT
    return true;
}

bool PreviewWindow::Create(WINDOW* owner, const std::string& caption) {
    HWND ownerHandle = owner ? ::GetAncestor(owner->HANDLE(), GA_ROOT) : nullptr;
    if (!CreateFramed(owner, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, ownerHandle, 0)) return false;
    CAPTION(caption);
    for (const ToolButton& button : kButtons)
        MakeChild(HANDLE(), "BUTTON", texts_.Text(button.caption).c_str(), WS_TABSTOP | BS_PUSHBUTTON, button.id);
    MakeChild(HANDLE(), "STATIC", "", SS_CENTERIMAGE, kPageText);
    MakeChild(HANDLE(), "STATIC", "", SS_CENTERIMAGE, kZoomText);
    if (!canvas_.Create(*this, kCanvas)) return false;
    Arrange();
    Refresh();
    return true;
}

void PreviewWindow::Arrange() {
    RECT client;
    ::GetClientRect(HANDLE(), &client);
    int x = kSpacing;
    const int top = (kBarHeight - kButtonHeight) / 2;
    for (const ToolButton& button : kButtons) {
        ::MoveWindow(::GetDlgItem(HANDLE(), button.id), x, top, kButtonWidth, kButtonHeight, TRUE);
        x += kButtonWidth + kSpacing;
    }
    ::MoveWindow(::GetDlgItem(HANDLE(), kPageText), x + kSpacing, top, 2 * kButtonWidth, kButtonHeight, TRUE);
    ::MoveWindow(::GetDlgItem(HANDLE(), kZoomText), x + 3 * kButtonWidth, top, kButtonWidth, kButtonHeight, TRUE);
    ::MoveWindow(canvas_.HANDLE(), 0, kBarHeight, client.right, std::max(0L, client.bottom - kBarHeight), TRUE);
}

void PreviewWindow::Refresh() {
    const size_t count = canvas_.Pages();
    const size_t page = canvas_.Page();
    ::SetDlgItemTextA(HANDLE(), kPageText, texts_.PageLine(page + 1, count).c_str());
    const int zoom = kZoomSteps[zoomStep_];
    const std::string zoomText =
        zoom == PageCanvas::kWholePage ? texts_.Text(TextId::WholePage) : std::to_string(zoom) + "%";
    ::SetDlgItemTextA(HANDLE(), kZoomText, zoomText.c_str());
    ::EnableWindow(::GetDlgItem(HANDLE(), kFirst), page > 0);
    ::EnableWindow(::GetDlgItem(HANDLE(), kPrevious), page > 0);
    ::EnableWindow(::GetDlgItem(HANDLE(), kNext), page + 1 < count);
    ::EnableWindow(::GetDlgItem(HANDLE(), kLast), page + 1 < count);
    ::EnableWindow(::GetDlgItem(HANDLE(), kZoomOut), zoomStep_ > 0);
    ::EnableWindow(::GetDlgItem(HANDLE(), kZoomIn), zoomStep_ + 1 < std::size(kZoomSteps));
}

void PreviewWindow::GoTo(size_t page) {
    canvas_.ShowPage(page);
    Refresh();
}

void PreviewWindow::StepZoom(int direction) {
    const int step = int(zoomStep_) + direction;
    if (step < 0 || step >= int(std::size(kZoomSteps))) return;
    zoomStep_ = size_t(step);
    canvas_.Zoom(kZoomSteps[zoomStep_]);
    Refresh();
}

void PreviewWindow::Command(int id) {
    const size_t page = canvas_.Page();
    switch (id) {
        case kFirst: GoTo(0); break;
        case kPrevious: GoTo(page > 0 ? page - 1 : 0); break;
        case kNext: GoTo(page + 1); break;
        case kLast: GoTo(canvas_.Pages() - 1); break;
        case kZoomOut: StepZoom(-1); break;
        case kZoomIn: StepZoom(+1); break;
        case kPrint: print_(); break;
        case kClose: ENDWINDOW(); return;
    }
    // Keys keep working after a click: the frame takes the focus back.
    if (HANDLE()) ::SetFocus(HANDLE());
}

void PreviewWindow::BUTTONCLICK(CONTROLEVENT& e) { Command(e.CONTROLID()); }

LRESULT PreviewWindow::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_SIZE: Arrange(); break;
        case WM_MOUSEWHEEL: return ::SendMessageA(canvas_.HANDLE(), WM_MOUSEWHEEL, e.WPARAM(), e.LPARAM());
        case WM_KEYDOWN: {
            const bool control = ::GetKeyState(VK_CONTROL) < 0;
            switch (e.WPARAM()) {
                case VK_HOME: Command(kFirst); return 0;
                case VK_PRIOR: Command(kPrevious); return 0;
                case VK_NEXT: Command(kNext); return 0;
                case VK_END: Command(kLast); return 0;
                case VK_SUBTRACT:
                case VK_OEM_MINUS: Command(kZoomOut); return 0;
                case VK_ADD:
                case VK_OEM_PLUS: Command(kZoomIn); return 0;
                case VK_ESCAPE: Command(kClose); return 0;
                case 'P':
                    if (control) {
                        Command(kPrint);
                        return 0;
                    }
                    break;
            }
            break;
        }
    }
    return WINDOW::DISPATCH(e);
}

}  // namespace brinsolate::report
