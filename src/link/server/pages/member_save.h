// "/jsphp/pelangedit.php": a member saved, new or changed.
//
// Request: "new", "id" (0 for a new member), "kode", "nama", "alamat",
// "telepon", "noktp", "tgllahir", "jeniskel", "email", "catatan", "nonaktif".
// Answer: "Ok:" + the member's id, for a new member with PINs on followed by
// ";" + its first PIN (member_save_answer.h); or a text.
#pragma once

#include <cstdint>

#include "link/server/answer.h"
#include "link/server/pages/member_save_answer.h"

namespace brinsolate {

class DBMEMBER;
class QZHTTP;

// Refused, with the box's text, when the id or PIN answered is unreadable
// (member_save_answer.h).
Answer<SavedMember> SaveMember(QZHTTP& link, bool isNew, std::int32_t id, const DBMEMBER& member);

}  // namespace brinsolate
