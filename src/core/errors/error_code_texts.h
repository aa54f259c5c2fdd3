// Texts of the runtime's generic error codes and value-type numbers, as the
// error log and the error window print them.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

std::string GenCodeText(std::uint32_t genCode);

// The platform's numbers of the value types, as ARGTYPE and ARGTYPEREQ carry them.
namespace value_type {
inline constexpr std::uint32_t kNil = 0;
inline constexpr std::uint32_t kLong = 1;
inline constexpr std::uint32_t kDate = 2;
inline constexpr std::uint32_t kFloat = 3;
inline constexpr std::uint32_t kArray = 5;
inline constexpr std::uint32_t kObject = 6;
inline constexpr std::uint32_t kString = 7;
inline constexpr std::uint32_t kLogic = 8;
inline constexpr std::uint32_t kCodeBlock = 9;
inline constexpr std::uint32_t kSymbol = 10;
}  // namespace value_type

std::string ValueTypeName(std::uint32_t typeNumber);

}  // namespace brinsolate
