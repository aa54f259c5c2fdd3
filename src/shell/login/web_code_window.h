// WINWEBCODE: asks for the operator's web code, masked. OK accepts a code
// that is not blank (RESULT 1, the code in CKODE); Close ends with 0.
#pragma once

#include <string>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _SINGLELINEEDIT;

class WINWEBCODE : public _DIALOGWINDOW {
    DECLARE_CLASS(WINWEBCODE, _DIALOGWINDOW)
    static constexpr int kIdCode = 102;
    static constexpr int kIdOk = 103;
    static constexpr int kIdClose = 104;

    // Creates the modal window, hidden, from the template "WinWebCode".
    bool INIT(WINDOW* oOwner);
    // The edit emptied and focused.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    void BUTTONOK();
    void BUTTONTUTUP() { ENDDIALOG(0); }

    // The accepted code: a secret, never logged or shown.
    std::string CKODE;

private:
    _SINGLELINEEDIT* kode_ = nullptr;
};

}  // namespace brinsolate
