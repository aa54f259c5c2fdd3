// Stands in for the report viewer and the report designer, which the
// program starts but does not contain: writes the command line it was
// started with to "<its own path>.cmdline" and ends.
#include <fstream>
#include <string>

#include "platform/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, self, sizeof self);
    if (length == 0 || length >= sizeof self) return 1;
    const std::string out = std::string(self, length) + ".cmdline";
    // Written aside and renamed, so a reader never sees half a line.
    std::ofstream(out + ".part", std::ios::binary) << ::GetCommandLineA();
    return ::MoveFileExA((out + ".part").c_str(), out.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
