#include "core/log/log_file_names.h"

#include <algorithm>
#include <cctype>

namespace brinsolate {
namespace {

// Where the extension of `name` starts (its last "."), or npos. A "." in a
// folder name is no extension: such a log would land beside the folder.
std::size_t ExtensionDot(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('\\');
    return slash != std::string::npos && dot != std::string::npos && dot < slash ? std::string::npos : dot;
}

// `name` with its extension replaced by `extension`, or given it.
std::string WithExtension(const std::string& name, const std::string& extension) {
    const std::size_t dot = ExtensionDot(name);
    return dot == std::string::npos ? name + "." + extension : name.substr(0, dot + 1) + extension;
}

}  // namespace

std::string LOGFILE_EXEPATH(const std::string& cPath) {
    const std::size_t slash = cPath.rfind('\\');
    return slash == std::string::npos ? cPath : cPath.substr(0, slash + 1);
}

std::string LogFileName(const std::string& baseName, const std::string* webLogFolder) {
    if (webLogFolder == nullptr) return WithExtension(baseName, "log");
    const std::size_t slash = baseName.rfind('\\');
    const std::size_t from = slash == std::string::npos ? 0 : slash;
    const std::size_t dot = ExtensionDot(baseName);
    const std::size_t to = dot == std::string::npos ? baseName.size() : dot;
    return *webLogFolder + baseName.substr(from, to - from) + ".log";
}

std::string LogBackupName(const std::string& logName) { return WithExtension(logName, "bak"); }

std::string ExpandSystemRoot(const std::string& logDirectory, const std::string& systemRoot) {
    static const std::string token = "%systemroot%";
    std::string lower = logDirectory;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find(token);
    if (at == std::string::npos) return logDirectory;
    return systemRoot + logDirectory.substr(at + token.size());
}

}  // namespace brinsolate
