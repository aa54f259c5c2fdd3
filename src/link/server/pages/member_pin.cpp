/*
 * Posts a member's PIN check, change and reset, each to its own page, and passes each answer
 * through OkValuesOf. Whatever values an Ok answer carries are replaced by Done, and any other
 * answer becomes the failure.
 */
#include "link/server/pages/member_pin.h"

#include "link/server/page_request.h"

namespace brinsolate {

Answer<Done> CheckPin(PageLink& link, std::int32_t memberId, const std::string& pin) {
    return OkValuesOf(PostPage(link, "/jsphp/pelangcekpin.php", {{"id", Value(memberId)}, {"PIN", Value(pin)}}))
        .With(Done{});
}

Answer<Done> ChangePin(PageLink& link, std::int32_t memberId, const std::string& pin, const std::string& newPin) {
    // The current PIN goes in "PIN" and the new one in "PIN_BARU", both alongside the member's id.
    return OkValuesOf(PostPage(link, "/jsphp/pelanggantipin.php",
                               {{"id", Value(memberId)}, {"PIN", Value(pin)}, {"PIN_BARU", Value(newPin)}}))
        .With(Done{});
}

Answer<Done> ResetPin(PageLink& link, std::int32_t memberId) {
    return OkValuesOf(PostPage(link, "/jsphp/pelangresetpin.php", {{"id", Value(memberId)}})).With(Done{});
}

}  // namespace brinsolate
