// WINCETAKSETUP: the print setup the main window opens: one button per
// report form, each running the form's setup (CETAKSETUP), and Close.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class WINCETAKSETUP : public _DIALOGWINDOW {
    DECLARE_CLASS(WINCETAKSETUP, _DIALOGWINDOW)
    static constexpr int kIdTopUp = 100;
    static constexpr int kIdDeduct = 101;
    static constexpr int kIdMutation = 102;
    static constexpr int kIdClose = 103;

    // The modal window, hidden, from the template "WinCetakSetup".
    bool INIT(WINDOW* oOwner);

    void BUTTONTOPUP();
    void BUTTONDEDUCT();
    void BUTTONMUTATION();
};

}  // namespace brinsolate
