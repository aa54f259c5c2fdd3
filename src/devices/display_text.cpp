/*
 * Drops the control bytes (below 0x20, and 0x7F) from text before it is shown on the display.
 */
#include "devices/display_text.h"

namespace brinsolate {

std::string DisplayableText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "A\x1B@" becomes "A@". Bytes from 0x80 up are kept, because the test is on the unsigned
        // value.
        if (byte >= 0x20 && byte != 0x7F) shown.push_back(c);
    }
    return shown;
}

}  // namespace brinsolate
