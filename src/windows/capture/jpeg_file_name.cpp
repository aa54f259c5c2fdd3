#include "windows/capture/jpeg_file_name.h"

#include <cctype>

namespace brinsolate {

namespace {

bool EndsWithJpgExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".JPG";
    if (name.size() < kExtension.size())
        return false;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(tail[i])) != kExtension[i])
            return false;
    }
    return true;
}

}  // namespace

std::string JpegFileName(std::string_view chosen) {
    if (EndsWithJpgExtension(chosen))
        return std::string(chosen);
    const std::size_t fileStart = chosen.find_last_of("\\/:") + 1;  // npos + 1 == 0: no folder
    const std::size_t dot = chosen.find('.', fileStart) == std::string_view::npos ? std::string_view::npos
                                                                                  : chosen.rfind('.');
    if (dot == std::string_view::npos)
        return std::string(chosen) + ".JPG";
    return std::string(chosen.substr(0, dot + 1)) + "JPG";
}

}  // namespace brinsolate
