// "/jsphp/pelangedit.php": a member saved, new or changed.
//
// Request: "new", "id" (0 for a new member), "kode", "nama", "alamat",
// "telepon", "noktp", "tgllahir", "jeniskel", "email", "catatan", "nonaktif".
// Answer: "Ok:" + the member's id, for a new member with PINs on followed by
// ";" + its first PIN; or a text.
#pragma once

#include <cstdint>
#include <string>

#include "link/server/answer.h"

namespace brinsolate {

class DBMEMBER;
class QZHTTP;

struct SavedMember {
    std::int32_t id = 0;
    std::string pin;  // the first PIN of a new member, "" when none was made
};

// Refused, with the box's text, when the id answered is no member id.
Answer<SavedMember> SaveMember(QZHTTP& link, bool isNew, std::int32_t id, const DBMEMBER& member);

}  // namespace brinsolate
