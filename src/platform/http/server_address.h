// Taking the configured server address apart into host, port and path.
//
// The address is what the operator typed: a host, optionally ":" and a port,
// optionally "/" and a path prefix, optionally preceded by "http://" (any
// case). "HTTP://host:8080/app" with the page "/_getcode.php" gives the host
// "host", the port 8080 and the path "/app/_getcode.php". Without a port the
// port is 80; "host:" gives 0, which WinINet takes as the service's default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

struct ServerAddress {
    std::string host;
    uint16_t port = 80;
    std::string path;  // the path prefix of the address + the page's path
};

ServerAddress SplitServerAddress(std::string_view address, std::string_view path);

}  // namespace brinsolate
