// The support desk of the system's maker: where mailed error logs go, and
// the address the about box shows.
#pragma once

namespace brinsolate {

inline constexpr const char* kSupportAddress = "support@morvek.co.id";

}  // namespace brinsolate
