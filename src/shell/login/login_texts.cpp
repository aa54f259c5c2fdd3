/*
 * Trims the spaces and tabs around a text; a text of blanks only, or an empty one, becomes empty.
 */
#include "shell/login/login_texts.h"

namespace brinsolate {

std::string TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace brinsolate
