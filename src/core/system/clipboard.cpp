/*
 * Thin wrappers over the platform clipboard; reading puts "1" before any text found and answers
 * "0" otherwise.
 */
#include "core/system/clipboard.h"

#include "platform/gui/clipboard.h"

namespace brinsolate {

bool VOCLIPBOARDCOPY(const std::string& cText) { return WriteClipboardText(cText); }

std::string VOCLIPBOARDGET() {
    const std::optional<std::string> text = ReadClipboardText();
    return text ? "1" + *text : "0";
}

}  // namespace brinsolate
