/*
 * Finds the folder the local web server (W3SVC) writes its logs to. It reads the
 * "LogFileDirectory" value from the service's registry parameters and expands its %SystemRoot%
 * token. When the value is missing or empty, it falls back to the system directory's "LogFiles"
 * folder.
 */
#include "core/log/web_log_folder.h"

#include <cstdlib>

#include "core/log/log_file_names.h"
#include "platform/win32/handles.h"

namespace brinsolate {

std::string LOGFILE_W3SVCLOGDIR() {
    RegistryKey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters", 0,
                        KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return {};
    char value[MAX_PATH] = {};
    // One byte less than the zero-filled buffer, so a value that fills the whole query still ends
    // with a zero.
    DWORD size = sizeof value - 1;
    if (::RegQueryValueExA(key.get(), "LogFileDirectory", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
        ERROR_SUCCESS)
        value[0] = '\0';
    // The key is closed here, before the environment and path work, because it is no longer
    // needed.
    key.reset();

    if (value[0] != '\0') {
        const char* systemRoot = std::getenv("SystemRoot");
        // A fixed folder stands in when the process has no SystemRoot environment variable.
        return ExpandSystemRoot(value, systemRoot ? systemRoot : "c:\\\\winnt");
    }
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, sizeof system);
    // Example: a system directory of C:\Windows\system32 gives C:\Windows\system32\LogFiles.
    return std::string(system) + "\\LogFiles";
}

}  // namespace brinsolate
