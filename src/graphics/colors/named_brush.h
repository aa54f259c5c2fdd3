// _BRUSH: a brush whose colour is made through _COLOR, so the named-colour
// codes work for brushes too. Accepted forms: a colour object alone; a
// colour object and a hatch style; a named-colour code alone; red, green and
// blue with an optional hatch style as fourth argument. Hatch styles are
// BRUSH's (1 to 6; anything else is solid).
#pragma once

#include "platform/gui/brush.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class _BRUSH : public BRUSH {
    DECLARE_CLASS(_BRUSH, BRUSH)
    explicit _BRUSH(const Value& uColor, const Value& nGreen = Value(), const Value& nBlue = Value(),
                    const Value& kHatchStyle = Value());
};

class TEXTCONTROL;

// TEXTCONTROL:BACKGROUNDEX: the background from a brush object as it is; any
// other value (a colour object, a named-colour code) made into a _BRUSH
// first. Answers the value.
Value BACKGROUNDEX(TEXTCONTROL& control, const Value& uBrush);

}  // namespace brinsolate
