/*
 * Posts one member's id to the bookings page and reads the answer in one of two ways: into a
 * BASMUTATION table, or into a vector of HistoryRow. Both entry points share one posting helper,
 * so they send the same request and differ only in how the text is parsed.
 */
#include "link/server/pages/member_history.h"

#include <string>

#include "link/server/page_request.h"

namespace brinsolate {
namespace {

HttpAnswer PostMemberHistory(PageLink& link, std::int32_t memberId) {
    return PostPage(link, "/jsphp/mutasilist.php", {{"id", Value(memberId)}});
}

}  // namespace

Answer<Done> MemberHistory(PageLink& link, std::int32_t memberId, BASMUTATION& history) {
    const HttpAnswer answer = PostMemberHistory(link, memberId);
    std::string error;
    if (ReadHistoryAnswer(answer.text, history, error)) return {AnswerKind::Ok, {}, {}};
    // The kind comes from the HTTP outcome (FailureKind) and the text from the reader's error,
    // which may be empty.
    return {FailureKind(answer), {}, error};
}

Answer<std::vector<HistoryRow>> MemberHistoryRows(PageLink& link, std::int32_t memberId) {
    const HttpAnswer answer = PostMemberHistory(link, memberId);
    Answer<std::vector<HistoryRow>> read;
    // The reader fills read.value and read.text itself, so only the kind is set here: Ok on
    // success, else taken from the answer's outcome.
    if (ReadHistoryRows(answer.text, read.value, read.text)) read.kind = AnswerKind::Ok;
    else read.kind = FailureKind(answer);
    return read;
}

}  // namespace brinsolate
