// Which server an address means, natively: the ways of writing one server
// are one, and other servers stay other.
#include "link/server/server_identity.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(ServerIdentity, OneServerHowEverItsAddressIsWritten) {
    const struct {
        const char* address;
        const char* server;
    } cases[] = {
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"HTTP://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"Server.Example:80", "http://server.example:80"},
        {"server.example", "http://server.example:80"},
        {"server.example:", "http://server.example:80"},
        {"https://server.example", "https://server.example:443"},
        {"HTTPS://server.example:443/app/", "https://server.example:443/app"},
        {"server.example/app", "http://server.example:80/app"},
        {"server.example/App", "http://server.example:80/App"},  // a path keeps its case
        {"server.example:8081", "http://server.example:8081"},
        {"ftp://server.example", "ftp://server.example"},  // refused by the transport: as typed
    };
    for (const auto& c : cases) EXPECT_EQ(ServerIdentity(c.address), c.server) << c.address;
}

}  // namespace
}  // namespace brinsolate
