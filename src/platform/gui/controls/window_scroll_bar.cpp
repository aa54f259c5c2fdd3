/*
 * Drives one standard scroll bar (SB_HORZ or SB_VERT) of an existing window through the Win32
 * scroll calls. The object keeps only the window handle, the bar and the block size, so each read
 * asks Windows afresh.
 */
#include "platform/gui/controls/window_scroll_bar.h"

#include <algorithm>

namespace brinsolate {

WINDOWSCROLLBAR::~WINDOWSCROLLBAR() {
    // The handle is checked first because the window may already be gone when the object is
    // destroyed.
    if (::IsWindow(window_)) ::ShowScrollBar(window_, bar_, FALSE);
}

void WINDOWSCROLLBAR::SHOW() { ::ShowScrollBar(window_, bar_, TRUE); }

SCROLLRANGE WINDOWSCROLLBAR::RANGE() const {
    SCROLLRANGE range;
    ::GetScrollRange(window_, bar_, &range.MIN, &range.MAX);
    return range;
}

void WINDOWSCROLLBAR::RANGE(SCROLLRANGE range) {
    // A range of one point would hide the bar: it stays until the object goes.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_DISABLENOSCROLL, range.MIN, range.MAX, 0, 0, 0};
    ::SetScrollInfo(window_, bar_, &info, TRUE);
}

int WINDOWSCROLLBAR::THUMBPOSITION() const { return ::GetScrollPos(window_, bar_); }

void WINDOWSCROLLBAR::THUMBPOSITION(int position) {
    const SCROLLRANGE range = RANGE();
    ::SetScrollPos(window_, bar_, std::clamp(position, range.MIN, std::max(range.MIN, range.MAX)), TRUE);
}

int WINDOWSCROLLBAR::TrackPosition() const {
    SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    ::GetScrollInfo(window_, bar_, &info);
    return info.nTrackPos;
}

DEFINE_CLASS(WINDOWSCROLLBAR)
DEFINE_CLASS(WINDOWHORIZONTALSCROLLBAR)
DEFINE_CLASS(WINDOWVERTICALSCROLLBAR)

}  // namespace brinsolate
