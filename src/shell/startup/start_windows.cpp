/*
 * Provides the program's login and main windows for both start modes behind StartWindows, and lets
 * another implementation be installed in their place. ProgramStartWindows answers the installed
 * one when one is set, else a function-static ProgramWindows.
 */
#include "shell/startup/start_windows.h"

#include <utility>

#include "shell/login/branch_login.h"
#include "shell/login/operator_login.h"
#include "shell/main_window/balance_main_window.h"
#include "shell/main_window/operator_main_window.h"

namespace brinsolate {
namespace {

// The program's windows: the operator's login and main window, or, in the
// balance-check mode, the branch login and the balance-check window.
class ProgramWindows final : public StartWindows {
public:
    int RunLogin(APP& app, StartMode mode) override {
        return mode == StartMode::BalanceCheck ? RunModal<WINLOGIN2>(app) : RunModal<WINLOGIN>(app);
    }
    std::unique_ptr<WINDOW> MakeMainWindow(APP& app, StartMode mode) override {
        return mode == StartMode::BalanceCheck ? Made<WINSTARTING2>(app) : Made<WINSTARTING>(app);
    }

private:
    template <class Login>
    static int RunModal(APP& app) {
        Login login;
        // A failed INIT answers 0, not the 1 of a successful login.
        if (!login.INIT(&app)) return 0;
        login.SHOW();
        return login.RESULT();
    }
    template <class MainWindow>
    static std::unique_ptr<WINDOW> Made(APP& app) {
        auto window = std::make_unique<MainWindow>();
        // A failed INIT answers nullptr, which the interface defines as no main window.
        if (!window->INIT(&app)) return nullptr;
        return window;
    }
};

// This is a function-local static, so the pointer is null until something is installed. Null
// stands for the program's own windows, which is why InstallStartWindows answers nullptr for them.
StartWindows*& Installed() {
    static StartWindows* installed = nullptr;
    return installed;
}

}  // namespace

StartWindows& ProgramStartWindows() {
    static ProgramWindows program;
    return Installed() ? *Installed() : program;
}

StartWindows* InstallStartWindows(StartWindows* windows) { return std::exchange(Installed(), windows); }

}  // namespace brinsolate
