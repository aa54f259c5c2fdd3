#include "unix_command.h"

#include <fstream>
#include <sstream>

#include "platform/win32/windows_api.h"

namespace brinsolate::day {

std::string Environment(const char* name) {
    char value[4096];
    const DWORD length = ::GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::string WindowsPath(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

std::string ShellWord(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::optional<std::string> RunUnix(const std::string& command, int seconds) {
    static int runs = 0;
    char folder[MAX_PATH];
    ::GetTempPathA(sizeof folder, folder);
    // The output is renamed into place when the command has ended: Wine
    // gives no handle to wait on for a Unix process.
    const std::string name = "bri-day-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++runs);
    const std::string out = std::string(folder) + name;
    using ToUnix = char*(CDECL*)(LPCWSTR);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!toUnix) return std::nullopt;
    std::wstring wide(out.begin(), out.end());
    char* unixName = toUnix(wide.c_str());
    if (!unixName) return std::nullopt;
    const std::string u = unixName;
    ::HeapFree(::GetProcessHeap(), 0, unixName);

    // Wine hands the command line to the Unix program split by Windows'
    // rules, so the command goes in a script file whose path has no blanks.
    const std::string script = "( " + command + " ) >" + ShellWord(u + ".part") + " && mv " + ShellWord(u + ".part") +
                               " " + ShellWord(u) + " || { rm -f " + ShellWord(u + ".part") + "; : >" +
                               ShellWord(u + ".failed") + "; }\nrm -f " + ShellWord(u + ".sh") + "\n";
    {
        std::ofstream file(out + ".sh", std::ios::binary);
        file << script;
        if (!file) return std::nullopt;
    }
    std::string line = "bash " + u + ".sh";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Wine starts a Unix program given by its path on drive Z: as it is.
    if (!::CreateProcessA("Z:\\bin\\bash", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return std::nullopt;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    const std::string failed = out + ".failed";
    for (int tick = 0; tick < seconds * 50; ++tick) {
        std::ifstream file(out, std::ios::binary);
        if (file.is_open()) {
            std::ostringstream all;
            all << file.rdbuf();
            file.close();
            ::DeleteFileA(out.c_str());
            return all.str();
        }
        if (::DeleteFileA(failed.c_str())) return std::nullopt;
        ::Sleep(20);
    }
    return std::nullopt;
}

}  // namespace brinsolate::day
