// startup_held_copy.exe: the program's start-up with the test's windows in
// the seam, for the tests that start copies of the program. Its login
// answers 1 at once and its main window stays until it is closed, captioned
// with the mode the command line chose, so a test can tell that a copy got
// past its checks, read the mode, and end it.
#include <memory>
#include <string>

#include "platform/gui/window.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/win32/os_exception_hook.h"
#include "platform/runtime/win32/windows_services.h"
#include "shell/startup/app_start.h"
#include "shell/startup/start_windows.h"
#include "windows/app/start.h"

namespace brinsolate {
namespace {

class HeldMainWindow : public WINDOW {
public:
    HeldMainWindow(APP& app, StartMode mode) {
        CreateFramed(&app, WS_OVERLAPPEDWINDOW, 0, nullptr, 0);
        CAPTION(std::string("Brinsolate held copy: ") +
                (mode == StartMode::BalanceCheck ? "balance check" : "operator"));
    }
};

class HeldWindows : public StartWindows {
public:
    int RunLogin(APP&, StartMode) override { return 1; }
    std::unique_ptr<WINDOW> MakeMainWindow(APP& app, StartMode mode) override {
        return std::make_unique<HeldMainWindow>(app, mode);
    }
};

}  // namespace
}  // namespace brinsolate

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    brinsolate::UseWindowsServices();
    brinsolate::InstallOsExceptionHook();
    brinsolate::HeldWindows windows;
    brinsolate::InstallStartWindows(&windows);
    brinsolate::START(brinsolate::APP_START);
    brinsolate::EndProgram(0);
}
