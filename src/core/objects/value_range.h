// _RANGE: the lower and upper bound that edits, date combos, page fields and
// list views use to limit what may be entered.
#pragma once

#include "platform/runtime/object.h"

namespace brinsolate {

// Both bounds are stored as given (no conversion, no ordering check). A
// bound that is neither a date nor a number is a programming error: an error
// box names the bound and the program ends through VOQUIT. Code that passes
// user or registry input must therefore check it first.
class _RANGE : public VOBJECT {
    DECLARE_CLASS(_RANGE, VOBJECT)
    _RANGE(const Value& uMin, const Value& uMax);

    const Value& MIN() const { return min_; }
    const Value& MIN(const Value& uMin);
    const Value& MAX() const { return max_; }
    const Value& MAX(const Value& uMax);

private:
    Value min_;
    Value max_;
};

}  // namespace brinsolate
