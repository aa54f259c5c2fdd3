/*
 * Blanks each template character of a picture and keeps every literal: "(999) 999" gives "(   )
 * ".
 */
#include "edits/plain_edits/picture_template.h"

#include <string_view>

namespace brinsolate {

std::string NOTTEMPLATEPICT(const std::string& cPicture) {
    constexpr std::string_view kTemplateChars = "ANX9#LY!";
    std::string shown = cPicture;
    for (char& c : shown)
        if (kTemplateChars.find(c) != std::string_view::npos) c = ' ';
    return shown;
}

}  // namespace brinsolate
