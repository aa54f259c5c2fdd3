// WINSEARCHING: a playing clip in front of a search that gathers data on
// the GUI thread. Used like the please-wait window: INIT, SHOW, the work,
// ENDDIALOG.
#pragma once

#include "platform/gui/controls/animation_control.h"
#include "platform/gui/dialog_window.h"

namespace brinsolate {

class WINSEARCHING : public DIALOGWINDOW {
    DECLARE_CLASS(WINSEARCHING, DIALOGWINDOW)
    static constexpr int kIdAnimation = 100;

    // Creates the window, hidden, from the template "WinSearching"; FALSE
    // when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // Close greyed in the system menu, the clip opened, the busy pointer.
    void POSTINIT() override;
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    // No modal loop: SHOW returns at once.
    void EXECMODAL() override {}

    // "Av_File1.asd" from the current folder; empty when it is missing.
    ANIMATIONCONTROL* ODCANIMATION1 = nullptr;
};

}  // namespace brinsolate
