// The port names the system offers, and the check of a stored name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brinsolate {

// "---" (with withNone) followed by COM1..COM28 and LPT1..LPT8. A fixed
// list: no device is asked whether it exists.
std::vector<std::string> PORTAVAILABLE(bool withNone);
// `name` when it is exactly one of PORTAVAILABLE(FALSE), else `fallback`.
std::string PORTVALID(const std::string& name, const std::string& fallback);
// The letter of a parity number: N, O, E, M, S; "" for anything else.
std::string PARITYTOCHAR(uint16_t parity);

}  // namespace brinsolate
