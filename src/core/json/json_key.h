#pragma once
// What the object getters take: a key text or a 1-based position.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

class JsonKey {
public:
    JsonKey(std::string_view key) : key_(key), byKey_(true) {}
    JsonKey(const char* key) : key_(key), byKey_(true) {}
    JsonKey(const std::string& key) : key_(key), byKey_(true) {}
    template <std::integral T>
    JsonKey(T position) : position_(static_cast<std::int64_t>(position)) {}

    bool ByKey() const { return byKey_; }
    std::string_view Key() const { return key_; }
    std::int64_t Position() const { return position_; }

private:
    std::string_view key_;
    std::int64_t position_ = 0;
    bool byKey_ = false;
};

}  // namespace brinsolate
