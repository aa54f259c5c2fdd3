// The two card operations that write the member record, and their common
// driver. Each opens the reader on port 0, lets WINISSUEACR120 wait for a
// card and write it, closes the reader, and answers the written card's
// serial without blanks, or `cDefault` when no card was written. With the
// session's card reader switched off (LUSEACR120) nothing is opened or shown.
//
//   const std::string serial = ACR120ISSUECARD(this, card_layout::MemberIdBytes(member.LIID), "");
//   if (!serial.empty()) ...   // report the serial to the server with the member id
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

class WINDOW;

// Writes `cData` (fitted to 16 bytes) into block 1 of `bSector`. `lClear`
// writes a card off: any card with the session's key is written; otherwise
// only a card that reads as blank (member id 0).
std::string ACR120CARDWRITE(WINDOW* oOwner, std::uint8_t bSector, const std::string& cData, const std::string& cDefault,
                            bool lClear);
// Issues a blank card to a member: `cData` is the member id as four bytes.
std::string ACR120ISSUECARD(WINDOW* oOwner, const std::string& cData, const std::string& cDefault);
// Writes a card off: member id 0 and new filler letters.
std::string ACR120CLEARCARD(WINDOW* oOwner, const std::string& cDefault);

}  // namespace brinsolate
