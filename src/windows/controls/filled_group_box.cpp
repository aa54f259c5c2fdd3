#include "windows/controls/filled_group_box.h"

#include "platform/gui/brush.h"
#include "platform/gui/device_context.h"

namespace brinsolate {

LRESULT _GBFILLED::DISPATCH(EVENT& e) {
    if (e.MESSAGE() != WM_PAINT) return _GROUPBOX::DISPATCH(e);
    DRAWGROUPBOX();
    return 0;
}

void _GBFILLED::DRAWGROUPBOX() {
    const PaintCycle paint(HANDLE());
    HDC dc = paint.Dc();
    RECT box{};
    ::GetClientRect(HANDLE(), &box);
    HBRUSH brush = BACKGROUND() ? BACKGROUND()->HANDLE() : ::GetSysColorBrush(COLOR_BTNFACE);
    box.top += 6;
    HGDIOBJ oldBrush = ::SelectObject(dc, brush);
    HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    ::Rectangle(dc, box.left, box.top, box.right, box.bottom);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
}

DEFINE_CLASS(_GROUPBOX)
DEFINE_CLASS(_GBFILLED)

}  // namespace brinsolate
