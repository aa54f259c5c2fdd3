// What FILLUSING of the framework's list and combo boxes does to the items
// before the platform fills the control: the none entry in front, and no
// item whose return value is excluded.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// The entry that stands for "no choice".
struct NoneEntry {
    std::string text = "---";
    std::int32_t value = 0;
};

// A copy of `contents` (elements {text, return value} or a text that is its
// own return value), with the none entry first when `addNone`, without every
// item whose return value equals one of `excluded`; the none entry too.
Array ChoiceItems(const Array& contents, bool addNone, const NoneEntry& none, const Array& excluded);

// The return value of one element of a contents array.
Value ItemReturnValue(const Value& element);

}  // namespace brinsolate
