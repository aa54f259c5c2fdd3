#include "link/server/pages/server_start.h"

#include <optional>

#include "link/server/page_request.h"

namespace brinsolate {

Answer<ServerClock> ServerDateTime(QZHTTP& link) {
    const HttpAnswer answer = PostPage(link, "/jsphp/getserverdatetime.php");
    if (answer.outcome == HttpOutcome::Answered)
        if (const std::optional<ServerClock> clock = ReadServerClock(answer.text)) return {AnswerKind::Ok, *clock, {}};
    return {FailureKind(answer), {}, answer.text};
}

Answer<Done> PrepareDatabase(QZHTTP& link, bool create) {
    const HttpAnswer answer = PostPage(link, create ? "/database/createdb.php" : "/database/updatedb.php");
    if (answer.outcome == HttpOutcome::Answered && answer.text.starts_with("Ok:1")) return {AnswerKind::Ok, {}, {}};
    return {FailureKind(answer), {}, answer.text};
}

}  // namespace brinsolate
