// WINSAVINGDATA: a modeless "Saving Data..." window with a diskette. Used
// like the please-wait window: INIT, SHOW, the work, ENDDIALOG.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class WINSAVINGDATA : public DIALOGWINDOW {
    DECLARE_CLASS(WINSAVINGDATA, DIALOGWINDOW)
    static constexpr int kIdPicture = 100;
    static constexpr int kIdText = 101;

    // Creates the window, hidden, from the template "WinSavingData"; FALSE
    // when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // Close greyed in the system menu.
    void POSTINIT() override;
    // Painted before the caller's work blocks the thread.
    void SHOW(int kShowState = SW_SHOWNORMAL) override;

    FIXEDTEXT* ODCSAVINGDATATEXT = nullptr;
};

}  // namespace brinsolate
