// Which server an address means. The operator types the address the way the
// transport takes it apart (server_address.h): "127.0.0.1:8080",
// "http://127.0.0.1:8080" and "HTTP://127.0.0.1:8080/" are one server, and a
// request remembered for one is the same server's under any of them.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The scheme, the host in lower case, the port (the scheme's own when none
// is given) and the path prefix without trailing "/":
// "http://127.0.0.1:8080/app". An address the transport refuses is its own
// text, as typed.
std::string ServerIdentity(std::string_view address);

}  // namespace brinsolate
