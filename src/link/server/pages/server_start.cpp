#include "link/server/pages/server_start.h"

#include <chrono>
#include <optional>

#include "link/server/page_request.h"
#include "link/server/qzhttp.h"

namespace brinsolate {
namespace {

CarriedServerClock::Seconds MonotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Answer<ServerClock> ServerDateTime(QZHTTP& link) {
    const HttpAnswer answer = PostPage(link, "/jsphp/getserverdatetime.php");
    if (answer.outcome == HttpOutcome::Answered)
        if (const std::optional<ServerClock> clock = ReadServerClock(answer.text)) {
            link.ServerClockKept().Take(*clock, MonotonicSeconds());
            return {AnswerKind::Ok, *clock, {}};
        }
    return {FailureKind(answer), {}, answer.text};
}

std::optional<long long> ServerMinutesNow(QZHTTP& link) {
    const CarriedServerClock& kept = link.ServerClockKept();
    if (!kept.FreshAt(MonotonicSeconds())) ServerDateTime(link);
    return kept.MinutesAt(MonotonicSeconds());
}

Answer<Done> PrepareDatabase(QZHTTP& link, bool create) {
    const HttpAnswer answer = PostPage(link, create ? "/database/createdb.php" : "/database/updatedb.php");
    if (answer.outcome == HttpOutcome::Answered && answer.text.starts_with("Ok:1")) return {AnswerKind::Ok, {}, {}};
    return {FailureKind(answer), {}, answer.text};
}

}  // namespace brinsolate
