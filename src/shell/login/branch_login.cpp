/*
 * The branch workstation's login dialog. POSTINIT fills the address from the registry value
 * "Lokasi" and presets the retype box. Ok takes the address and the web code, then loads the
 * branch code from "KodeCabang" and puts the server and the code into the session. It logs in
 * under the wait window and ends the dialog with 1 on success. LogIn sets a fixed operator, copies
 * the branch settings and applies FinishLogin.
 */
#include "shell/login/branch_login.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/check_box.h"
#include "shell/login/login_steps.h"
#include "link/server/pages/login.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

bool WINLOGIN2::INIT(const WindowOwner& oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinLogin2", true)) return false;
    address_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdAddress));
    address_->HyperLabel(HYPERLABEL("LOKASI"_sym, ""));
    retypeWebCode_ = OwnControl(std::make_unique<CHECKBOX>(this, kIdRetypeWebCode));
    retypeWebCode_->HyperLabel(HYPERLABEL("WEBCODE"_sym, "Retype Web Code"));
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Starting");
    HyperLabel(HYPERLABEL("WINLOGIN2"_sym, "Starting"));
    POSTINIT(Value(), Value());
    return true;
}

void WINLOGIN2::POSTINIT(const Value& uArg1, const Value& uArg2) {
    address_->VALUE(Value(APPREGGETSTRING("Lokasi", "")));
    PresetRetypeWebCode(*retypeWebCode_);
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
}

void WINLOGIN2::BUTTONOK() {
    const std::optional<std::string> address = TakeServerAddress(this, *address_);
    if (!address) return;
    // Nullopt comes only when the code dialog is cancelled with no code kept; the window then
    // stays open.
    const std::optional<LoginWebCode> webCode = TakeWebCode(this, retypeWebCode_->CHECKED());
    if (!webCode) return;
    WINTUNGGU wait;
    if (wait.INIT(this)) wait.SHOW();

    QZHTTP& session = Session();
    // The branch code comes from the registry, 0 when none is saved; the login request sends it.
    TheBranch().IKODECABANG = APPREGGETINT("KodeCabang", 0);
    session.CSERVER = *address;
    session.CCRYPTCODE = webCode->code;

    const bool loggedIn = LogIn(*webCode);
    // On failure LogIn has already shown its error and the dialog stays open for another try.
    wait.ENDDIALOG();
    if (loggedIn) ENDDIALOG(1);
}

bool WINLOGIN2::LogIn(const LoginWebCode& webCode) {
    QZHTTP& session = Session();
    const Answer<LoginAnswer> login = LogInBranch(session, TheBranch().IKODECABANG);
    // An unreadable answer leaves the address unsaved.
    if (!login.Ok()) {
        BOXERROR(this, login.text);
        return false;
    }
    // A readable answer keeps the address, also when it refuses the login.
    APPREGWRITESTRING("Lokasi", session.CSERVER);
    if (!login.value.accepted) {
        BOXERROR(this, login.value.message);
        return false;
    }
    // No operator account is used: user id 0, level 999, no name.
    TheOperator().LIUSERID = 0;
    TheOperator().LIUSERLEVEL = 999;
    TheOperator().CUSERNAMA.clear();
    // The branch settings must be in place before FinishLogin, which reads the company text and
    // the voucher flag.
    TakeBranchSettings(TheBranch(), login.value.branch);
    TheBranch().LMEMBERPIN = login.value.memberPin;
    FinishLogin(TheBranch(), login.value, webCode);
    return true;
}

DEFINE_CLASS(WINLOGIN2)
DECLARE_METHODS(WINLOGIN2, BUTTONOK, BUTTONTUTUP)

}  // namespace brinsolate
