/*
 * Widens the fifteen-digit find picture by the decimals shown in the text of the first value.
 */
#include "listviews/dialogs/find_picture.h"

#include "core/helpers/number_helpers.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

std::string FindNumberPicture(const Value& firstRowNumber) {
    std::string picture = "999999999999999";
    const std::string text = NumberText(firstRowNumber);
    const std::size_t separator = text.rfind(VODECIMALSEPCHR());
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // A text "12,50" with separator "," adds ".99"; a separator that is the last character adds
    // nothing.
    if (separator != std::string::npos && separator + 1 < text.size())
        picture += "." + std::string(text.size() - separator - 1, '9');
#pragma GCC diagnostic pop
    return picture;
}

}  // namespace brinsolate
