/*
 * Builds the fixed list of port names and checks a stored name against it; the check is exact and
 * case-sensitive, so "com1" gives the fallback.
 */
#include "devices/port_names.h"

#include <algorithm>

namespace brinsolate {

std::vector<std::string> PORTAVAILABLE(bool withNone) {
    std::vector<std::string> names;
    if (withNone) names.push_back("---");
    for (int i = 1; i <= 28; ++i) names.push_back("COM" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) names.push_back("LPT" + std::to_string(i));
    return names;
}

std::string PORTVALID(const std::string& name, const std::string& fallback) {
    const auto names = PORTAVAILABLE(false);
    return std::find(names.begin(), names.end(), name) != names.end() ? name : fallback;
}

std::string PARITYTOCHAR(uint16_t parity) {
    static const char* const kLetters[] = {"N", "O", "E", "M", "S"};
    // Parity numbers 0 to 4 give N, O, E, M and S; 5 and above give an empty string.
    return parity < std::size(kLetters) ? kLetters[parity] : "";
}

}  // namespace brinsolate
