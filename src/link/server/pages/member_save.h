// "/jsphp/pelangedit.php": a member saved, new or changed.
//
// Request: "new", "id" (0 for a new member), "kode", "nama", "alamat",
// "telepon", "noktp", "tgllahir", "jeniskel", "email", "catatan", "nonaktif".
// Answer: "Ok:" + the member's id, for a new member with PINs on followed by
// ";" + its first PIN (member_save_answer.h); or a text.
#pragma once

#include <cstdint>

#include "platform/http/http_answer.h"

namespace brinsolate {

class DBMEMBER;
class QZHTTP;

// The member's fields posted; the answer as it came. Members are saved
// through SaveMemberOnce (member_save_once.h), which reads it.
HttpAnswer PostMemberSave(QZHTTP& link, bool isNew, std::int32_t id, const DBMEMBER& member);

}  // namespace brinsolate
