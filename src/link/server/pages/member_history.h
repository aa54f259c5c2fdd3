// "/jsphp/mutasilist.php": one member's bookings.
//
// Request: "id" (the member). Answer: {"records": n, "rows": [booking
// objects]}, or a text. The order of the rows is the server's: booking
// order on the test server, but nothing says every server lists them so.
#pragma once

#include <cstdint>
#include <vector>

#include "link/server/answer.h"
#include "link/server/pages/history_answer.h"

namespace brinsolate {

class BASMUTATION;
class PageLink;

// The bookings read into `history` (history_answer.h), for the windows. A
// failure's text is empty when the answer gives none to show (an object
// without "rows").
Answer<Done> MemberHistory(PageLink& link, std::int32_t memberId, BASMUTATION& history);
// The same bookings as rows, for the requests sent once (no table is built).
Answer<std::vector<HistoryRow>> MemberHistoryRows(PageLink& link, std::int32_t memberId);

}  // namespace brinsolate
