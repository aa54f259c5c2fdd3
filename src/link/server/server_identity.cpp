/*
 * Reduces an address to one canonical text, so that the different typings of a server compare
 * equal as strings.
 */
#include "link/server/server_identity.h"

#include <cctype>

#include "platform/http/server_address.h"

namespace brinsolate {

std::string ServerIdentity(std::string_view address) {
    const ServerAddress server = SplitServerAddress(address, "");
    if (!server.fault.empty()) return std::string(address);
    std::string host = server.host;
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string path = server.path;
    while (!path.empty() && path.back() == '/') path.pop_back();
    return std::string(server.secure ? "https" : "http") + "://" + host + ":" + std::to_string(server.port) + path;
}

}  // namespace brinsolate
