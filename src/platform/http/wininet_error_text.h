// Texts for WinINet's own error numbers (12001 to 12175). The system's
// message table does not hold them (WinINet keeps its own, which Wine
// lacks), so a failed request would otherwise end without a reason.
#pragma once

#include <cstdint>
#include <string_view>

namespace brinsolate {

// The text of a WinINet error number; empty for any other number.
std::string_view WinInetErrorText(uint32_t code);

}  // namespace brinsolate
