// WINLOGIN: the operator's login. It takes the server address, user name,
// password and the two options, makes sure the web code is known (asking
// in WINWEBCODE), checks or creates the server's database, posts the login
// and fills the run's session from the answer. RESULT 1 after a successful
// login, 0 when closed; every failure shows one error box and leaves the
// window open.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _CHECKBOX;
class _SINGLELINEEDIT;
struct LoginAnswer;
class WINTUNGGU;
struct LoginWebCode;

class WINLOGIN : public _DIALOGWINDOW {
    DECLARE_CLASS(WINLOGIN, _DIALOGWINDOW)
    static constexpr int kIdUserNameText = 103;
    static constexpr int kIdPasswordText = 104;
    static constexpr int kIdAddress = 105;
    static constexpr int kIdCreateDatabase = 106;
    static constexpr int kIdUserName = 107;
    static constexpr int kIdPassword = 108;
    static constexpr int kIdRetypeWebCode = 109;
    static constexpr int kIdOk = 110;
    static constexpr int kIdClose = 111;

    // Creates the modal window, hidden, from the template "WinLogin".
    bool INIT(const WindowOwner& oOwner);
    // The stored address, empty user and password, "Retype Web Code" as
    // the stored code asks; the focus on the user name.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    void BUTTONOK();
    void BUTTONTUTUP() { ENDDIALOG(0); }

private:
    // The server date and the database step; FALSE after its error box.
    bool CheckDatabase(WINTUNGGU& wait);
    // The login request and its answer; TRUE when logged in.
    bool LogIn(WINTUNGGU& wait, const LoginWebCode& webCode);
    void TakeOperator(const LoginAnswer& login);

    _SINGLELINEEDIT* address_ = nullptr;
    _SINGLELINEEDIT* userName_ = nullptr;
    _SINGLELINEEDIT* password_ = nullptr;
    _CHECKBOX* createDatabase_ = nullptr;
    _CHECKBOX* retypeWebCode_ = nullptr;
};

}  // namespace brinsolate
