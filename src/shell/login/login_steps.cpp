/*
 * Steps shared by both login windows: the address is trimmed and checked, the web code is taken
 * from the kept store or asked for, and the answer's clock and branch settings are copied into the
 * session's branch. FinishLogin reads CPERUSAHAAN and LVOUCHER, so it comes after
 * TakeBranchSettings.
 */
#include "shell/login/login_steps.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/check_box.h"
#include "platform/http/server_address.h"
#include "shell/login/login_texts.h"
#include "shell/login/web_code_window.h"
#include "link/server/pages/login.h"
#include "link/server/server_clock.h"
#include "link/server/session_settings.h"
#include "shell/startup/web_code.h"

namespace brinsolate {

std::optional<std::string> TakeServerAddress(WINDOW* owner, _SINGLELINEEDIT& edit) {
    const std::string address = TrimBlanks(edit.TEXTVALUE());
    // An empty fault text means the address is usable; any other text is the reason shown.
    if (const std::string fault = ServerAddressFault(address); !fault.empty()) {
        BOXERROR(owner, fault);
        edit.SETFOCUS();
        return std::nullopt;
    }
    return address;
}

std::optional<LoginWebCode> TakeWebCode(WINDOW* owner, bool retype) {
    const StoredWebCode stored = ReadWebCode();
    // A kept code is reused without asking; store follows plain, so the code is written again only
    // when it was kept in the clear.
    if (!stored.code.empty() && !retype) return LoginWebCode{stored.code, stored.plain};
    WINWEBCODE ask;
    if (ask.INIT(owner)) ask.SHOW();
    if (ask.RESULT() == 1) return LoginWebCode{ask.CKODE, true};
    // The window was closed: a kept code is still used, and without one nothing may be sent.
    if (stored.code.empty()) return std::nullopt;
    return LoginWebCode{stored.code, stored.plain};
}

void PresetRetypeWebCode(CHECKBOX& retype) {
    const bool noneKept = ReadWebCode().code.empty();
    retype.CHECKED(noneKept);
    if (noneKept) retype.DISABLE();
}

void TakeServerDateTime(SessionBranch& settings, const ServerClock& clock) {
    settings.DSERVERDATE = clock.day;
    settings.ISERVERHOUR = clock.hour;
}

void TakeBranchSettings(SessionBranch& settings, const BranchSettings& branch) {
    settings.CPERUSAHAAN = branch.company;
    settings.CACR120CODE = branch.cardCode;
    settings.LVOUCHER = branch.voucher;
    settings.FVOUCHERVALUE = branch.voucherValue;
    settings.LMEMBERNOKODE = branch.memberNoCode;
    settings.LUSEACR120 = branch.useCardReader;
    settings.CVALUEPICT = branch.valuePicture;
    settings.CNAMACABANG = branch.branchName;
}

void FinishLogin(SessionBranch& settings, const LoginAnswer& login, const LoginWebCode& webCode) {
    LICENSETOSET(settings.CPERUSAHAAN);
    if (!login.branchValid) {
        settings.IKODECABANG = 0;
        settings.CNAMACABANG.clear();
    }
    // In voucher mode the member-number and card-reader modes taken from the answer are switched
    // off.
    if (settings.LVOUCHER) {
        settings.LMEMBERNOKODE = false;
        settings.LUSEACR120 = false;
    }
    if (webCode.store) WriteWebCode(webCode.code);
}

}  // namespace brinsolate
