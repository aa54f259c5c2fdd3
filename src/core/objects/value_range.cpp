#include "core/objects/value_range.h"

#include "core/boxes/message_boxes.h"
#include "core/system/program_end.h"

namespace brinsolate {
namespace {

// Answers `bound` when it is a date or a number; otherwise shows the error
// for `boundName` and ends the program.
const Value& CheckedBound(const Value& bound, const char* boundName) {
    if (bound.IsDate() || bound.TypeLetter() == 'N') return bound;
    BOXERROR(nullptr, std::string("Value _Range:") + boundName + " must be DATE/NUMERIC !");
    VOQUIT();
}

}  // namespace

_RANGE::_RANGE(const Value& uMin, const Value& uMax) {
    MIN(uMin);
    MAX(uMax);
}

const Value& _RANGE::MIN(const Value& uMin) { return min_ = CheckedBound(uMin, "Min"); }

const Value& _RANGE::MAX(const Value& uMax) { return max_ = CheckedBound(uMax, "Max"); }

DEFINE_CLASS(_RANGE)
DECLARE_ACCESSES(_RANGE, MIN, MAX)

}  // namespace brinsolate
