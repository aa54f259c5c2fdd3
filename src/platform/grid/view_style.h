// BVIEWSTYLE: how a caption or data area draws: alignment, font and
// colours. A column's style overrides the grid's where it sets a value.
//
// Alignment numbers: a horizontal part (2 right, 3 centred, anything else
// left) plus a vertical part (0x200 bottom, 0x300 centred, anything else top).
#pragma once

#include <memory>
#include <optional>

#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"

namespace brinsolate {

namespace grid_alignment {
inline constexpr int kRight = 2;
inline constexpr int kCentred = 3;
inline constexpr int kBottom = 0x200;
inline constexpr int kMiddle = 0x300;
// DrawText flags for an alignment number.
UINT DrawTextFlags(int alignment);
}  // namespace grid_alignment

class BVIEWSTYLE : public VOBJECT {
    DECLARE_CLASS(BVIEWSTYLE, VOBJECT)
    BVIEWSTYLE() = default;

    int ALIGNMENT = 0;  // 0: the enclosing style's
    std::shared_ptr<class FONT> FONT;
    std::optional<COLOR> FOREGROUND;
    std::shared_ptr<BRUSH> BACKGROUND;
};

}  // namespace brinsolate
