// Shortcut texts as menus show them.
#pragma once

#include <string>

namespace brinsolate {

// "CTRL+SHIFT+F8" -> "Ctrl + Shift + F8": ALT, CTRL and SHIFT (case-sensitive)
// in mixed case, then every "+" with a blank on each side.
std::string SHORTCUTCONV(std::string cText);

}  // namespace brinsolate
