/*
 * Login helpers shared by the login windows: the server address read from its edit, the web code
 * kept or typed anew, a login page posted with its fields, and the server's date, hour and branch
 * settings copied into the session. TakeBranchSettings must run before FinishLogin, which reads
 * the company text and the voucher flag it sets.
 */
#include "session/login/login_steps.h"

#include "core/boxes/message_boxes.h"
#include "core/json/json_object.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/check_box.h"
#include "platform/http/server_address.h"
#include "platform/runtime/national_format.h"
#include "session/login/login_texts.h"
#include "session/login/web_code_window.h"
#include "session/server/qzhttp.h"
#include "session/startup/web_code.h"

namespace brinsolate {

std::optional<std::string> TakeServerAddress(WINDOW* owner, _SINGLELINEEDIT& edit) {
    const std::string address = TrimBlanks(edit.TEXTVALUE());
    // A non-empty fault text rejects the address: the error box, the focus back on the edit, and
    // nullopt so the caller stops.
    if (const std::string fault = ServerAddressFault(address); !fault.empty()) {
        BOXERROR(owner, fault);
        edit.SETFOCUS();
        return std::nullopt;
    }
    return address;
}

std::optional<LoginWebCode> TakeWebCode(WINDOW* owner, bool retype) {
    const StoredWebCode stored = ReadWebCode();
    // A code still kept as plain text comes back marked to be stored, so FinishLogin writes it
    // again through WriteWebCode.
    if (!stored.code.empty() && !retype) return LoginWebCode{stored.code, stored.plain};
    WINWEBCODE ask;
    if (ask.INIT(owner)) ask.SHOW();
    // RESULT 1 is a typed code, always marked to be stored.
    if (ask.RESULT() == 1) return LoginWebCode{ask.CKODE, true};
    // A cancelled dialog falls back to the kept code, or to nullopt when none is kept.
    if (stored.code.empty()) return std::nullopt;
    return LoginWebCode{stored.code, stored.plain};
}

void PresetRetypeWebCode(CHECKBOX& retype) {
    // With no kept code the box is checked and disabled, so the login always asks for one.
    const bool noneKept = ReadWebCode().code.empty();
    retype.CHECKED(noneKept);
    if (noneKept) retype.DISABLE();
}

std::string PostLoginPage(QZHTTP& session, std::string_view path,
                          std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    session.DATARESET();
    for (const auto& [name, value] : fields) session.DATAADD(name, Value(value));
    return session.GETDOCUMENT(path);
}

void TakeServerDateTime(QZHTTP& session, std::string_view text) {
    session.DSERVERDATE = DateFromDigits(text.substr(0, 8));
    // Characters 8 and 9 give the hour, e.g. '0','7' give 7; text shorter than 10 characters or
    // non-digits there give hour 0.
    const std::string_view hour = text.size() >= 10 ? text.substr(8, 2) : std::string_view();
    const bool digits = hour.size() == 2 && std::isdigit(static_cast<unsigned char>(hour[0])) &&
                        std::isdigit(static_cast<unsigned char>(hour[1]));
    session.ISERVERHOUR = digits ? (hour[0] - '0') * 10 + (hour[1] - '0') : 0;
}

void TakeBranchSettings(QZHTTP& session, const JSONOBJECT& answer) {
    session.CPERUSAHAAN = answer.GETSTRING("perusahaan");
    session.CACR120CODE = answer.GETSTRING("acr120code");
    session.LVOUCHER = answer.GETLOGIC("voucher");
    session.FVOUCHERVALUE = answer.GETFLOAT("vouchervalue");
    session.LMEMBERNOKODE = answer.GETLOGIC("membernocode");
    session.LUSEACR120 = answer.GETLOGIC("useacr120");
    session.CVALUEPICT = answer.GETSTRING("valuepict");
    session.CNAMACABANG = answer.GETSTRING("namacabang");
}

void FinishLogin(QZHTTP& session, const JSONOBJECT& answer, const LoginWebCode& webCode) {
    LICENSETOSET(session.CPERUSAHAAN);
    // A branch code the server calls invalid becomes 0, the "none" that the configuration window
    // refuses to save.
    if (!answer.GETLOGIC("kodecabangvalid")) {
        session.IKODECABANG = 0;
        session.CNAMACABANG.clear();
    }
    // Vouchers turn off the member-number-code and card-reader options.
    if (session.LVOUCHER) {
        session.LMEMBERNOKODE = false;
        session.LUSEACR120 = false;
    }
    if (webCode.store) WriteWebCode(webCode.code);
}

}  // namespace brinsolate
