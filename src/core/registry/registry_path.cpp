/*
 * Trims registry paths and joins a working subkey with a relative subkey.
 */
#include "core/registry/registry_path.h"

namespace brinsolate {

std::string CleanRegistryPath(std::string_view path) {
    const auto first = path.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    path = path.substr(first, path.find_last_not_of(' ') - first + 1);
    while (path.size() > 1 && path.back() == '\\') path.remove_suffix(1);
    while (path.size() > 1 && path.front() == '\\') path.remove_prefix(1);
    return std::string(path);
}

std::string JoinRegistryPath(std::string_view workingSubkey, std::string_view subkey) {
    std::string cleaned = CleanRegistryPath(subkey);
    // A lone "\" would otherwise produce "work\\".
    if (cleaned == "\\") cleaned.clear();
    if (cleaned.empty()) return std::string(workingSubkey);
    if (workingSubkey.empty()) return cleaned;
    return std::string(workingSubkey) + "\\" + cleaned;
}

}  // namespace brinsolate
