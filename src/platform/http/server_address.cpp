#include "platform/http/server_address.h"

#include <cctype>

namespace brinsolate {

namespace {

// The port as the runtime reads a number: leading blanks, then the digits up
// to the first other character (none gives 0), kept to 16 bits.
uint16_t ReadPort(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    uint32_t number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        number = (number * 10 + static_cast<uint32_t>(text[i] - '0')) & 0xFFFFu;
    return static_cast<uint16_t>(number);
}

bool StartsWithHttpScheme(std::string_view address) {
    constexpr std::string_view kScheme = "HTTP://";
    if (address.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(address[i])) != kScheme[i])
            return false;
    return true;
}

}  // namespace

ServerAddress SplitServerAddress(std::string_view address, std::string_view path) {
    if (StartsWithHttpScheme(address))
        address.remove_prefix(7);

    ServerAddress result;
    result.path = std::string(path);
    if (const auto slash = address.find('/'); slash != std::string_view::npos) {
        result.path = std::string(address.substr(slash)) + result.path;
        address = address.substr(0, slash);
    }
    if (const auto colon = address.find(':'); colon != std::string_view::npos) {
        result.port = ReadPort(address.substr(colon + 1));
        address = address.substr(0, colon);
    }
    result.host = std::string(address);
    return result;
}

}  // namespace brinsolate
