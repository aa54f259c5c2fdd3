// The answer of "/jsphp/pelangedit.php" after its "Ok:": the member's id,
// for a new member with PINs on followed by ";" and its first PIN.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "link/server/answer.h"

namespace brinsolate {

struct SavedMember {
    std::int32_t id = 0;
    std::string pin;  // the first PIN of a new member, "" when none was made
    // A member found registered after its save, with a PIN only that save's
    // answer carried: nobody has seen it, as the answer was lost or did not
    // read.
    enum class UnseenPin { kNone, kAnswerLost, kAnswerUnread };
    UnseenPin unseenPin = UnseenPin::kNone;
};

// The values read whole: the id's digits up to ";" or the end, and after ";"
// a PIN of six digits (or nothing). Refused with the box's text when either
// is anything else ("2abc", "57;12 345"): no part of such an answer may
// reach a card, a booking or a page.
Answer<SavedMember> ReadSavedMember(std::string_view values);

}  // namespace brinsolate
