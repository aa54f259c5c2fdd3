#pragma once
// A JSON object: key and value pairs in the order they were added. Keys are
// kept exactly as given and may repeat; lookups by key find the first pair.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_key.h"
#include "core/json/json_value.h"
#include "core/json/json_wrap.h"

namespace brinsolate {

class JSONOBJECT : public VOBJECT {
    DECLARE_CLASS(JSONOBJECT, VOBJECT)

    std::int32_t SIZE() const { return static_cast<std::int32_t>(AVALUES_.size()); }
    bool CLEAR();

    // Appends the pair; an earlier pair with the same key stays.
    template <class T>
    JsonValueRef ADD(std::string key, T&& value) {
        return AddPair(std::move(key), MakeJsonValue(std::forward<T>(value)));
    }
    // One pair per key; keys without a value get null.
    void ADDARRAY(const std::vector<std::string>& keys, const Array& values);

    const std::vector<std::string>& ALLKEYS() const;
    const std::vector<JsonValueRef>& AVALUES() const { return AVALUES_; }

    // The value of the first pair with exactly this key, or at this 1-based
    // position; no object when there is none.
    JsonValueRef GETJSONVALUE(JsonKey where) const;
    std::vector<JsonValueRef> ALLVALUESFORKEY(std::string_view key) const;
    // Deletes the first pair with exactly this key.
    bool REMOVE(std::string_view key);

    // The typed getters: the JSONVALUE read of the value found, or the empty
    // value of the type when there is none (no object for GETUSUAL, "" for
    // GETTIME).
    Value GETUSUAL(JsonKey where) const;
    std::string GETSTRING(JsonKey where) const;
    std::int32_t GETLONGINT(JsonKey where) const;
    std::uint32_t GETDWORD(JsonKey where) const;
    double GETFLOAT(JsonKey where) const;
    bool GETLOGIC(JsonKey where) const;
    Date GETDATE(JsonKey where) const;
    std::string GETTIME(JsonKey where) const;

private:
    friend class JSONPARSER;  // the reader fills each container's lists in one piece

    template <class R>
    R ReadFound(JsonKey where, R (JSONVALUE::*read)() const, R none) const;
    JsonValueRef AddPair(std::string key, JsonValueRef value);
    // The keys to change, copied first when another object shares them.
    std::vector<std::string>& OwnKeys();

    // The rows of a page have the same keys in the same order: objects read
    // with the keys of the object before them share its list (none: no keys).
    using KeyList = std::shared_ptr<std::vector<std::string>>;
    KeyList AKEYS_;
    std::vector<JsonValueRef> AVALUES_;
};

}  // namespace brinsolate
