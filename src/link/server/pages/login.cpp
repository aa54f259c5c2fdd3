#include "link/server/pages/login.h"

#include <memory>
#include <string>

#include "core/json/json_object.h"
#include "link/server/page_request.h"

namespace brinsolate {
namespace {

// What both logins answer, from "perusahaan" to "namacabang" in the answer's order.
LoginAnswer ReadLoginAnswer(const JSONOBJECT& root) {
    LoginAnswer login;
    login.message = root.GETSTRING("message");
    login.branch.company = root.GETSTRING("perusahaan");
    login.branch.cardCode = root.GETSTRING("acr120code");
    login.branch.voucher = root.GETLOGIC("voucher");
    login.branch.voucherValue = root.GETFLOAT("vouchervalue");
    login.branch.memberNoCode = root.GETLOGIC("membernocode");
    login.branch.useCardReader = root.GETLOGIC("useacr120");
    login.branch.valuePicture = root.GETSTRING("valuepict");
    login.branch.branchName = root.GETSTRING("namacabang");
    login.branchValid = root.GETLOGIC("kodecabangvalid");
    login.memberPin = root.GETLOGIC("memberpin");
    return login;
}

}  // namespace

Answer<LoginAnswer> LogIn(QZHTTP& link, const Credentials& credentials) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(PostPage(
        link, "/jsphp/userlogin2.php", {{"user", Value(credentials.user)}, {"pass", Value(credentials.password)}}));
    if (!root.Ok()) return root.With(LoginAnswer{});
    const JSONOBJECT& answer = *root.value;
    LoginAnswer login = ReadLoginAnswer(answer);
    login.rights.userId = answer.GETLONGINT("userid");
    login.rights.level = answer.GETLONGINT("level");
    login.rights.userName = answer.GETSTRING("user");
    login.rights.newMember = answer.GETLOGIC("Menu_NewMember");
    login.rights.editMember = answer.GETLOGIC("Menu_EditMember");
    login.rights.topUp = answer.GETLOGIC("Menu_TopUp");
    login.rights.deduct = answer.GETLOGIC("Menu_Deduct");
    login.rights.resetPin = answer.GETLOGIC("Menu_ResetPIN");
    login.dateTime = answer.GETSTRING("datetime");
    login.accepted = login.rights.userId > 0;
    return {AnswerKind::Ok, std::move(login), {}};
}

Answer<LoginAnswer> LogInBranch(QZHTTP& link, std::int32_t branch) {
    const Answer<std::shared_ptr<JSONOBJECT>> root =
        JsonRootOf(PostPage(link, "/jsphp/userlogin3.php", {{"kodecabang", Value(std::to_string(branch))}}));
    if (!root.Ok()) return root.With(LoginAnswer{});
    LoginAnswer login = ReadLoginAnswer(*root.value);
    // Exactly "Ok": a message that only begins with it is a refusal.
    login.accepted = login.message == "Ok";
    return {AnswerKind::Ok, std::move(login), {}};
}

}  // namespace brinsolate
