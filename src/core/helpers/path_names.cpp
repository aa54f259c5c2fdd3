#include "core/helpers/path_names.h"

namespace brinsolate {

std::string VORETFILENAME(const std::string& cPath) {
    const size_t slash = cPath.rfind('\\');
    return slash == std::string::npos ? cPath : cPath.substr(slash + 1);
}

std::string VORETFULLPATH(const std::string& cDir) {
    if (cDir.find_first_not_of(" \t\r\n") == std::string::npos) return "";
    return cDir.back() == '\\' ? cDir : cDir + "\\";
}

std::string VOCHANGEEXTFILE(const std::string& cFile, const std::string& cExt) {
    const size_t nameStart = cFile.find_last_of("\\/:");
    const size_t dot = cFile.rfind('.');
    const bool dotInName = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    const std::string base = dotInName ? cFile.substr(0, dot) : cFile;
    return base + (cExt.find('.') == std::string::npos ? "." : "") + cExt;
}

}  // namespace brinsolate
