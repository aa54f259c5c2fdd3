#pragma once
// Whether a tree read back from the writer's text is the tree that was
// written: same types, keys, strings, logic values and numbers, with the
// changes JSON text makes: a float written without decimals reads back as an
// integer, a number that is not finite is written as null, and the plain
// number text shows at most 40 decimals (smaller parts are rounded away).
#include <cmath>
#include <limits>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"

namespace brinsolate::testing {

inline bool IsNumberType(std::uint32_t type) { return type == kJsonInteger || type == kJsonFloat; }

inline bool SameNumber(double written, double read) {
    // Half the 40th decimal, and the few units in the last place that binary
    // floating point adds when a 5 just past the 40th decimal rounds up.
    constexpr double kSmallestShown = 0.5e-40;
    const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(written);
    return written == read || std::fabs(written - read) <= kSmallestShown + slack;
}

inline bool SameJson(const JSONVALUE& written, const JSONVALUE& read);

inline bool SameValues(const std::vector<JsonValueRef>& written, const std::vector<JsonValueRef>& read) {
    if (written.size() != read.size()) return false;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!SameJson(*written[i], *read[i])) return false;
    return true;
}

inline bool SameJson(const JSONVALUE& written, const JSONVALUE& read) {
    const auto wrote = written.JSONTYPE();
    const auto got = read.JSONTYPE();
    if (IsNumberType(wrote)) {
        const JsonFloat number = written.FloatWithDecimals();
        if (!std::isfinite(number.value)) return got == kJsonNull;
        const bool typeKept = wrote == got || (wrote == kJsonFloat && number.decimals == 0 && got == kJsonInteger);
        return typeKept && SameNumber(number.value, read.FloatWithDecimals().value);
    }
    if (wrote != got) return false;
    switch (wrote) {
        case kJsonString: return written.StoredString() == read.StoredString();
        case kJsonLogic: return written.VALASLOGIC() == read.VALASLOGIC();
        case kJsonObject:
            return written.VALASOBJECT()->ALLKEYS() == read.VALASOBJECT()->ALLKEYS() &&
                   SameValues(written.VALASOBJECT()->AVALUES(), read.VALASOBJECT()->AVALUES());
        case kJsonArray: return SameValues(written.VALASARRAY()->AVALUES(), read.VALASARRAY()->AVALUES());
        default: return true;  // null
    }
}

}  // namespace brinsolate::testing
