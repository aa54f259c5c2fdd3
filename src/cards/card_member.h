// Which member a card stands for: the member whose id the card carries. A
// look-up by that id and the card's serial must answer exactly that one
// member; the member then keeps the card's serial, which a top-up or a
// deduct sends as its card check. The member search and the balance
// station's scan both take a card's member by this rule.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace brinsolate {

class DBMEMBER;
struct MemberSearch;

// The member of the card, carrying `cardSerial` (blank-free); nullptr when
// the answer names no member, several, or another member than the card's.
std::shared_ptr<DBMEMBER> MemberOfCard(const MemberSearch& found, std::int32_t cardMemberId,
                                       const std::string& cardSerial);

}  // namespace brinsolate
