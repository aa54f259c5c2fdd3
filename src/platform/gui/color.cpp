/*
 * Registers COLOR with the runtime and builds a colour from a predefined code.
 */
#include "platform/gui/color.h"

#include <array>

namespace brinsolate {

COLOR::COLOR(int code) {
    static constexpr std::array<COLORREF, 8> kPredefined = {
        RGB(0, 0, 0),   RGB(128, 128, 128), RGB(0, 255, 0),   RGB(255, 255, 192),
        RGB(255, 0, 0), RGB(0, 0, 255),     RGB(255, 255, 0), RGB(255, 255, 255),
    };
    // Example: code 4 gives RGB(255,0,0); codes -1 or 8 fall outside the table and give black.
    value_ = code >= 0 && code < int(kPredefined.size()) ? kPredefined[size_t(code)] : RGB(0, 0, 0);
}

DEFINE_CLASS(COLOR)

}  // namespace brinsolate
