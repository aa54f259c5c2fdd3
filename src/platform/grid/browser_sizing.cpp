// Resizing columns and rows with the mouse. A column is sized by the right
// edge of its caption; a row by its lower edge in the frozen columns, the
// grid's fixed left part (the rest of the data area belongs to clicks and to
// the owner's drag-to-scroll, so a grid without frozen columns keeps its row
// height).
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/grid/browser.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

constexpr int kColumnEdgeSlack = 3;  // pixels either side of a column's right edge
constexpr int kRowEdgeSlack = 2;     // pixels either side of a row's lower edge
constexpr int kSmallestColumnWidth = 4;
constexpr int kSmallestRowHeight = 4;

// Follows the mouse while the left button is held; `moved` gets each position
// in the window's client coordinates. The drag ends at the release, when
// another window takes the mouse, or when the program ends (WM_QUIT is posted
// again for the outer loop).
void FollowLeftButtonDrag(HWND window, const std::function<void(int x, int y)>& moved) {
    ::SetCapture(window);
    MSG m{};
    for (;;) {
        const BOOL got = ::GetMessageA(&m, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(int(m.wParam));
            break;
        }
        if (got < 0 || m.message == WM_LBUTTONUP) break;
        if (m.message == WM_MOUSEMOVE && m.hwnd == window) {
            if (!(m.wParam & MK_LBUTTON)) break;  // the release went elsewhere
            moved(short(LOWORD(m.lParam)), short(HIWORD(m.lParam)));
            continue;
        }
        ::DispatchMessageA(&m);
        if (::GetCapture() != window) break;
    }
    if (::GetCapture() == window) ::ReleaseCapture();
}

}  // namespace

BBROWSER::SizingEdge BBROWSER::SizingEdgeAt(int x, int y) const {
    if (y < captionHeight_) {
        for (int i = 1; i <= int(open_.size()); ++i) {
            int left = 0, right = 0;
            if (ColumnSpan(i, left, right) && std::abs(x - right) <= kColumnEdgeSlack) return {SizingEdge::kColumn, i};
        }
        return {};
    }
    const int column = ColumnAt(x);
    if (!column || column > freeze_) return {};
    const int row = (y - captionHeight_ + rowHeight_ / 2) / rowHeight_;  // the nearest lower edge
    if (row < 1 || row > VISIBLEROWCOUNT()) return {};
    if (std::abs(y - (captionHeight_ + row * rowHeight_)) > kRowEdgeSlack) return {};
    return {SizingEdge::kRow, row};
}

bool BBROWSER::SetSizingCursor() const {
    ::POINT p{};
    ::GetCursorPos(&p);
    ::ScreenToClient(HANDLE(), &p);
    const SizingEdge edge = SizingEdgeAt(p.x, p.y);
    if (edge.kind == SizingEdge::kNone) return false;
    ::SetCursor(::LoadCursorA(nullptr, edge.kind == SizingEdge::kColumn ? IDC_SIZEWE : IDC_SIZENS));
    return true;
}

// The size follows the mouse's way from where the drag began, so a press a
// pixel or two beside the edge makes no jump.
void BBROWSER::ResizeColumnWithMouse(int openColumn, int fromX) {
    BDATACOLUMN* column = GETOPENCOLUMN(openColumn);
    if (!column) return;
    const int start = column->WIDTH;
    FollowLeftButtonDrag(HANDLE(), [&](int x, int) {
        const int width = std::max(kSmallestColumnWidth, start + x - fromX);
        if (width == column->WIDTH) return;
        column->WIDTH = width;
        UpdateScrollBars();
        REDRAW();
        ::UpdateWindow(HANDLE());
    });
}

void BBROWSER::ResizeRowWithMouse() {
    ::POINT from{};
    ::GetCursorPos(&from);
    ::ScreenToClient(HANDLE(), &from);
    const int start = rowHeight_;
    FollowLeftButtonDrag(HANDLE(), [&](int, int y) {
        const int height = std::max(kSmallestRowHeight, start + y - int(from.y));
        if (height == rowHeight_) return;
        ROWHEIGHT(height);
        ::UpdateWindow(HANDLE());
    });
}

}  // namespace brinsolate
