#include "core/system/program_path.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

std::string ProgramFilePath() {
    // GetModuleFileNameA cuts a path that does not fit and answers the buffer's
    // size; a cut path names another file, so the buffer grows until it fits.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= 32768) return {};  // longer than any path Windows allows
        path.resize(path.size() * 2);
    }
}

std::string ProgramFolder() {
    const std::string path = ProgramFilePath();
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace brinsolate
