// The windows the start-up runs once its checks have passed: the login of
// the mode, then, after a login that answered 1, the main window of the
// mode. The start-up itself shows the main window maximised, runs the
// message loop until that window is gone and then releases the lock.
//
// The program's are WINLOGIN and WINSTARTING, or, in the balance-check
// mode, WINLOGIN2 and WINSTARTING2; tests plug in windows of their own.
#pragma once

#include <memory>

namespace brinsolate {

class APP;
class WINDOW;

enum class StartMode {
    Operator,      // the operator's login and main window
    BalanceCheck,  // "/CEKSALDO": the branch login and the balance-check window
};

class StartWindows {
public:
    virtual ~StartWindows() = default;
    // Runs the login window of `mode`, owned by the application object,
    // until it ends; answers its result (1 = logged in).
    virtual int RunLogin(APP& app, StartMode mode) = 0;
    // Makes the main window of `mode`, owned by the application object, not
    // yet shown; nullptr for none.
    virtual std::unique_ptr<WINDOW> MakeMainWindow(APP& app, StartMode mode) = 0;
};

// The windows the start-up runs.
StartWindows& ProgramStartWindows();
// Puts other windows in (a test's); nullptr gives the program's back.
// Answers the windows installed before, nullptr for the program's.
StartWindows* InstallStartWindows(StartWindows* windows);

}  // namespace brinsolate
