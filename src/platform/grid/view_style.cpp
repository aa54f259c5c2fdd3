/*
 * Turns grid alignment numbers into single-line DrawText flags.
 */
#include "platform/grid/view_style.h"

namespace brinsolate {

UINT grid_alignment::DrawTextFlags(int alignment) {
    UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // For example, 0x302 splits into horizontal 2 (DT_RIGHT) and vertical 0x300 (DT_VCENTER),
    // while 0 gives DT_LEFT and DT_TOP.
    const int horizontal = alignment & 0xFF, vertical = alignment & 0xFF00;
    flags |= horizontal == kRight ? DT_RIGHT : horizontal == kCentred ? DT_CENTER : DT_LEFT;
    flags |= vertical == kBottom ? DT_BOTTOM : vertical == kMiddle ? DT_VCENTER : DT_TOP;
    return flags;
}

DEFINE_CLASS(BVIEWSTYLE)

}  // namespace brinsolate
