// RADIOBUTTONGROUP: a group box whose radio buttons make one choice. Each
// button stands for a value; the group's VALUE is the value of the pressed
// button. The buttons belong to the window, the group only points at them.
#pragma once

#include <utility>
#include <vector>

#include "platform/gui/controls/group_box.h"
#include "platform/gui/controls/radio_button.h"

namespace brinsolate {

class RADIOBUTTONGROUP : public GROUPBOX {
    DECLARE_CLASS(RADIOBUTTONGROUP, GROUPBOX)
    using GROUPBOX::GROUPBOX;

    // The buttons of the choice with the value each stands for, replacing
    // any given before.
    void FILLUSING(std::vector<std::pair<RADIOBUTTON*, Value>> buttons) { buttons_ = std::move(buttons); }
    const std::vector<std::pair<RADIOBUTTON*, Value>>& BUTTONS() const { return buttons_; }

    // The value of the first pressed button; NIL while none is pressed.
    Value VALUE() const override;
    // Presses the button of `value` and releases the others; a value that
    // no button stands for releases them all.
    void VALUE(const Value& value) override;

private:
    std::vector<std::pair<RADIOBUTTON*, Value>> buttons_;
};

}  // namespace brinsolate
