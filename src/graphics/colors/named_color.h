// _COLOR: a colour that also takes the framework's named-colour codes. A
// code given alone (no green, no blue) stands for a fixed red-green-blue
// triple, or for the system's button-face (61) or window (62) colour as it
// is when the colour is made; every other set of arguments means what it
// means to COLOR (a single number is one of COLOR's own codes).
#pragma once

#include <optional>

#include "platform/gui/color.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class _COLOR : public COLOR {
    DECLARE_CLASS(_COLOR, COLOR)
    // COLOR's member Value() hides the runtime's type here, hence the namespace.
    explicit _COLOR(const brinsolate::Value& nRed, const brinsolate::Value& nGreen = brinsolate::Value(),
                    const brinsolate::Value& nBlue = brinsolate::Value());
};

// A subclass nothing creates; kept because the system names it.
class MYCLR : public _COLOR {
    DECLARE_CLASS(MYCLR, _COLOR)
    using _COLOR::_COLOR;
};

// The colour a named-colour code stands for; none for a number outside the table.
std::optional<COLORREF> NamedColor(int code);

}  // namespace brinsolate
