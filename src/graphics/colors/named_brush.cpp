#include "graphics/colors/named_brush.h"

#include "graphics/colors/named_color.h"

namespace brinsolate {
namespace {

// A colour object is used as it is; an object of another class gives
// COLOR's default, black.
COLOR ColorOf(const Value& uColor, const Value& nGreen, const Value& nBlue) {
    if (uColor.IsObject()) {
        const auto* color = dynamic_cast<const COLOR*>(uColor.AsObject().get());
        return color ? *color : COLOR(0);
    }
    if (uColor.IsNumeric() && nGreen.IsNil() && nBlue.IsNil()) return _COLOR(uColor);
    return _COLOR(uColor, nGreen, nBlue);
}

// With a colour object the second argument is the hatch style.
int HatchOf(const Value& uColor, const Value& nGreen, const Value& kHatchStyle) {
    const Value& hatch = uColor.IsObject() ? nGreen : kHatchStyle;
    return hatch.IsNumeric() ? int(hatch.AsLong()) : 0;
}

}  // namespace

_BRUSH::_BRUSH(const Value& uColor, const Value& nGreen, const Value& nBlue, const Value& kHatchStyle)
    : BRUSH(ColorOf(uColor, nGreen, nBlue), HatchOf(uColor, nGreen, kHatchStyle)) {}

DEFINE_CLASS(_BRUSH)

}  // namespace brinsolate
