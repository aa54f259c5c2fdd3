/*
 * Keeps the status bar's parts in step with items_: each added item and each resize recomputes the
 * parts' right edges, and callers address items by name through IndexOf. The optional clock item
 * sits at index timeItem_. It is left out of name lookups and is refreshed by a one-second timer
 * that DISPATCH catches.
 */
#include "platform/gui/controls/status_bar.h"

#include <cstdio>

#include "platform/runtime/services.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// The timer id that DISPATCH matches to tell the clock's ticks from other timers.
constexpr UINT_PTR kClockTimer = 0x7151;

std::string TimeText() {
    const LocalTime now = Services().Now();
    // Room for "HH:MM:SS" and its terminator; 9:05:03 prints as "09:05:03".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

}  // namespace

STATUSBAR::STATUSBAR(WINDOW* owner, int id, DWORD style)
    : CONTROL(owner, id, {}, {}, STATUSCLASSNAMEA, style | WS_VISIBLE) {}

void STATUSBAR::ADDITEM(const STATUSBARITEM& item) {
    items_.push_back(item);
    LayOutItems();
}

int STATUSBAR::IndexOf(Symbol item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].NAMESYM == item && int(i) != timeItem_) return int(i);
    return -1;
}

// SB_SETTEXT takes the part index in the low byte of wParam and the SBT_* drawing type above it,
// so the item's style is or-ed in.
void STATUSBAR::SETTEXT(const std::string& text, Symbol item) {
    const int index = IndexOf(item);
    if (index < 0) return;
    ::SendMessageA(HANDLE(), SB_SETTEXTA, WPARAM(index) | WPARAM(items_[size_t(index)].STYLE),
                   reinterpret_cast<LPARAM>(text.c_str()));
}

std::string STATUSBAR::GETTEXT(Symbol item) const {
    const int index = IndexOf(item);
    if (index < 0) return {};
    // The low word of SB_GETTEXTLENGTH is the length without the terminator, hence the extra byte;
    // the string is then cut to the length that SB_GETTEXT reports.
    std::string text(LOWORD(::SendMessageA(HANDLE(), SB_GETTEXTLENGTHA, index, 0)) + 1, '\0');
    text.resize(LOWORD(::SendMessageA(HANDLE(), SB_GETTEXTA, index, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

void STATUSBAR::DISPLAYTIME() {
    if (timeItem_ >= 0) return;
    // As wide as the time in the bar's font, with room for the item's borders.
    ::SIZE extent{};
    {
        const WindowDc dc(HANDLE());
        const SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(::SendMessageA(HANDLE(), WM_GETFONT, 0, 0)));
        ::GetTextExtentPoint32A(dc.get(), "00:00:00", 8, &extent);
    }
    // The index is taken before ADDITEM pushes the item, so it is the new item's position.
    timeItem_ = int(items_.size());
    ADDITEM(STATUSBARITEM(Symbol(), extent.cx + 12));
    ShowTime();
    ::SetTimer(HANDLE(), kClockTimer, 1000, nullptr);
}

void STATUSBAR::ShowTime() {
    ::SendMessageA(HANDLE(), SB_SETTEXTA, WPARAM(timeItem_), reinterpret_cast<LPARAM>(TimeText().c_str()));
}

void STATUSBAR::LayOutItems() {
    if (items_.empty()) return;
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    // Right edges, from the last item (which ends at the bar's end) backwards.
    std::vector<int> rightEdges(items_.size(), -1);
    int edge = client.right;
    // Each item from the last down to the second moves the edge left by its width and hands that
    // edge to the item before it, so the first item's WIDTH is never read. With a 500-pixel bar
    // and widths x, 100 and 80, the edges are 320, 420 and -1, where -1 runs the last part to the
    // end.
    for (size_t i = items_.size() - 1; i > 0; --i) {
        edge -= items_[i].WIDTH;
        rightEdges[i - 1] = edge > 0 ? edge : 0;
    }
    ::SendMessageA(HANDLE(), SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
}

LRESULT STATUSBAR::DISPATCH(EVENT& e) {
    // Clock ticks are answered here and do not reach CONTROL::DISPATCH.
    if (e.MESSAGE() == WM_TIMER && e.WPARAM() == kClockTimer) {
        ShowTime();
        return 0;
    }
    const LRESULT result = CONTROL::DISPATCH(e);
    // The edges are measured from the client's right side, so a new size moves them.
    if (e.MESSAGE() == WM_SIZE) LayOutItems();
    return result;
}

DEFINE_CLASS(STATUSBARITEM)
DEFINE_CLASS(STATUSBAR)

}  // namespace brinsolate
