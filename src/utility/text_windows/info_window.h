// WININFO: an information window: a green-on-black heading over a read-only
// text that a caller fills line by line. The caller sets the caption and
// the heading (ODCINFOTEXT) before SHOW.
#pragma once

#include <string>

#include "edits/multi_line/multi_line_edits.h"
#include "platform/gui/edits/fixed_text.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _PBCLOSE1;

class WININFO : public _DIALOGWINDOW {
    DECLARE_CLASS(WININFO, _DIALOGWINDOW)
    static constexpr int kIdInfoText = 100;
    static constexpr int kIdText = 101;
    static constexpr int kIdClose = 102;

    // Creates the modal dialog, hidden; FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    void CLEARTEXT();
    // Appends the text as a line of its own; the first line has no break before it.
    void ADDTEXT(const std::string& cText);

    FIXEDTEXT* ODCINFOTEXT = nullptr;
    _MULTILINEEDIT* ODCMLEINFO = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;
};

}  // namespace brinsolate
