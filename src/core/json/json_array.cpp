/*
 * Array operations on 1-based positions, where Holds checks 1 to SIZE and a position outside it
 * answers no object or FALSE.
 */
#include "core/json/json_array.h"

namespace brinsolate {

bool JSONARRAY::CLEAR() {
    AVALUES_.clear();
    return true;
}

JsonValueRef JSONARRAY::GETJSON(std::uint32_t position) const {
    return Holds(position) ? AVALUES_[position - 1] : nullptr;
}

bool JSONARRAY::REMOVE(std::uint32_t position) {
    if (!Holds(position)) return false;
    AVALUES_.erase(AVALUES_.begin() + (position - 1));
    return true;
}

DEFINE_CLASS(JSONARRAY)

}  // namespace brinsolate
