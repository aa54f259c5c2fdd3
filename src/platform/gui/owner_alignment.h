// Owner alignment: how a control follows the size of its window's surface.
//
// An alignment value is a bit set. 0x80 marks the value as an alignment; a
// value without it aligns nothing. Above the mark lie four fields of two
// bits, one per quantity of the control's rectangle (client coordinates of
// the surface, counted from the top left):
//
//   0x0300 (bits  8, 9)  height
//   0x0C00 (bits 10, 11) width
//   0x3000 (bits 12, 13) top
//   0xC000 (bits 14, 15) left
//
// The low bit of a field makes its quantity follow the surface; the high bit
// says how. Low bit alone: the quantity grows by the whole change of the
// surface's height (top, height) or width (left, width) since the rectangle
// was recorded. Both bits: it is scaled by the ratio of the surface's size
// now to its size then. High bit alone, or neither: it stays as recorded.
// So 1408 (0x0580) follows the width and the height, 5248 (0x1480) follows
// the width and keeps to the bottom edge, 16512 (0x4080) keeps to the right
// edge, 1920 (0x0780) follows the width and scales the height, and 65408
// (0xFF80) scales everything, which keeps a row of buttons sharing the width.
#pragma once

#include "platform/gui/canvas_coordinates.h"

namespace brinsolate {

constexpr int kOwnerAlignmentMark = 0x80;

constexpr bool IsOwnerAlignment(int alignment) { return (alignment & kOwnerAlignmentMark) != 0; }

// A control's rectangle on its window's surface, counted from the top left.
struct AlignedBox {
    int LEFT = 0;
    int TOP = 0;
    int WIDTH = 0;
    int HEIGHT = 0;
    bool operator==(const AlignedBox&) const = default;
};

// Where a control recorded at `box` on a surface of client size `recorded`
// goes on a surface of client size `now`. Widths and heights never fall
// below 0; a quantity to be scaled stays as recorded when the recorded
// surface had no extent that way.
AlignedBox AlignedPlacement(int alignment, const AlignedBox& box, DIMENSION recorded, DIMENSION now);

}  // namespace brinsolate
