/*
 * Keeps an object's pairs as two parallel lists, the i-th key naming the i-th value. The key list
 * may be shared with other objects, so every key change goes through OwnKeys, which copies the
 * list first when it is shared. Lookups scan the keys for the first exact match and turn it into a
 * 1-based position. The typed getters read the value found through one JSONVALUE method, or answer
 * a fallback.
 */
#include "core/json/json_object.h"

#include <algorithm>

namespace brinsolate {

bool JSONOBJECT::CLEAR() {
    AKEYS_.reset();
    AVALUES_.clear();
    return true;
}

const std::vector<std::string>& JSONOBJECT::ALLKEYS() const {
    static const std::vector<std::string> kNone;
    return AKEYS_ ? *AKEYS_ : kNone;
}

// Copy on write: with no list, or with one another object also holds, a fresh copy becomes this
// object's own, so changes never reach the objects sharing it.
std::vector<std::string>& JSONOBJECT::OwnKeys() {
    if (!AKEYS_ || AKEYS_.use_count() > 1) AKEYS_ = std::make_shared<std::vector<std::string>>(ALLKEYS());
    return *AKEYS_;
}

JsonValueRef JSONOBJECT::AddPair(std::string key, JsonValueRef value) {
    OwnKeys().push_back(std::move(key));
    return AVALUES_.emplace_back(std::move(value));
}

void JSONOBJECT::ADDARRAY(const std::vector<std::string>& keys, const Array& values) {
    // Keys a, b and c with the values {1} give a:1, b:null and c:null; values beyond the keys are
    // ignored.
    for (std::size_t i = 0; i < keys.size(); ++i) ADD(keys[i], i < values.Size() ? values[i] : Value());
}

JsonValueRef JSONOBJECT::GETJSONVALUE(JsonKey where) const {
    std::int64_t position = where.Position();
    if (where.ByKey()) {
        const auto& keys = ALLKEYS();
        const auto found = std::find(keys.begin(), keys.end(), where.Key());
        // Key "b" in the keys a and b gives position 2; a missing key gives 0, which the range
        // check below turns into no object.
        position = found == keys.end() ? 0 : found - keys.begin() + 1;
    }
    if (position < 1 || position > static_cast<std::int64_t>(AVALUES_.size())) return nullptr;
    return AVALUES_[static_cast<std::size_t>(position - 1)];
}

std::vector<JsonValueRef> JSONOBJECT::ALLVALUESFORKEY(std::string_view key) const {
    std::vector<JsonValueRef> found;
    const auto& keys = ALLKEYS();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) found.push_back(AVALUES_[i]);
    return found;
}

bool JSONOBJECT::REMOVE(std::string_view key) {
    const auto& keys = ALLKEYS();
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return false;
    // The index is taken while found still points into the shared list, before OwnKeys may replace
    // that list with a copy; the same index holds in the copy.
    const auto position = found - keys.begin();
    AVALUES_.erase(AVALUES_.begin() + position);
    auto& own = OwnKeys();
    own.erase(own.begin() + position);
    return true;
}

template <class R>
R JSONOBJECT::ReadFound(JsonKey where, R (JSONVALUE::*read)() const, R none) const {
    const auto value = GETJSONVALUE(where);
    return value ? ((*value).*read)() : none;
}

Value JSONOBJECT::GETUSUAL(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASUSUAL, Value(ObjectRef())); }
std::string JSONOBJECT::GETSTRING(JsonKey where) const {
    return ReadFound(where, &JSONVALUE::VALASSTRING, std::string());
}
std::int32_t JSONOBJECT::GETLONGINT(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASLONGINT, 0); }
std::uint32_t JSONOBJECT::GETDWORD(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASDWORD, 0u); }
double JSONOBJECT::GETFLOAT(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASFLOAT, 0.0); }
bool JSONOBJECT::GETLOGIC(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASLOGIC, false); }
Date JSONOBJECT::GETDATE(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASDATE, Date()); }
// A missing key gives "" here, while a null value's VALASTIME gives "00:00".
std::string JSONOBJECT::GETTIME(JsonKey where) const { return ReadFound(where, &JSONVALUE::VALASTIME, std::string()); }

DEFINE_CLASS(JSONOBJECT)

}  // namespace brinsolate
