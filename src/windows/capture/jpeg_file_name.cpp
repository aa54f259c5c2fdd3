/*
 * Makes a chosen save name end in .JPG: a name that already does, in any letter case, is returned
 * as it is, and any other is handed to VOFERASE's sibling VOCHANGEEXTFILE with "JPG".
 */
#include "windows/capture/jpeg_file_name.h"

#include <cctype>

#include "core/helpers/path_names.h"

namespace brinsolate {

namespace {

bool EndsWithJpgExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".JPG";
    if (name.size() < kExtension.size()) return false;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        // Upper-cases each tail character before comparing, so "shot.jpg" and "shot.Jpg" both
        // match.
        if (std::toupper(static_cast<unsigned char>(tail[i])) != kExtension[i]) return false;
    }
    return true;
}

}  // namespace

std::string JpegFileName(std::string_view chosen) {
    if (EndsWithJpgExtension(chosen)) return std::string(chosen);
    return VOCHANGEEXTFILE(std::string(chosen), "JPG");
}

}  // namespace brinsolate
