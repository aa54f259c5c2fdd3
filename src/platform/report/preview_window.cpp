/*
 * Modal report preview: a toolbar of buttons and two labels above a PageCanvas. Show creates the
 * frame, disables the owner, maximizes, runs App().EXEC and then destroys the handle. Button
 * clicks and keys all go through Command, which moves the canvas's page or zoom and calls Refresh
 * to update the labels and enable the buttons. Keys reach TakeKey from the frame and from
 * whichever ToolbarButton has the focus. focusKept_ carries the focused button across a
 * deactivation.
 */
#include "platform/report/preview_window.h"

#include <iterator>
#include <utility>

#include "platform/gui/app.h"
#include "platform/gui/controls/push_button.h"

namespace brinsolate::report {

namespace {

constexpr int kBarHeight = 34;
constexpr int kButtonWidth = 76, kButtonHeight = 26, kSpacing = 4;

struct ToolButton {
    int id;
    TextId caption;
};
// This order sets both the buttons' left-to-right layout and the order StepFocus walks.
constexpr ToolButton kButtons[] = {
    {PreviewWindow::kFirst, TextId::First},     {PreviewWindow::kPrevious, TextId::Previous},
    {PreviewWindow::kNext, TextId::Next},       {PreviewWindow::kLast, TextId::Last},
    {PreviewWindow::kZoomOut, TextId::ZoomOut}, {PreviewWindow::kZoomIn, TextId::ZoomIn},
    {PreviewWindow::kPrint, TextId::Print},     {PreviewWindow::kClose, TextId::Close},
};

void UseGuiFont(HWND window) {
    ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

// Children start with zero size; Arrange gives them their places.
HWND MakeChild(HWND parent, const char* windowClass, const char* text, DWORD style, int id) {
    HWND child =
        ::CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
    UseGuiFont(child);
    return child;
}

// A toolbar button that hands the preview's keys to the preview while it
// has the focus.
class ToolbarButton final : public PUSHBUTTON {
public:
    // The zero size is replaced by Arrange.
    ToolbarButton(PreviewWindow& preview, int id, const std::string& text)
        : PUSHBUTTON(&preview, id, POINT{}, DIMENSION{}, text, WS_TABSTOP), preview_(preview) {
        UseGuiFont(HANDLE());
        SHOW();
    }
    LRESULT DISPATCH(EVENT& e) override {
        const bool key = e.MESSAGE() == WM_KEYDOWN || e.MESSAGE() == WM_KEYUP;
        // Keys the preview does not take get a push button's own handling.
        if (key && preview_.TakeKey(e.MESSAGE(), e.WPARAM())) return 0;
        return PUSHBUTTON::DISPATCH(e);
    }

private:
    PreviewWindow& preview_;
};

}  // namespace

PreviewWindow::PreviewWindow(const ReportDocument& document, const RuntimeTexts& texts,
                             std::function<void(WINDOW&)> print)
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
    // GA_ROOT makes the preview owned by the owner's top-level frame, even when `owner` is a child
    // control.
    HWND ownerHandle = owner ? ::GetAncestor(owner->HANDLE(), GA_ROOT) : nullptr;
    if (!CreateFramed(owner, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, ownerHandle, 0)) return false;
    CAPTION(caption);
    for (const ToolButton& button : kButtons)
        OwnControl(std::make_unique<ToolbarButton>(*this, button.id, texts_.Text(button.caption)));
    MakeChild(HANDLE(), "STATIC", "", SS_CENTERIMAGE, kPageText);
    MakeChild(HANDLE(), "STATIC", "", SS_CENTERIMAGE, kZoomText);
    if (!canvas_.Create(*this, kCanvas)) return false;
    // Arrange comes first so the canvas has its real size when Refresh runs.
    Arrange();
    Refresh();
    return true;
}

void PreviewWindow::Arrange() {
    RECT client;
    ::GetClientRect(HANDLE(), &client);
    // Eight buttons of 76 with 4 between end at x = 644. The page label then starts at 648, 152
    // wide, and the zoom label at 872. The vertical offset is (34 - 26) / 2 = 4.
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
    // The page number is shown counting from one.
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

// ShowPage clamps the index, so Refresh reads back the page actually shown.
void PreviewWindow::GoTo(size_t page) {
    canvas_.ShowPage(page);
    Refresh();
}

void PreviewWindow::StepZoom(int direction) {
    const int step = int(zoomStep_) + direction;
    // A step past either end is ignored: zooming in at 200% (step 5) would give 6.
    if (step < 0 || step >= int(std::size(kZoomSteps))) return;
    zoomStep_ = size_t(step);
    canvas_.Zoom(kZoomSteps[zoomStep_]);
    Refresh();
}

void PreviewWindow::Command(int id) {
    const size_t page = canvas_.Page();
    switch (id) {
        case kFirst: GoTo(0); break;
        // This guard keeps the unsigned page from wrapping below zero.
        case kPrevious: GoTo(page > 0 ? page - 1 : 0); break;
        // On the last page, ShowPage clamps page + 1 back to the last page.
        case kNext: GoTo(page + 1); break;
        case kLast: GoTo(canvas_.Pages() - 1); break;
        case kZoomOut: StepZoom(-1); break;
        case kZoomIn: StepZoom(+1); break;
        case kPrint: print_(*this); break;
        // Closing returns before the focus check below.
        case kClose: ENDWINDOW(); return;
    }
    // A button the command disabled (Next on the last page) lost the focus:
    // the frame takes it, so the keys go on working.
    HWND focus = ::GetFocus();
    // The focus is restored only while the frame still has a handle.
    if (HANDLE() && (!focus || !::IsWindowEnabled(focus))) ::SetFocus(HANDLE());
}

bool PreviewWindow::IsToolbarButton(HWND window) const {
    for (const ToolButton& button : kButtons)
        if (window && ::GetDlgItem(HANDLE(), button.id) == window) return true;
    return false;
}

void PreviewWindow::StepFocus(bool backwards) {
    const int count = int(std::size(kButtons));
    HWND focus = ::GetFocus();
    // Starting at -1 makes a forward step land on 0. Backwards from 0, (0 + count - 1) % count is
    // the last button. From Next (2), forward tries 3, 4, … and backwards tries 1, 0, 7, …
    int at = backwards ? 0 : -1;  // from the frame: the first button, or the last one backwards
    for (int i = 0; i < count; ++i)
        if (::GetDlgItem(HANDLE(), kButtons[i].id) == focus) at = i;
    for (int step = 1; step <= count; ++step) {
        HWND next = ::GetDlgItem(HANDLE(), kButtons[(at + (backwards ? count - step : step)) % count].id);
        // Disabled buttons are skipped. If none is enabled, the focus stays where it was.
        if (!::IsWindowEnabled(next)) continue;
        ::SetFocus(next);
        // The focus rectangle shows once the keys move the focus.
        ::SendMessageA(HANDLE(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return;
    }
}

void PreviewWindow::BUTTONCLICK(CONTROLEVENT& e) { Command(e.CONTROLID()); }

bool PreviewWindow::TakeKey(UINT message, WPARAM key) {
    if (message == WM_KEYUP) {
        // Esc closes only on a release whose press came here. std::exchange clears the flag, so an
        // Esc pressed in another window and released here is handed on.
        if (key != VK_ESCAPE || !std::exchange(escPressed_, false)) return false;
        Command(kClose);
        return true;
    }
    if (message != WM_KEYDOWN) return false;
    HWND focus = ::GetFocus();
    switch (key) {
        case VK_HOME: Command(kFirst); return true;
        case VK_PRIOR: Command(kPrevious); return true;
        case VK_NEXT: Command(kNext); return true;
        case VK_END: Command(kLast); return true;
        case VK_SUBTRACT:
        case VK_OEM_MINUS: Command(kZoomOut); return true;
        case VK_ADD:
        case VK_OEM_PLUS: Command(kZoomIn); return true;
        case VK_ESCAPE: escPressed_ = true; return true;
        // GetKeyState is negative while Shift is held.
        case VK_TAB: StepFocus(::GetKeyState(VK_SHIFT) < 0); return true;
        case VK_RETURN:
            // Enter is taken only when a toolbar button has the focus.
            if (!IsToolbarButton(focus)) return false;
            Command(::GetDlgCtrlID(focus));
            return true;
        case 'P':
            // 'P' is the virtual key of the letter; it is taken only with Ctrl held.
            if (::GetKeyState(VK_CONTROL) >= 0) return false;
            Command(kPrint);
            return true;
    }
    return false;
}

LRESULT PreviewWindow::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        // The frame's default handling still runs after the layout.
        case WM_SIZE: Arrange(); break;
        // The wheel goes to the canvas, so the page scrolls while the frame has the focus.
        case WM_MOUSEWHEEL: return ::SendMessageA(canvas_.HANDLE(), WM_MOUSEWHEEL, e.WPARAM(), e.LPARAM());
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (TakeKey(e.MESSAGE(), e.WPARAM())) return 0;
            break;
        case WM_ACTIVATE:
            // The toolbar button with the focus has it again when the
            // preview comes back (after the printer dialog), as in a dialog.
            if (LOWORD(e.WPARAM()) == WA_INACTIVE) {
                HWND focus = ::GetFocus();
                focusKept_ = IsToolbarButton(focus) ? focus : nullptr;
            } else if (focusKept_ && ::IsWindowEnabled(focusKept_)) {
                // Default activation runs first, and its own focus choice is then overridden by
                // the kept button.
                const LRESULT result = WINDOW::DISPATCH(e);
                ::SetFocus(focusKept_);
                return result;
            }
            break;
    }
    return WINDOW::DISPATCH(e);
}

}  // namespace brinsolate::report
