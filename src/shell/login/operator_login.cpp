/*
 * Builds the operator login window's controls, fills them from the registry, and on OK runs the
 * login in order: server address, web code, server date and database step, then the login request.
 * Each step stops the chain after its own error box, so the window stays open and the focus
 * returns to the user name. Only a login the server accepts copies the operator's rights and
 * branch settings into the session and ends the dialog with 1.
 */
#include "shell/login/operator_login.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "choices/check_box/framework_check_box.h"
#include "core/boxes/message_boxes.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"
#include "shell/login/login_steps.h"
#include "shell/login/login_texts.h"
#include "link/server/pages/login.h"
#include "link/server/pages/server_start.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

bool WINLOGIN::INIT(const WindowOwner& oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinLogin", true)) return false;
    OwnControl(std::make_unique<FIXEDTEXT>(this, kIdUserNameText))
        ->HyperLabel(HYPERLABEL("NAMAUSERTEXT"_sym, "User Name :"));
    OwnControl(std::make_unique<FIXEDTEXT>(this, kIdPasswordText))
        ->HyperLabel(HYPERLABEL("PASSWORDTEXT"_sym, "Password :"));
    address_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdAddress));
    address_->HyperLabel(HYPERLABEL("LOKASI"_sym, ""));
    createDatabase_ = OwnControl(std::make_unique<_CHECKBOX>(this, kIdCreateDatabase));
    createDatabase_->HyperLabel(HYPERLABEL("CREATEDB"_sym, "Create Database"));
    userName_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdUserName));
    userName_->HyperLabel(HYPERLABEL("NAMAUSER"_sym, ""));
    userName_->TEXTLIMIT(10);
    password_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdPassword));
    password_->HyperLabel(HYPERLABEL("PASSWORD"_sym, ""));
    password_->TEXTLIMIT(10);
    // The password edit draws its text in the Symbol font, so the typed letters are not shown as
    // plain letters.
    password_->FONT(std::make_shared<class FONT>(8, "Symbol"));
    retypeWebCode_ = OwnControl(std::make_unique<_CHECKBOX>(this, kIdRetypeWebCode));
    retypeWebCode_->HyperLabel(HYPERLABEL("WEBCODE"_sym, "Retype Web Code"));
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("User Login");
    HyperLabel(HYPERLABEL("WINLOGIN"_sym, "User Login"));
    // POSTINIT runs last because it writes into the address, user name, password and retype
    // controls made above.
    POSTINIT(Value(), Value());
    return true;
}

void WINLOGIN::POSTINIT(const Value& uArg1, const Value& uArg2) {
    address_->VALUE(Value(APPREGGETSTRING("Lokasi", "")));
    userName_->VALUE(Value(std::string()));
    password_->VALUE(Value(std::string()));
    PresetRetypeWebCode(*retypeWebCode_);
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    userName_->SETFOCUS();
}

void WINLOGIN::BUTTONOK() {
    const std::optional<std::string> address = TakeServerAddress(this, *address_);
    // An unusable address has already shown its box and moved the focus to the address edit.
    if (!address) return;
    const std::optional<LoginWebCode> webCode = TakeWebCode(this, retypeWebCode_->CHECKED());
    if (!webCode) {
        userName_->SETFOCUS();
        return;
    }
    WINTUNGGU wait;
    if (wait.INIT(this)) wait.SHOW();

    QZHTTP& session = Session();
    // The branch id from the registry, 0 when none is kept, goes into the session before any
    // request is sent.
    TheBranch().IKODECABANG = APPREGGETINT("KodeCabang", 0);
    session.CSERVER = *address;
    session.CCRYPTCODE = webCode->code;

    // The && keeps the order: the login is posted only when the database step succeeded.
    const bool loggedIn = CheckDatabase(wait) && LogIn(wait, *webCode);
    // The wait window is closed on success and failure alike, before the dialog ends or the focus
    // moves.
    wait.ENDDIALOG();
    if (loggedIn) {
        ENDDIALOG(1);
        return;
    }
    userName_->SETFOCUS();
}

bool WINLOGIN::CheckDatabase(WINTUNGGU& wait) {
    const bool create = createDatabase_->CHECKED();
    if (wait.ODCINFO) wait.ODCINFO->CAPTION(create ? "Create New Database..." : "Verify Database...");
    QZHTTP& session = Session();
    const Answer<ServerClock> clock = ServerDateTime(session);
    // The clock is copied before its result is checked, so a failed answer still writes its value
    // into the branch.
    TakeServerDateTime(TheBranch(), clock.value);
    if (!clock.Ok()) {
        BOXERROR(this, "Error Getting Server Date Time !\r\n" + clock.text);
        return false;
    }
    const Answer<Done> database = PrepareDatabase(session, create);
    if (database.Ok()) return true;
    // Example: with Create Database ticked and a failed answer, the box reads Error Create New
    // Database ! followed by the server's text.
    BOXERROR(this, (create ? "Error Create New Database !\r\n" : "Error Update Database !\r\n") + database.text);
    return false;
}

bool WINLOGIN::LogIn(WINTUNGGU& wait, const LoginWebCode& webCode) {
    if (wait.ODCINFO) wait.ODCINFO->CAPTION("Login...");
    QZHTTP& session = Session();
    const Answer<LoginAnswer> login =
        ::brinsolate::LogIn(session, {TrimBlanks(userName_->TEXTVALUE()), TrimBlanks(password_->TEXTVALUE())});
    if (!login.Ok()) {
        BOXERROR(this, login.text);
        return false;
    }
    // A readable answer keeps the address, also when it refuses the login.
    APPREGWRITESTRING("Lokasi", session.CSERVER);
    // A refused login shows the server's own message, not the transport text.
    if (!login.value.accepted) {
        BOXERROR(this, login.value.message);
        return false;
    }
    // TakeOperator must run before FinishLogin, which reads the company and voucher flag that
    // TakeBranchSettings writes.
    TakeOperator(login.value);
    FinishLogin(TheBranch(), login.value, webCode);
    return true;
}

// The session fields of the answer, in the answer's order.
void WINLOGIN::TakeOperator(const LoginAnswer& login) {
    const OperatorRights& rights = login.rights;
    TheOperator().LIUSERID = rights.userId;
    TheOperator().LIUSERLEVEL = rights.level;
    TheOperator().CUSERNAMA = rights.userName;
    TakeBranchSettings(TheBranch(), login.branch);
    TheOperator().LNEWMEMBER = rights.newMember;
    TheOperator().LEDITMEMBER = rights.editMember;
    TheOperator().LTOPUP = rights.topUp;
    TheOperator().LDEDUCT = rights.deduct;
    TheOperator().LRESETPIN = rights.resetPin;
    // The login answer's clock replaces the one CheckDatabase stored earlier.
    TheBranch().LMEMBERPIN = login.memberPin;
    TakeServerDateTime(TheBranch(), login.dateTime);
}

DEFINE_CLASS(WINLOGIN)
DECLARE_METHODS(WINLOGIN, BUTTONOK, BUTTONTUTUP)

}  // namespace brinsolate
