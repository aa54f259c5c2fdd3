// What the dialog base needs of controls whose classes live with the
// buttons, choices and list views: small interfaces that those classes
// implement, so the base works with any control that offers them.
#pragma once

namespace brinsolate {

// The framework push button's inactive look: while on, the button draws
// itself plain (face colour, frame, text) whenever its window has not got
// the focus. A modal dialog switches it on for its owner's buttons.
class OwnerFocusLook {
public:
    virtual ~OwnerFocusLook() = default;
    virtual void OWNERLOSTFOCUSDISABLE(bool lDisable) = 0;
};

}  // namespace brinsolate
