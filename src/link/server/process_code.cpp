/*
 * Turns the process-code exchange's answer into the plain code. It cuts out the coded digits,
 * turns each three-digit group into one byte, and XORs those bytes with the operator's web code
 * position by position.
 */
#include "link/server/process_code.h"

#include "platform/runtime/national_format.h"

namespace brinsolate {

std::string CodedTextOfAnswer(std::string_view answer) {
    constexpr std::string_view kMarker = "Kode:";
    if (const auto at = answer.find(kMarker); at != std::string_view::npos)
        return std::string(answer.substr(at + kMarker.size()));
    // Without the marker the first four characters are dropped; an answer of four characters or
    // fewer gives an empty text.
    return answer.size() > 4 ? std::string(answer.substr(4)) : std::string();
}

std::string GETCODEDECODE(std::string_view coded, std::string_view webCode) {
    std::string plain;
    // The condition i + 3 <= size stops before a trailing group of one or two digits, so 8 digits
    // give two characters.
    for (std::size_t i = 0; i + 3 <= coded.size(); i += 3)
        plain.push_back(static_cast<char>(TextToNumber(coded.substr(i, 3), '.').AsDword() & 0xFFu));
    if (webCode.size() < plain.size()) return {};
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(plain[i] ^ webCode[i]);
    return plain;
}

}  // namespace brinsolate
