#include <gtest/gtest.h>

#include "platform/http/server_address.h"

namespace brinsolate {
namespace {

struct AddressCase {
    const char* address;
    const char* path;
    const char* host;
    uint16_t port;
    bool secure;
    const char* fullPath;
};

TEST(ServerAddress, SplitsSchemeHostPortAndPathPrefix) {
    const AddressCase cases[] = {
        {"http://server.lan:8080/app", "/_getcode.php", "server.lan", 8080, false, "/app/_getcode.php"},
        {"HTTP://server.lan:8080/app", "/jsphp/x.php", "server.lan", 8080, false, "/app/jsphp/x.php"},
        {"HtTp://127.0.0.1", "/a.php", "127.0.0.1", 80, false, "/a.php"},
        {"https://server.lan/app", "/a.php", "server.lan", 443, true, "/app/a.php"},
        {"HTTPS://server.lan:8443", "/a.php", "server.lan", 8443, true, "/a.php"},
        {"server.lan", "/a.php", "server.lan", 80, false, "/a.php"},
        {"server.lan:9090", "/a.php", "server.lan", 9090, false, "/a.php"},
        {"server.lan:65535", "/a.php", "server.lan", 65535, false, "/a.php"},
        {"server.lan:1", "/a.php", "server.lan", 1, false, "/a.php"},
        {"server.lan:", "/a.php", "server.lan", 80, false, "/a.php"},  // no port: the service's own
        {"http://server.lan:/app", "/a.php", "server.lan", 80, false, "/app/a.php"},
        {"https://server.lan:/app", "/a.php", "server.lan", 443, true, "/app/a.php"},
        {"server.lan/a/b", "/c.php", "server.lan", 80, false, "/a/b/c.php"},
        {"http://server.lan:8080/", "/jsphp/x.php", "server.lan", 8080, false, "/jsphp/x.php"},  // one "/" between
        {"server.lan/app/", "/c.php", "server.lan", 80, false, "/app/c.php"},
        {"server.lan/app//", "/c.php", "server.lan", 80, false, "/app/c.php"},
        {"server.lan/app/", "", "server.lan", 80, false, "/app/"},
        {"server.lan/x:1", "/c.php", "server.lan", 80, false, "/x:1/c.php"},  // a colon after the slash is path
        {"server.lan/x://y", "/c.php", "server.lan", 80, false, "/x://y/c.php"},
        {"", "/c.php", "", 80, false, "/c.php"},
    };
    for (const auto& c : cases) {
        const ServerAddress split = SplitServerAddress(c.address, c.path);
        EXPECT_EQ(split.host, c.host) << c.address;
        EXPECT_EQ(split.port, c.port) << c.address;
        EXPECT_EQ(split.secure, c.secure) << c.address;
        EXPECT_EQ(split.path, c.fullPath) << c.address;
        EXPECT_EQ(split.fault, "") << c.address;
        EXPECT_EQ(ServerAddressFault(c.address), "") << c.address;
    }
}

// A port that would wrap to another one, or a scheme the client does not
// speak, is refused instead of reaching some other server.
TEST(ServerAddress, RefusesPortsOutOfRangeAndUnknownSchemes) {
    const std::string badPort = "The port of the server address must be a number from 1 to 65535";
    const std::string badScheme = "The server address may only begin with http:// or https://";
    const struct {
        const char* address;
        const std::string& fault;
    } cases[] = {
        {"server.lan:70000", badPort},   {"server.lan:0", badPort},    {"server.lan:65536", badPort},
        {"server.lan:80ab", badPort},    {"server.lan:-1", badPort},   {"http://server.lan:123456/app", badPort},
        {"ftp://server.lan", badScheme}, {"://server.lan", badScheme}, {"httpx://server.lan:8080", badScheme},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitServerAddress(c.address, "/a.php").fault, c.fault) << c.address;
        EXPECT_EQ(ServerAddressFault(c.address), c.fault) << c.address;
    }
}

// Each address WinINet would read as another host or port than the one
// meant gets its own text, not the port's.
TEST(ServerAddress, RefusesAUserNameAndAnIpv6AddressEachByName) {
    const std::string user = "The server address may not hold a user name or password (name@host)";
    const std::string ipv6 =
        "The server address may not be an IPv6 address: give the server's name or its IPv4 address";
    const struct {
        const char* address;
        const std::string& fault;
    } cases[] = {
        {"http://user:pass@server.lan/", user},
        {"http://user@server.lan:8080/app", user},
        {"user:pass@server.lan", user},
        {"http://[::1]:8080/", ipv6},
        {"http://[::1]/app", ipv6},
        {"[fe80::1]", ipv6},
        {"http://::1/", ipv6},
        {"fe80::1:8080", ipv6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitServerAddress(c.address, "/a.php").fault, c.fault) << c.address;
        EXPECT_EQ(ServerAddressFault(c.address), c.fault) << c.address;
    }
}

}  // namespace
}  // namespace brinsolate
