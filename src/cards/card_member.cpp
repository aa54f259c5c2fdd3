/*
 * Picks the card's member out of a search answer and stamps the card's serial on it.
 */
#include "cards/card_member.h"

#include "link/records/member_record.h"
#include "link/server/pages/member_search.h"

namespace brinsolate {

std::shared_ptr<DBMEMBER> MemberOfCard(const MemberSearch& found, std::int32_t cardMemberId,
                                       const std::string& cardSerial) {
    if (found.records != 1 || found.members.size() != 1) return nullptr;
    const std::shared_ptr<DBMEMBER>& member = found.members.front();
    if (member->LIID != cardMemberId) return nullptr;
    // The member object inside `found` is itself changed, so every holder of that shared pointer
    // sees the new serial.
    member->CSERIALNUM = cardSerial;
    return member;
}

}  // namespace brinsolate
