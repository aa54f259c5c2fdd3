// The pages of a member's PIN.
//
// "/jsphp/pelangcekpin.php": request "id", "PIN". "/jsphp/pelanggantipin.php":
// request "id", "PIN" (the current one, "" when the member has none),
// "PIN_BARU". "/jsphp/pelangresetpin.php": request "id". Answers: "Ok:" +
// values, or a text.
#pragma once

#include <cstdint>
#include <string>

#include "link/server/answer.h"

namespace brinsolate {

class PageLink;

Answer<Done> CheckPin(PageLink& link, std::int32_t memberId, const std::string& pin);
Answer<Done> ChangePin(PageLink& link, std::int32_t memberId, const std::string& pin, const std::string& newPin);
Answer<Done> ResetPin(PageLink& link, std::int32_t memberId);

}  // namespace brinsolate
