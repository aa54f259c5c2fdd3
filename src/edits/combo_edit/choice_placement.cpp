/*
 * Pure arithmetic on screen rectangles that gives a choice window's top-left corner; it makes no
 * window calls, so callers pass the measured rectangles and size.
 */
#include "edits/combo_edit/choice_placement.h"

namespace brinsolate {

ScreenPoint ChoiceWindowPlace(const ScreenRect& control, const ScreenRect& workArea, long width, long height,
                              ChoiceAlign align) {
    ScreenPoint place;
    const bool above = control.bottom + height > workArea.bottom && control.top > height;
    place.y = above ? control.top - height : control.bottom;
    // With a work area whose right edge is at 1000, a control starting at x 600 gives 600 >= 600,
    // so right edges align.
    const bool rightAligned = align == ChoiceAlign::ComboChoice ? double(control.left) >= 0.6 * double(workArea.right)
                                                                : control.right - width >= 0;
    if (rightAligned) place.x = control.right - width;
    else if (control.left + width > workArea.right) place.x = workArea.right - width;
    else place.x = control.left;
    return place;
}

}  // namespace brinsolate
