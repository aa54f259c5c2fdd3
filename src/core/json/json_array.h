#pragma once
// A JSON array: values at positions 1 to SIZE.
#include <cstdint>
#include <vector>

#include "core/json/json_value.h"
#include "core/json/json_wrap.h"

namespace brinsolate {

class JSONARRAY : public VOBJECT {
    DECLARE_CLASS(JSONARRAY, VOBJECT)

    std::int32_t SIZE() const { return static_cast<std::int32_t>(AVALUES_.size()); }
    bool CLEAR();

    template <class T>
    JsonValueRef ADD(T&& value) {
        return AVALUES_.emplace_back(MakeJsonValue(std::forward<T>(value)));
    }

    // The element at the position; no object outside 1 to SIZE.
    JsonValueRef GETJSON(std::uint32_t position) const;
    // Replaces the element at the position and answers the new one; outside
    // 1 to SIZE nothing changes and no object is answered.
    template <class T>
    JsonValueRef SETJSON(std::uint32_t position, T&& value) {
        if (!Holds(position)) return nullptr;
        return AVALUES_[position - 1] = MakeJsonValue(std::forward<T>(value));
    }
    // Deletes the element; the later ones move up one place.
    bool REMOVE(std::uint32_t position);

    const std::vector<JsonValueRef>& AVALUES() const { return AVALUES_; }

private:
    friend class JSONPARSER;  // the reader fills each container's lists in one piece

    bool Holds(std::uint32_t position) const { return position >= 1 && position <= AVALUES_.size(); }

    std::vector<JsonValueRef> AVALUES_;
};

}  // namespace brinsolate
