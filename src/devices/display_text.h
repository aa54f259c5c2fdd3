// Text shown on the customer display as data. A display takes the bytes
// below 0x20 and 0x7F as commands of its own (ESC @ resets it, FF clears
// it), so text from the server or the operator must not carry them.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// `text` without its bytes below 0x20 and 0x7F; every other byte stays.
std::string DisplayableText(std::string_view text);

}  // namespace brinsolate
