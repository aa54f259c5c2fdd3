// The "programmer information" block that framework routines append to their
// error messages: the routines active at the failure, with the line each was
// executing, and the build text.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

// The block, starting skip + 1 levels out from CALLSTACKEX itself, at most 15
// routines. Begins with an empty line so it can be appended to a message.
std::string CALLSTACKEX(std::uint16_t skip);
// The same text, counted from the caller of CALLSTACK (CALLSTACK(1) lists the
// calling routine first), also put on the clipboard for the operator's report.
std::string CALLSTACK(std::uint16_t skip);

}  // namespace brinsolate
