// The two login pages and what they answer.
//
// "/jsphp/userlogin2.php" (an operator): request "user", "pass".
// "/jsphp/userlogin3.php" (a branch without operator): request "kodecabang".
// Answer: a JSON object with "message", the branch settings "perusahaan",
// "acr120code", "voucher", "vouchervalue", "membernocode", "useacr120",
// "valuepict", "namacabang", "kodecabangvalid", "memberpin", and for an
// operator "userid", "level", "user", the "Menu_..." rights and "datetime";
// or a text.
#pragma once

#include <cstdint>
#include <string>

#include "link/server/answer.h"
#include "link/server/server_clock.h"

namespace brinsolate {

class PageLink;

struct Credentials {
    std::string user;
    std::string password;
};

struct BranchSettings {
    std::string company;   // "perusahaan"
    std::string cardCode;  // "acr120code"
    bool voucher = false;
    double voucherValue = 0;
    bool memberNoCode = false;
    bool useCardReader = false;
    std::string valuePicture;
    std::string branchName;
};

struct OperatorRights {
    std::int32_t userId = 0;
    std::int32_t level = 0;
    std::string userName;
    bool newMember = false;
    bool editMember = false;
    bool topUp = false;
    bool deduct = false;
    bool resetPin = false;
};

// Ok when the answer is a readable JSON object, also when it refuses the
// login: `accepted` says whether it let the operator in, `message` why not.
struct LoginAnswer {
    bool accepted = false;
    std::string message;
    BranchSettings branch;
    bool branchValid = false;  // "kodecabangvalid"
    bool memberPin = false;
    OperatorRights rights;  // the operator login's only
    ServerClock dateTime;   // the operator login's only; the empty date when it gives none
};

// Accepted when "userid" is above 0 (an id that does not read whole is
// not); an accepted answer is refused, with the box's text, when its
// "level", "vouchervalue" or "datetime" (server_clock.h) does not read
// whole (answer_numbers.h). A missing one reads as 0 or the empty date.
Answer<LoginAnswer> LogIn(PageLink& link, const Credentials& credentials);
// Accepted when "message" is exactly "Ok"; refused as above when its
// "vouchervalue" does not read whole.
Answer<LoginAnswer> LogInBranch(PageLink& link, std::int32_t branch);

}  // namespace brinsolate
