#include "link/server/pages/server_start.h"

#include "platform/runtime/national_format.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<std::string> ServerDateTime(QZHTTP& link) {
    const HttpAnswer answer = PostPage(link, "/jsphp/getserverdatetime.php");
    const std::string_view digits = std::string_view(answer.text).substr(0, 8);
    if (answer.outcome == HttpOutcome::Answered && !DateFromDigits(digits).IsEmpty())
        return {AnswerKind::Ok, answer.text, {}};
    return {FailureKind(answer), {}, answer.text};
}

Answer<Done> PrepareDatabase(QZHTTP& link, bool create) {
    const HttpAnswer answer = PostPage(link, create ? "/database/createdb.php" : "/database/updatedb.php");
    if (answer.outcome == HttpOutcome::Answered && answer.text.starts_with("Ok:1")) return {AnswerKind::Ok, {}, {}};
    return {FailureKind(answer), {}, answer.text};
}

}  // namespace brinsolate
