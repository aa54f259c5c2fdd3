#include "platform/http/server_address.h"

#include <cctype>

#include "platform/runtime/national_format.h"

namespace brinsolate {

namespace {

bool StartsWithHttpScheme(std::string_view address) {
    constexpr std::string_view kScheme = "HTTP://";
    if (address.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

ServerAddress SplitServerAddress(std::string_view address, std::string_view path) {
    if (StartsWithHttpScheme(address)) address.remove_prefix(7);

    ServerAddress result;
    result.path = std::string(path);
    if (const auto slash = address.find('/'); slash != std::string_view::npos) {
        result.path = std::string(address.substr(slash)) + result.path;
        address = address.substr(0, slash);
    }
    if (const auto colon = address.find(':'); colon != std::string_view::npos) {
        // The port is read as the runtime reads a number, kept to 16 bits.
        result.port = static_cast<uint16_t>(TextToNumber(address.substr(colon + 1), '.').AsDword());
        address = address.substr(0, colon);
    }
    result.host = std::string(address);
    return result;
}

}  // namespace brinsolate
