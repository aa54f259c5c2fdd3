/*
 * Reads the server's clock and prepares its database. ServerDateTime stores each clock it reads in
 * the session's CarriedServerClock, paired with the local monotonic second of the read.
 * ServerMinutesNow answers from that stored clock and calls ServerDateTime again only when the
 * clock is no longer fresh.
 */
#include "link/server/pages/server_start.h"

#include <optional>

#include "link/server/page_request.h"

namespace brinsolate {

Answer<ServerClock> ServerDateTime(PageLink& link) {
    const HttpAnswer answer = PostPage(link, "/jsphp/getserverdatetime.php");
    if (answer.outcome == HttpOutcome::Answered)
        if (const std::optional<ServerClock> clock = ReadServerClock(answer.text)) {
            // The clock is stored with the monotonic second it was read at, the same measure
            // FreshAt and MinutesAt are later asked with.
            link.ServerClockKept().Take(*clock, link.MonotonicSeconds());
            return {AnswerKind::Ok, *clock, {}};
        }
    return {FailureKind(answer), {}, answer.text};
}

std::optional<long long> ServerMinutesNow(PageLink& link) {
    const CarriedServerClock& kept = link.ServerClockKept();
    // The refresh's result is ignored because kept refers to the stored clock itself: a successful
    // read has already replaced it, and a failed one leaves the old one.
    if (!kept.FreshAt(link.MonotonicSeconds())) ServerDateTime(link);
    return kept.MinutesAt(link.MonotonicSeconds());
}

Answer<Done> PrepareDatabase(PageLink& link, bool create) {
    const HttpAnswer answer = PostPage(link, create ? "/database/createdb.php" : "/database/updatedb.php");
    // Only an answer that starts with "Ok:1" counts as ready; any other text, even "Ok:" alone, is
    // returned as the failure.
    if (answer.outcome == HttpOutcome::Answered && answer.text.starts_with("Ok:1")) return {AnswerKind::Ok, {}, {}};
    return {FailureKind(answer), {}, answer.text};
}

}  // namespace brinsolate
