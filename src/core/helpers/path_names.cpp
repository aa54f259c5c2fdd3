/*
 * Takes Windows paths apart on the backslash and rebuilds them: the file name, a folder with or
 * without its closing backslash, and a file name with another extension.
 */
#include "core/helpers/path_names.h"

namespace brinsolate {

std::string VORETFILENAME(const std::string& cPath) {
    const size_t slash = cPath.rfind('\\');
    return slash == std::string::npos ? cPath : cPath.substr(slash + 1);
}

std::string VORETFULLPATH(const std::string& cDir) {
    if (cDir.find_first_not_of(" \t\r\n") == std::string::npos) return "";
    // Only the last character is checked, so a folder that already ends in "\" is not given a
    // second one.
    return cDir.back() == '\\' ? cDir : cDir + "\\";
}

std::string VOCHANGEEXTFILE(const std::string& cFile, const std::string& cExt) {
    const size_t nameStart = cFile.find_last_of("\\/:");
    const size_t dot = cFile.rfind('.');
    // A dot before the last "\", "/" or ":" belongs to a folder: "C:\DATA.V1\TABLE" with "BAK"
    // gives "C:\DATA.V1\TABLE.BAK".
    const bool dotInName = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    const std::string base = dotInName ? cFile.substr(0, dot) : cFile;
    return base + (cExt.find('.') == std::string::npos ? "." : "") + cExt;
}

std::string WithoutTrailingBlanks(const std::string& cPath) {
    const size_t end = cPath.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : cPath.substr(0, end + 1);
}

std::string FolderWithoutClosingSlash(const std::string& cDir) {
    std::string folder = WithoutTrailingBlanks(cDir);
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

}  // namespace brinsolate
