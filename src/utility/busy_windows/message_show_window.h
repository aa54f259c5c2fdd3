// WINMESSAGESHOW: a modeless window showing a text while work is retried
// (the file delete that waits for a file to be let go). The caller replaces
// the text through ODCMESSAGE's VALUE and ends the window with ENDDIALOG.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/multi_line_edit.h"

namespace brinsolate {

class WINMESSAGESHOW : public DIALOGWINDOW {
    DECLARE_CLASS(WINMESSAGESHOW, DIALOGWINDOW)
    static constexpr int kIdMessage = 100;

    // Creates the window, hidden, from the template "WinMessageShow"; FALSE
    // when Windows refuses it.
    bool INIT(WINDOW* oOwner);

    MULTILINEEDIT* ODCMESSAGE = nullptr;
};

}  // namespace brinsolate
