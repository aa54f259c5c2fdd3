// WINPROCESS: the progress window of a long loop: two info lines, a
// percentage bar and, on request, a cancel button. The loop does the work
// on the GUI thread; each pass lets the queue run, sets the second line and
// the bar, and leaves when LPROSESBATAL is TRUE.
//
//   WINPROCESS progress;
//   progress.INIT(this);
//   progress.ODCINFO1->CAPTION("Loading Data...");
//   progress.SHOWBUTTONBATAL(true);
//   progress.SHOW();
//   for (int i = 1; i <= count && !progress.LPROSESBATAL; ++i) {
//       ApplicationExec(1);
//       progress.ODCINFO2->CAPTION("Record : " + ...);
//       progress.ODCPROGRESSBAR->POSITION(i * 100 / count);
//   }
//   progress.ENDDIALOG();
#pragma once

#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

// A fixed text whose caption is written only when it changes: a loop sets
// the same line on every pass, and a repaint per pass would cost more than
// the pass.
class ProgressLine : public FIXEDTEXT {
public:
    using FIXEDTEXT::FIXEDTEXT;
    using FIXEDTEXT::CAPTION;
    void CAPTION(const std::string& text) override;
};

class WINPROCESS : public DIALOGWINDOW {
    DECLARE_CLASS(WINPROCESS, DIALOGWINDOW)
    static constexpr int kIdInfo1 = 101;
    static constexpr int kIdInfo2 = 102;
    static constexpr int kIdProgressBar = 103;
    static constexpr int kIdCancel = 104;

    // Creates the window, hidden, from the template "WinProcess"; FALSE when
    // Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // The application's name as the caption and first line, the flags at
    // (FALSE, TRUE), the button's caption in the program's language.
    void POSTINIT() override;
    // At its own size, centred, and painted before the loop starts: the
    // maximised state the window once asked for would spread it over the
    // whole program.
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    // No modal loop: SHOW returns at once to the caller's loop.
    void EXECMODAL() override {}

    // TRUE grows the window by the button's height + 5, which brings the
    // button below the old client area into view, and enables it; every
    // TRUE grows it once more. FALSE changes nothing.
    bool SHOWBUTTONBATAL(bool lShow);
    // The cancel button: the flags go to (TRUE, FALSE) for good; the window
    // stays until the caller ends it.
    void BUTTONBATAL();

    ProgressLine* ODCINFO1 = nullptr;
    ProgressLine* ODCINFO2 = nullptr;
    PROGRESSBAR* ODCPROGRESSBAR = nullptr;
    PUSHBUTTON* OCCBUTTONBATAL = nullptr;
    bool LPROSESBATAL = false;
    bool LCONTINUEPROCESS = true;
};

}  // namespace brinsolate
