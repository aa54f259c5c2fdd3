// The pages that tell the server which card a member holds.
//
// "/jsphp/pelangedit2.php": request "id" (the member), "serial" (the card's
// serial without blanks). "/jsphp/pelangedit3.php": request "serial" (a card
// written off). Answers: "Ok:" + values, or a text.
#pragma once

#include <cstdint>
#include <string>

#include "link/server/answer.h"

namespace brinsolate {

class PageLink;

Answer<Done> RecordMemberCard(PageLink& link, std::int32_t memberId, const std::string& serial);
Answer<Done> RecordCardWrittenOff(PageLink& link, const std::string& serial);

}  // namespace brinsolate
