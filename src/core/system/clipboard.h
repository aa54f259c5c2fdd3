// The clipboard as text (CF_TEXT).
#pragma once

#include <string>

namespace brinsolate {

// Replaces the clipboard's contents with cText; FALSE when the clipboard
// cannot be opened or the memory cannot be had (it is left emptied then).
bool VOCLIPBOARDCOPY(const std::string& cText);
// "1" + the clipboard's text when text could be read ("1" alone when the data
// cannot be had); "0" when there is no text or the clipboard cannot be opened.
std::string VOCLIPBOARDGET();

}  // namespace brinsolate
