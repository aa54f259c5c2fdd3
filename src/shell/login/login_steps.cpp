#include "shell/login/login_steps.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/check_box.h"
#include "platform/http/server_address.h"
#include "platform/runtime/national_format.h"
#include "shell/login/login_texts.h"
#include "shell/login/web_code_window.h"
#include "link/server/pages/login.h"
#include "link/server/qzhttp.h"
#include "shell/startup/web_code.h"

namespace brinsolate {

std::optional<std::string> TakeServerAddress(WINDOW* owner, _SINGLELINEEDIT& edit) {
    const std::string address = TrimBlanks(edit.TEXTVALUE());
    if (const std::string fault = ServerAddressFault(address); !fault.empty()) {
        BOXERROR(owner, fault);
        edit.SETFOCUS();
        return std::nullopt;
    }
    return address;
}

std::optional<LoginWebCode> TakeWebCode(WINDOW* owner, bool retype) {
    const StoredWebCode stored = ReadWebCode();
    if (!stored.code.empty() && !retype) return LoginWebCode{stored.code, stored.plain};
    WINWEBCODE ask;
    if (ask.INIT(owner)) ask.SHOW();
    if (ask.RESULT() == 1) return LoginWebCode{ask.CKODE, true};
    if (stored.code.empty()) return std::nullopt;
    return LoginWebCode{stored.code, stored.plain};
}

void PresetRetypeWebCode(CHECKBOX& retype) {
    const bool noneKept = ReadWebCode().code.empty();
    retype.CHECKED(noneKept);
    if (noneKept) retype.DISABLE();
}

void TakeServerDateTime(QZHTTP& session, std::string_view text) {
    session.DSERVERDATE = DateFromDigits(text.substr(0, 8));
    const std::string_view hour = text.size() >= 10 ? text.substr(8, 2) : std::string_view();
    const bool digits = hour.size() == 2 && std::isdigit(static_cast<unsigned char>(hour[0])) &&
                        std::isdigit(static_cast<unsigned char>(hour[1]));
    session.ISERVERHOUR = digits ? (hour[0] - '0') * 10 + (hour[1] - '0') : 0;
}

void TakeBranchSettings(QZHTTP& session, const BranchSettings& branch) {
    session.CPERUSAHAAN = branch.company;
    session.CACR120CODE = branch.cardCode;
    session.LVOUCHER = branch.voucher;
    session.FVOUCHERVALUE = branch.voucherValue;
    session.LMEMBERNOKODE = branch.memberNoCode;
    session.LUSEACR120 = branch.useCardReader;
    session.CVALUEPICT = branch.valuePicture;
    session.CNAMACABANG = branch.branchName;
}

void FinishLogin(QZHTTP& session, const LoginAnswer& login, const LoginWebCode& webCode) {
    LICENSETOSET(session.CPERUSAHAAN);
    if (!login.branchValid) {
        session.IKODECABANG = 0;
        session.CNAMACABANG.clear();
    }
    if (session.LVOUCHER) {
        session.LMEMBERNOKODE = false;
        session.LUSEACR120 = false;
    }
    if (webCode.store) WriteWebCode(webCode.code);
}

}  // namespace brinsolate
