// The dialog's one-field status line: made on first use, hidden rather
// than destroyed, kept at the bottom over the full width, released on close.
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

constexpr int kStatusLineHeight = 18;  // what the dialog grows by while the line shows

const Symbol kInfoItem = "INFO"_sym;

// Grows or shrinks the dialog downwards: its top-left corner stays.
void GrowHeight(HWND dialog, int by) {
    RECT frame{};
    ::GetWindowRect(dialog, &frame);
    ::SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + by,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool _DIALOGWINDOW::STATUSBARSHOW(bool lShow) {
    if (!OSTATUSBAR) {
        RECT client{};
        ::GetClientRect(HANDLE(), &client);
        OSTATUSBAR = std::make_unique<class STATUSBAR>(this);
        OSTATUSBAR->ADDITEM(STATUSBARITEM(kInfoItem, client.right, 0));
        OSTATUSBAR->SETTEXT(" ", kInfoItem);
        OSTATUSBAR->HIDE();
    }
    if (lShow && !OSTATUSBAR->ISVISIBLE()) {
        GrowHeight(HANDLE(), kStatusLineHeight);
        ::SendMessageA(OSTATUSBAR->HANDLE(), WM_SIZE, 0, 0);  // to the bottom edge
        OSTATUSBAR->SHOW();
    } else if (!lShow && OSTATUSBAR->ISVISIBLE()) {
        OSTATUSBAR->HIDE();
        GrowHeight(HANDLE(), -kStatusLineHeight);
    }
    return lShow;
}

void _DIALOGWINDOW::STATUSBARINFOTEXT(const Value& cText) {
    if (OSTATUSBAR) OSTATUSBAR->SETTEXT(" " + (cText.IsString() ? cText.AsString() : std::string()), kInfoItem);
}

void _DIALOGWINDOW::RESIZE(EVENT& oEvent) {
    // A status bar lays itself out over its parent's bottom edge when told of a size change.
    if (OSTATUSBAR) ::SendMessageA(OSTATUSBAR->HANDLE(), WM_SIZE, 0, 0);
    DIALOGWINDOW::RESIZE(oEvent);
}

}  // namespace brinsolate
