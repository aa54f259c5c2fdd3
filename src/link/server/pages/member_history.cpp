#include "link/server/pages/member_history.h"

#include <string>

#include "link/server/pages/history_answer.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<Done> MemberHistory(PageLink& link, std::int32_t memberId, BASMUTATION& history) {
    const HttpAnswer answer = PostPage(link, "/jsphp/mutasilist.php", {{"id", Value(memberId)}});
    std::string error;
    if (ReadHistoryAnswer(answer.text, history, error)) return {AnswerKind::Ok, {}, {}};
    return {FailureKind(answer), {}, error};
}

}  // namespace brinsolate
