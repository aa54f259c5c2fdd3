// WINSTARTING2: the balance-check station's main window: its title, "Check
// Balance" (the default button) and "Exit". No rights, no display texts.
#pragma once

#include "shell/main_window/main_window_base.h"

namespace brinsolate {

class FIXEDTEXT;

class WINSTARTING2 : public _WINSTARTING {
    DECLARE_CLASS(WINSTARTING2, _WINSTARTING)
    static constexpr int kIdIcon = 101;
    static constexpr int kIdInfo = 102;
    static constexpr int kIdCheckBalance = 103;
    static constexpr int kIdExit = 104;

    // Builds the form "WinStarting2" owned by `oWindow`, then POSTINIT;
    // FALSE when the window could not be made.
    bool INIT(const WindowOwner& oWindow);
    // The common look, then the title takes the caption.
    void POSTINIT() override;

private:
    FIXEDTEXT* info_ = nullptr;
};

}  // namespace brinsolate
