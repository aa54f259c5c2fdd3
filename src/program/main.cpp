// Brinsolate.exe: the Windows services, the hook that turns a crash into the
// program's error report, then the start function. Everything else lives in
// the libraries, which the tests link.
#include "platform/runtime/program_end.h"
#include "platform/runtime/win32/os_exception_hook.h"
#include "platform/runtime/win32/windows_services.h"
#include "platform/win32/windows_api.h"
#include "shell/startup/app_start.h"
#include "windows/app/start.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    brinsolate::UseWindowsServices();
    brinsolate::InstallOsExceptionHook();
    brinsolate::START(brinsolate::APP_START);
    brinsolate::EndProgram(0);  // the exit procedures run on a normal end too
}
