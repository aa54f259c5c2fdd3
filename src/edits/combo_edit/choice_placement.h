// Where a choice window opens beside its control, in screen pixels: below
// the control, or above it when it would run past the bottom of the work
// area and the control's top lies lower than the window is high (the height
// alone, not the work area's top, is compared). Horizontally the two kinds
// of choice window differ:
// - the combo edit's choice list aligns right edges once the control starts
//   in the right 40 % of the work area, else left edges, pushed back inside
//   the work area's right edge when needed;
// - the pick dialog aligns right edges whenever its left edge then stays at
//   a screen x of 0 or more, else as the choice list.
#pragma once

namespace brinsolate {

struct ScreenRect {
    long left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenPoint {
    long x = 0, y = 0;
};

enum class ChoiceAlign { ComboChoice, PickDialog };

ScreenPoint ChoiceWindowPlace(const ScreenRect& control, const ScreenRect& workArea, long width, long height,
                              ChoiceAlign align);

}  // namespace brinsolate
