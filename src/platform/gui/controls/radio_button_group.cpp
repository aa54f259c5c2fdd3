/*
 * Maps the group's VALUE onto its radio buttons by scanning buttons_ in the order FILLUSING gave
 * them.
 */
#include "platform/gui/controls/radio_button_group.h"

namespace brinsolate {

Value RADIOBUTTONGROUP::VALUE() const {
    for (const auto& [button, value] : buttons_)
        if (button->PRESSED()) return value;
    return {};
}

void RADIOBUTTONGROUP::VALUE(const Value& value) {
    bool pressed = false;
    for (const auto& [button, buttonValue] : buttons_) {
        // Only the first button whose value matches is pressed: with values {A, B, A}, VALUE(A)
        // presses the first button and releases the third.
        const bool match = !pressed && buttonValue == value;
        button->PRESSED(match);
        pressed = pressed || match;
    }
}

DEFINE_CLASS(RADIOBUTTONGROUP)

}  // namespace brinsolate
