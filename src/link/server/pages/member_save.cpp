/*
 * Posts every field of a DBMEMBER to the member edit page, together with the new flag and the id,
 * in one fixed order. It returns the raw answer unread for the caller to interpret.
 */
#include "link/server/pages/member_save.h"

#include "link/records/member_record.h"
#include "link/server/page_request.h"

namespace brinsolate {

HttpAnswer PostMemberSave(QZHTTP& link, bool isNew, std::int32_t id, const DBMEMBER& member) {
    // WJENISKEL is cast to std::int32_t before it is wrapped in a Value, so it goes out as a plain
    // whole number whatever its own type is.
    return PostPage(link, "/jsphp/pelangedit.php",
                    {{"new", Value(isNew)},
                     {"id", Value(id)},
                     {"kode", Value(member.CKODE)},
                     {"nama", Value(member.CNAMA)},
                     {"alamat", Value(member.CALAMAT)},
                     {"telepon", Value(member.CTELEPON)},
                     {"noktp", Value(member.CNOKTP)},
                     {"tgllahir", Value(member.DTGLLAHIR)},
                     {"jeniskel", Value(std::int32_t(member.WJENISKEL))},
                     {"email", Value(member.CEMAIL)},
                     {"catatan", Value(member.CCATATAN)},
                     {"nonaktif", Value(member.DNONAKTIF)}});
}

}  // namespace brinsolate
