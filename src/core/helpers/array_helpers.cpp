/*
 * Inserts into and deletes from arrays at 1-based positions by turning each position into the
 * 0-based index that the array's Insert and Delete take; a bad delete position is reported through
 * RaiseSystemError.
 */
#include "core/helpers/array_helpers.h"

#include <string>

#include "core/helpers/system_error.h"

namespace brinsolate {

bool AINSERT(Array aArray, int nPos, const Value& uValue, bool lSpread) {
    const int length = static_cast<int>(aArray.Size());
    if (nPos < 0 || nPos > length + 1) return false;
    // Position 0 appends; otherwise nPos 3 becomes index 2, and the length + 1 becomes the size,
    // which also appends.
    std::size_t at = nPos == 0 ? aArray.Size() : static_cast<std::size_t>(nPos - 1);
    if (lSpread && uValue.IsArray()) {
        // A copy of the elements first: the array may be inserted into itself.
        const std::vector<Value> items = uValue.AsArray().Items();
        // Each element goes in at the next index, so the spread elements keep their order.
        for (const Value& item : items) aArray.Insert(at++, item);
    } else {
        aArray.Insert(at, uValue);
    }
    return true;
}

bool ADELETE(Array aArray, int nPos) {
    if (nPos < 1 || nPos > static_cast<int>(aArray.Size())) {
        RaiseSystemError(
            "ADelete: Bound Error, trying to delete exceed element of ARRAY (Element: " + std::to_string(nPos) + ")");
        return false;
    }
    aArray.Delete(static_cast<std::size_t>(nPos - 1));
    return true;
}

Array AASSIGNIFNULL(const Value& aArray) { return aArray.IsArray() ? aArray.AsArray() : Array(); }

}  // namespace brinsolate
