/*
 * Paints _GBFILLED itself: WM_PAINT goes to DRAWGROUPBOX in place of the group box's own painting,
 * and every other message goes on to _GROUPBOX::DISPATCH.
 */
#include "windows/controls/filled_group_box.h"

#include "platform/gui/brush.h"
#include "platform/win32/handles.h"

namespace brinsolate {

LRESULT _GBFILLED::DISPATCH(EVENT& e) {
    if (e.MESSAGE() != WM_PAINT) return _GROUPBOX::DISPATCH(e);
    DRAWGROUPBOX();
    return 0;
}

void _GBFILLED::DRAWGROUPBOX() {
    const PaintCycle paint(HANDLE());
    HDC dc = paint.get();
    RECT box{};
    ::GetClientRect(HANDLE(), &box);
    HBRUSH brush = BACKGROUND() ? BACKGROUND()->HANDLE() : ::GetSysColorBrush(COLOR_BTNFACE);
    box.top += 6;
    // Rectangle fills with the selected brush and outlines with the selected pen, both selected
    // only for this paint.
    const SelectedObject selectedBrush(dc, brush);
    const SelectedObject selectedPen(dc, ::GetStockObject(BLACK_PEN));
    ::Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

DEFINE_CLASS(_GROUPBOX)
DEFINE_CLASS(_GBFILLED)

}  // namespace brinsolate
