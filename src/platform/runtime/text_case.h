// Upper-casing a text byte by byte, as the runtime's Upper does: the ASCII
// letters change, every other byte (the code page's accented letters
// included) stays.
#pragma once

#include <string>

namespace brinsolate {

std::string UpperText(std::string text);

}  // namespace brinsolate
