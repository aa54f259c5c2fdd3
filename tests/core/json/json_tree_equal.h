#pragma once
// Whether a tree read back from the writer's text is the tree that was
// written: same types, keys, strings, logic values and numbers, with the
// changes JSON text makes: a float written without decimals reads back as an
// integer, a number that is not finite is written as null, and the plain
// number text shows at most 40 decimals (smaller parts are rounded away).
#include <cmath>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"

namespace brinsolate::testing {

inline bool IsNumberType(std::uint32_t type) { return type == kJsonInteger || type == kJsonFloat; }

inline bool SameNumber(double written, double read) {
    constexpr double kSmallestShown = 0.5e-40;  // half the 40th decimal
    return written == read || std::fabs(written - read) <= kSmallestShown;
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
        case kJsonObject: {
            const auto& a = *written.VALASOBJECT();
            const auto& b = *read.VALASOBJECT();
            if (a.ALLKEYS() != b.ALLKEYS()) return false;
            for (std::size_t i = 0; i < a.AVALUES().size(); ++i)
                if (!SameJson(*a.AVALUES()[i], *b.AVALUES()[i])) return false;
            return true;
        }
        case kJsonArray: {
            const auto& a = *written.VALASARRAY();
            const auto& b = *read.VALASARRAY();
            if (a.SIZE() != b.SIZE()) return false;
            for (std::size_t i = 0; i < a.AVALUES().size(); ++i)
                if (!SameJson(*a.AVALUES()[i], *b.AVALUES()[i])) return false;
            return true;
        }
        default: return true;  // null
    }
}

}  // namespace brinsolate::testing
