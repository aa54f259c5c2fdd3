/*
 * Sets a text control's background from a brush object, or from any other value made into a
 * _BRUSH.
 */
#include <memory>

#include "graphics/colors/named_brush.h"
#include "platform/gui/text_control.h"

namespace brinsolate {

Value BACKGROUNDEX(TEXTCONTROL& control, const Value& uBrush) {
    auto brush = uBrush.IsObject() ? std::dynamic_pointer_cast<BRUSH>(uBrush.AsObject()) : nullptr;
    control.BACKGROUND(brush ? std::move(brush) : std::make_shared<_BRUSH>(uBrush));
    return uBrush;
}

}  // namespace brinsolate
