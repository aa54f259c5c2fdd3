// "/jsphp/mutasilist.php": one member's bookings.
//
// Request: "id" (the member). Answer: {"records": n, "rows": [booking
// objects]} in booking order, or a text.
#pragma once

#include <cstdint>

#include "link/server/answer.h"

namespace brinsolate {

class BASMUTATION;
class PageLink;

// The bookings read into `history` (history_answer.h). A failure's text is
// empty when the answer gives none to show (an object without "rows").
Answer<Done> MemberHistory(PageLink& link, std::int32_t memberId, BASMUTATION& history);

}  // namespace brinsolate
