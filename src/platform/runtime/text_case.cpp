/*
 * Upper-cases only the bytes a to z, in place on the function's own copy of the text.
 */
#include "platform/runtime/text_case.h"

namespace brinsolate {

std::string UpperText(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

}  // namespace brinsolate
