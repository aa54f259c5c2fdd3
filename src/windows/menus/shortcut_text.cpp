/*
 * Turns key texts such as "CTRL+SHIFT+S" into "Ctrl + Shift + S" through plain, case-sensitive
 * substring replacements applied in order.
 */
#include "windows/menus/shortcut_text.h"

#include <string_view>

namespace brinsolate {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text; otherwise the " + " put in place of "+" would be
    // found again without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string SHORTCUTCONV(std::string cText) {
    ReplaceAll(cText, "ALT", "Alt");
    ReplaceAll(cText, "CTRL", "Ctrl");
    ReplaceAll(cText, "SHIFT", "Shift");
    ReplaceAll(cText, "+", " + ");
    return cText;
}

}  // namespace brinsolate
