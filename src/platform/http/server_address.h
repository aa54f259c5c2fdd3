// Taking the configured server address apart into scheme, host, port and path.
//
// The address is what the operator typed: a host, optionally ":" and a port,
// optionally "/" and a path prefix, optionally preceded by "http://" or
// "https://" (any case). "HTTPS://host:8443/app" with the page "/_getcode.php"
// gives a secure connection to the host "host" on port 8443 and the path
// "/app/_getcode.php" ("HTTPS://host:8443/app/" too: one "/" joins the
// two paths). Without a port, or with a colon and nothing after it,
// the port is 80 (443 for https). An address that names no single host and
// port the way WinINet reads them is refused with its own text: a user name
// or password ("name:secret@host"), an IPv6 address ("[::1]:8080").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

struct ServerAddress {
    std::string host;
    uint16_t port = 80;
    bool secure = false;  // "https://": TLS, the server's certificate checked
    std::string path;     // the path prefix of the address + the page's path
    std::string fault;    // why the address cannot be used; empty when it can
};

ServerAddress SplitServerAddress(std::string_view address, std::string_view path);

// Why `address` cannot be used (an unknown scheme, a port outside 1 to
// 65535, a user name, an IPv6 address); empty
// when it can. An empty address passes: it is no server yet.
std::string ServerAddressFault(std::string_view address);

}  // namespace brinsolate
