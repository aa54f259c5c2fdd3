// WINTUNGGU: the please-wait window in front of a server request. It does
// no work of its own: SHOW paints it and returns at once, the caller does
// the work on the GUI thread and ends the window with ENDDIALOG. A box
// shown meanwhile ends it first, so the box never stands in front of it.
//
//   WINTUNGGU wait;
//   wait.INIT(this);
//   wait.SHOW();                  // the text is on screen now
//   const std::string answer = session.GETDOCUMENT(path);
//   wait.ENDDIALOG();
#pragma once

#include "edits/fixed_texts/blinking_text.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class WINTUNGGU : public _DIALOGWINDOW {
    DECLARE_CLASS(WINTUNGGU, _DIALOGWINDOW)
    static constexpr int kIdInfo = 100;

    // Creates the window, hidden, from the template "WinTunggu"; FALSE when
    // Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // The English text when the language is English, the text also the
    // window's own; the busy pointer.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    ~WINTUNGGU() override;

    // Shown centred and painted before the caller's work blocks the thread.
    // It ends by itself before the next message box (message_boxes.h).
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    // No modal loop: the owner stays usable, SHOW returns at once.
    void EXECMODAL() override {}

    // The blinking text; a caller may name its current step in its CAPTION.
    FIXEDTEXTBLINKING* ODCINFO = nullptr;
};

}  // namespace brinsolate
