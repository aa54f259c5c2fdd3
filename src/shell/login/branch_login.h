// WINLOGIN2: the branch login of the balance-check station. It takes the
// server address, makes sure the web code is known, posts the branch id
// stored in the registry and fills the run's session from the answer.
// RESULT 1 when the server answers "Ok", 0 when closed; every failure
// shows one error box and leaves the window open.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class CHECKBOX;
class _SINGLELINEEDIT;
struct LoginWebCode;

class WINLOGIN2 : public _DIALOGWINDOW {
    DECLARE_CLASS(WINLOGIN2, _DIALOGWINDOW)
    static constexpr int kIdAddress = 103;
    static constexpr int kIdRetypeWebCode = 104;
    static constexpr int kIdOk = 105;
    static constexpr int kIdClose = 106;

    // Creates the modal window, hidden, from the template "WinLogin2".
    bool INIT(const WindowOwner& oOwner);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    void BUTTONOK();
    void BUTTONTUTUP() { ENDDIALOG(0); }

private:
    // The request and its answer; TRUE when the branch is logged in.
    bool LogIn(const LoginWebCode& webCode);

    _SINGLELINEEDIT* address_ = nullptr;
    CHECKBOX* retypeWebCode_ = nullptr;
};

}  // namespace brinsolate
