/*
 * Posts the operator login and the branch login and reads their JSON answers into a LoginAnswer.
 * Both read the shared fields through ReadLoginAnswer, then each decides `accepted` in its own
 * way, and a refused login is still an Ok answer. Only an accepted login has its numbers checked
 * strictly: for the operator login its level and server clock, and for both the voucher value
 * through WithVoucherValue. Any failed check refuses the whole answer.
 */
#include "link/server/pages/login.h"

#include <memory>
#include <optional>
#include <string>

#include "core/json/json_object.h"
#include "link/server/answer_numbers.h"
#include "link/server/page_request.h"

namespace brinsolate {
namespace {

// What both logins answer, from "perusahaan" to "namacabang" in the answer's order.
LoginAnswer ReadLoginAnswer(const JSONOBJECT& root) {
    LoginAnswer login;
    // Texts and flags are read leniently here; only the numbers checked by the callers can refuse
    // an answer.
    login.message = root.GETSTRING("message");
    login.branch.company = root.GETSTRING("perusahaan");
    login.branch.cardCode = root.GETSTRING("acr120code");
    login.branch.voucher = root.GETLOGIC("voucher");
    login.branch.memberNoCode = root.GETLOGIC("membernocode");
    login.branch.useCardReader = root.GETLOGIC("useacr120");
    login.branch.valuePicture = root.GETSTRING("valuepict");
    login.branch.branchName = root.GETSTRING("namacabang");
    login.branchValid = root.GETLOGIC("kodecabangvalid");
    login.memberPin = root.GETLOGIC("memberpin");
    return login;
}

// The refusal of an answer that lets the operator in with a voucher value
// that does not read whole; else the answer.
Answer<LoginAnswer> WithVoucherValue(const JSONOBJECT& root, LoginAnswer login) {
    // A missing "vouchervalue" reads as 0; only a value present but not whole, such as "12abc",
    // refuses.
    const std::optional<double> voucherValue = JsonAmount(root, "vouchervalue");
    if (!voucherValue)
        return {AnswerKind::Refused, {}, InvalidAnswerText("voucher value", JsonAsWritten(root, "vouchervalue"))};
    login.branch.voucherValue = *voucherValue;
    return {AnswerKind::Ok, std::move(login), {}};
}

}  // namespace

Answer<LoginAnswer> LogIn(PageLink& link, const Credentials& credentials) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(PostPage(
        link, "/jsphp/userlogin2.php", {{"user", Value(credentials.user)}, {"pass", Value(credentials.password)}}));
    // A lost, unsent, non-JSON or unparsed answer keeps its kind and text, with an empty
    // LoginAnswer.
    if (!root.Ok()) return root.With(LoginAnswer{});
    const JSONOBJECT& answer = *root.value;
    LoginAnswer login = ReadLoginAnswer(answer);
    // An id that does not read whole is no id above 0: the answer refuses the login.
    const std::optional<std::int32_t> userId = AsInt32(JsonWholeNumber(answer, "userid"));
    // A userid that is 0, negative, missing or unreadable gives a refusal, which the caller sees
    // with its `message`.
    login.accepted = userId.value_or(0) > 0;
    // A refused login returns before level, datetime and voucher value are checked, so bad values
    // in them cannot turn the refusal into a refused answer.
    if (!login.accepted) return {AnswerKind::Ok, std::move(login), {}};
    const std::optional<std::int32_t> level = AsInt32(JsonWholeNumber(answer, "level"));
    if (!level) return {AnswerKind::Refused, {}, InvalidAnswerText("level", JsonAsWritten(answer, "level"))};
    const std::string dateTime = answer.GETSTRING("datetime");
    const std::optional<ServerClock> clock = ReadServerClock(dateTime);
    // An empty "datetime" is allowed and leaves the empty ServerClock; only a non-empty text that
    // does not read refuses.
    if (!clock && !dateTime.empty())
        return {AnswerKind::Refused, {}, InvalidAnswerText("server date and time", dateTime)};
    // userId holds a value here, since `accepted` needed it above 0; the rights are filled only
    // after every check above has passed.
    login.rights.userId = *userId;
    login.rights.level = *level;
    login.rights.userName = answer.GETSTRING("user");
    login.rights.newMember = answer.GETLOGIC("Menu_NewMember");
    login.rights.editMember = answer.GETLOGIC("Menu_EditMember");
    login.rights.topUp = answer.GETLOGIC("Menu_TopUp");
    login.rights.deduct = answer.GETLOGIC("Menu_Deduct");
    login.rights.resetPin = answer.GETLOGIC("Menu_ResetPIN");
    // value_or gives the empty ServerClock only in the case above, where "datetime" was empty.
    login.dateTime = clock.value_or(ServerClock{});
    return WithVoucherValue(answer, std::move(login));
}

Answer<LoginAnswer> LogInBranch(PageLink& link, std::int32_t branch) {
    const Answer<std::shared_ptr<JSONOBJECT>> root =
        JsonRootOf(PostPage(link, "/jsphp/userlogin3.php", {{"kodecabang", Value(std::to_string(branch))}}));
    if (!root.Ok()) return root.With(LoginAnswer{});
    LoginAnswer login = ReadLoginAnswer(*root.value);
    // Exactly "Ok": a message that only begins with it is a refusal.
    login.accepted = login.message == "Ok";
    // A refused branch login skips the voucher check and keeps the message read from the answer.
    if (!login.accepted) return {AnswerKind::Ok, std::move(login), {}};
    return WithVoucherValue(*root.value, std::move(login));
}

}  // namespace brinsolate
