// TEXTCONTROL::BACKGROUNDEX: a background from a brush or from anything the
// framework's brush is made from.
#include <memory>

#include "graphics/colors/named_brush.h"
#include "platform/gui/text_control.h"

namespace brinsolate {

Value TEXTCONTROL::BACKGROUNDEX(const Value& uBrush) {
    auto brush = uBrush.IsObject() ? std::dynamic_pointer_cast<BRUSH>(uBrush.AsObject()) : nullptr;
    BACKGROUND(brush ? std::move(brush) : std::make_shared<_BRUSH>(uBrush));
    return uBrush;
}

}  // namespace brinsolate
