// The component's own editor controls and brush: BCHECKBOX, a check box
// with a third state for numeric cells (0 off, 1 on, 2 undecided); BBRUSH,
// a brush of one of the system's colours.
#pragma once

#include "platform/gui/brush.h"
#include "platform/gui/controls/check_box.h"

namespace brinsolate {

class BCHECKBOX : public CHECKBOX {
    DECLARE_CLASS(BCHECKBOX, CHECKBOX)
    // `style`'s button type (its low four bits) is replaced by BS_AUTO3STATE.
    BCHECKBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style);

    // 0, 1 or 2; a logic value sets 0 or 1.
    Value VALUE() const override;
    void VALUE(const Value& value) override;
};

class BBRUSH : public BRUSH {
    DECLARE_CLASS(BBRUSH, BRUSH)
    // The brush of system colour `index` (COLOR_WINDOW, ...).
    explicit BBRUSH(int systemColor);
};

}  // namespace brinsolate
