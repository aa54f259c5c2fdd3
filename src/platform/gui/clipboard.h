// The clipboard's text (CF_TEXT).
#pragma once

#include <optional>
#include <string>

namespace brinsolate {

// Replaces the clipboard's contents with `text`; false when the clipboard
// cannot be opened or the memory cannot be had (it is left emptied then).
bool WriteClipboardText(const std::string& text);
// The clipboard's text; none when it holds no text or cannot be opened, ""
// when it holds text that cannot be had.
std::optional<std::string> ReadClipboardText();

}  // namespace brinsolate
