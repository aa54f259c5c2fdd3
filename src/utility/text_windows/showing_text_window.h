// WINSHOWINGTEXT: a growing text window for output of any length. It stays
// hidden until the first PRINTTEXT, which shows it; every call appends one
// line ending in CR LF.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class WINSHOWINGTEXT : public DIALOGWINDOW {
    DECLARE_CLASS(WINSHOWINGTEXT, DIALOGWINDOW)
    static constexpr int kIdText = 100;

    // Creates the modeless window, hidden; FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    void POSTINIT() override;
    // Appends the value's text form and CR LF; the first call shows the window.
    void PRINTTEXT(const Value& uValue);

    MULTILINEEDIT* MLETEXT = nullptr;

private:
    bool shown_ = false;
};

}  // namespace brinsolate
