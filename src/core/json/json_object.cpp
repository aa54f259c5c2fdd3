#include "core/json/json_object.h"

#include <algorithm>

namespace brinsolate {

bool JSONOBJECT::CLEAR() {
    AKEYS_.clear();
    AVALUES_.clear();
    return true;
}

JsonValueRef JSONOBJECT::AddPair(std::string key, JsonValueRef value) {
    AKEYS_.push_back(std::move(key));
    return AVALUES_.emplace_back(std::move(value));
}

void JSONOBJECT::ADDARRAY(const std::vector<std::string>& keys, const Array& values) {
    for (std::size_t i = 0; i < keys.size(); ++i) ADD(keys[i], i < values.Size() ? values[i] : Value());
}

JsonValueRef JSONOBJECT::GETJSONVALUE(JsonKey where) const {
    std::int64_t position = where.Position();
    if (where.ByKey()) {
        const auto found = std::find(AKEYS_.begin(), AKEYS_.end(), where.Key());
        position = found == AKEYS_.end() ? 0 : found - AKEYS_.begin() + 1;
    }
    if (position < 1 || position > static_cast<std::int64_t>(AVALUES_.size())) return nullptr;
    return AVALUES_[static_cast<std::size_t>(position - 1)];
}

std::vector<JsonValueRef> JSONOBJECT::ALLVALUESFORKEY(std::string_view key) const {
    std::vector<JsonValueRef> found;
    for (std::size_t i = 0; i < AKEYS_.size(); ++i)
        if (AKEYS_[i] == key) found.push_back(AVALUES_[i]);
    return found;
}

bool JSONOBJECT::REMOVE(std::string_view key) {
    const auto found = std::find(AKEYS_.begin(), AKEYS_.end(), key);
    if (found == AKEYS_.end()) return false;
    AVALUES_.erase(AVALUES_.begin() + (found - AKEYS_.begin()));
    AKEYS_.erase(found);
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
