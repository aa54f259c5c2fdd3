#include "platform/http/server_address.h"

#include <cctype>

namespace brinsolate {

namespace {

constexpr std::string_view kSchemeMark = "://";
constexpr const char* kUnknownScheme = "The server address may only begin with http:// or https://";
constexpr const char* kBadPort = "The port of the server address must be a number from 1 to 65535";
constexpr const char* kUserInAddress = "The server address may not hold a user name or password (name@host)";
constexpr const char* kIpv6Address =
    "The server address may not be an IPv6 address: give the server's name or its IPv4 address";

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The port's digits as a number, or 0 when they are none or out of range.
uint16_t PortNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return 0;
    uint32_t port = 0;
    for (const char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        port = port * 10 + uint32_t(c - '0');
    }
    return port <= 65535 ? uint16_t(port) : 0;
}

// Takes "host[:port]" apart into `host` and `port`; answers why it cannot be
// used, or "". WinINet would take a user name for part of the host and an
// IPv6 address's colons for the port's. A colon with no port after it keeps
// the scheme's own port, as WinINet does with port 0.
const char* HostAndPort(std::string_view address, std::string& host, uint16_t& port) {
    if (address.find('@') != std::string_view::npos) return kUserInAddress;
    if (address.starts_with('[') || address.find(':') != address.rfind(':')) return kIpv6Address;
    const auto colon = address.find(':');
    host = std::string(address.substr(0, colon));
    if (colon == std::string_view::npos) return "";
    const std::string_view digits = address.substr(colon + 1);
    if (digits.empty()) return "";
    port = PortNumber(digits);
    return port == 0 ? kBadPort : "";
}

}  // namespace

ServerAddress SplitServerAddress(std::string_view address, std::string_view path) {
    ServerAddress result;
    // A scheme stands before the first "/" only: "host/a://b" has the path "/a://b".
    if (const auto mark = address.find(kSchemeMark); mark != std::string_view::npos && mark < address.find('/')) {
        const std::string_view scheme = address.substr(0, mark);
        result.secure = SameLetters(scheme, "https");
        if (!result.secure && !SameLetters(scheme, "http")) result.fault = kUnknownScheme;
        address.remove_prefix(mark + kSchemeMark.size());
    }
    result.port = result.secure ? 443 : 80;
    result.path = std::string(path);
    if (const auto slash = address.find('/'); slash != std::string_view::npos) {
        // One "/" between the address's path and the page's: many servers answer "//page" with 404.
        std::string_view prefix = address.substr(slash);
        if (path.starts_with('/'))
            while (prefix.ends_with('/')) prefix.remove_suffix(1);
        result.path = std::string(prefix) + result.path;
        address = address.substr(0, slash);
    }
    result.host = std::string(address);
    if (result.fault.empty()) result.fault = HostAndPort(address, result.host, result.port);
    return result;
}

std::string ServerAddressFault(std::string_view address) { return SplitServerAddress(address, "").fault; }

}  // namespace brinsolate
