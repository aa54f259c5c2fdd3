// WINSHOWDELAY: a large blinking line over a smaller one, in front of work
// that makes the operator wait. Used like the please-wait window.
#pragma once

#include "edits/fixed_texts/blinking_text.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class WINSHOWDELAY : public DIALOGWINDOW {
    DECLARE_CLASS(WINSHOWDELAY, DIALOGWINDOW)
    static constexpr int kIdInfoText = 100;
    static constexpr int kIdDetikText = 101;

    // Creates the window, hidden, from the template "WinShowDelay"; FALSE
    // when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // No modal loop: SHOW returns at once.
    void EXECMODAL() override {}

    FIXEDTEXTBLINKING* ODCINFOTEXT = nullptr;
    FIXEDTEXT* ODCDETIKTEXT = nullptr;
};

}  // namespace brinsolate
