#include "session/startup/start_windows.h"

#include <utility>

#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// No login window yet: nothing is shown and nobody is logged in.
class NoStartWindows final : public StartWindows {
public:
    int RunLogin(APP&, StartMode) override { return 0; }
    std::unique_ptr<WINDOW> MakeMainWindow(APP&, StartMode) override { return nullptr; }
};

StartWindows*& Installed() {
    static StartWindows* installed = nullptr;
    return installed;
}

}  // namespace

StartWindows& ProgramStartWindows() {
    static NoStartWindows none;
    return Installed() ? *Installed() : none;
}

StartWindows* InstallStartWindows(StartWindows* windows) { return std::exchange(Installed(), windows); }

}  // namespace brinsolate
