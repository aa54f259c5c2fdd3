/*
 * Posts a member's card serial, or a written-off card's serial, and keeps only whether the answer
 * began with "Ok:", dropping its values.
 */
#include "link/server/pages/member_card_serial.h"

#include "link/server/page_request.h"

namespace brinsolate {

Answer<Done> RecordMemberCard(PageLink& link, std::int32_t memberId, const std::string& serial) {
    return OkValuesOf(PostPage(link, "/jsphp/pelangedit2.php", {{"id", Value(memberId)}, {"serial", Value(serial)}}))
        .With(Done{});
}

Answer<Done> RecordCardWrittenOff(PageLink& link, const std::string& serial) {
    return OkValuesOf(PostPage(link, "/jsphp/pelangedit3.php", {{"serial", Value(serial)}})).With(Done{});
}

}  // namespace brinsolate
