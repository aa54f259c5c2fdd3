// The start-up's check of the number rendering: 4143442847 (above the
// signed 32-bit range, so held as a floating-point number) must come out of
// the runtime's number formatting as exactly 10 characters, plain digits
// without separators or decimals. Anything else tells of settings the
// program cannot work with, and the program refuses to start.
#pragma once

#include <string_view>

namespace brinsolate {

// The check of the start-up; shows the refusal box when it fails.
bool ISREGIONALSETTINGOK();

// The rule behind it, for a rendering of the number: TRUE when the text,
// blanks around it removed, is exactly 10 characters long; otherwise the
// error box (without owner) and FALSE.
bool AcceptRegionalRendering(std::string_view rendering);

}  // namespace brinsolate
