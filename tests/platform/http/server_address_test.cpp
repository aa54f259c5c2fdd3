#include <gtest/gtest.h>

#include "platform/http/server_address.h"

namespace brinsolate {
namespace {

struct AddressCase {
    const char* address;
    const char* path;
    const char* host;
    uint16_t port;
    const char* fullPath;
};

TEST(ServerAddress, SplitsHostPortAndPathPrefix) {
    const AddressCase cases[] = {
        {"http://server.lan:8080/app", "/_getcode.php", "server.lan", 8080, "/app/_getcode.php"},
        {"HTTP://server.lan:8080/app", "/jsphp/x.php", "server.lan", 8080, "/app/jsphp/x.php"},
        {"HtTp://127.0.0.1", "/a.php", "127.0.0.1", 80, "/a.php"},
        {"server.lan", "/a.php", "server.lan", 80, "/a.php"},
        {"server.lan:", "/a.php", "server.lan", 0, "/a.php"},
        {"server.lan:9090", "/a.php", "server.lan", 9090, "/a.php"},
        {"server.lan/a/b", "/c.php", "server.lan", 80, "/a/b/c.php"},
        {"server.lan/x:1", "/c.php", "server.lan", 80, "/x:1/c.php"},  // a colon after the slash is path
        {"server.lan:70000", "/c.php", "server.lan", 4464, "/c.php"},  // kept to 16 bits
        {"server.lan:80ab", "/c.php", "server.lan", 80, "/c.php"},
        {"https://server.lan", "/c.php", "https", 0, "//server.lan/c.php"},  // no other scheme is known
        {"", "/c.php", "", 80, "/c.php"},
    };
    for (const auto& c : cases) {
        const ServerAddress split = SplitServerAddress(c.address, c.path);
        EXPECT_EQ(split.host, c.host) << c.address;
        EXPECT_EQ(split.port, c.port) << c.address;
        EXPECT_EQ(split.path, c.fullPath) << c.address;
    }
}

}  // namespace
}  // namespace brinsolate
