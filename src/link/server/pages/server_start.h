// The pages the operator login asks before it logs in.
//
// "/jsphp/getserverdatetime.php": no fields; answer YYYYMMDDhh, with mm and
// ss when the server gives them (server_clock.h), or a text.
// "/database/createdb.php" and "/database/updatedb.php": no fields; answer
// "Ok:1" when the database is ready, or a text.
#pragma once

#include <optional>

#include "link/server/answer.h"
#include "link/server/server_clock.h"

namespace brinsolate {

class PageLink;

// Ok with the clock when the answer is one (server_clock.h); any other
// answer is the failure, its text unchanged. The clock read is kept by the
// session (PageLink::ServerClockKept).
Answer<ServerClock> ServerDateTime(PageLink& link);
// The server's clock now, in minutes (ClockMinutes): the one the session
// keeps while it is fresh, else read; nothing when it gives no minutes (or
// could not be read).
std::optional<long long> ServerMinutesNow(PageLink& link);
// A new database made (`create`) or the existing one brought up to date.
Answer<Done> PrepareDatabase(PageLink& link, bool create);

}  // namespace brinsolate
