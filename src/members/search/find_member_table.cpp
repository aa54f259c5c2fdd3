#include "members/search/find_member_table.h"

#include "core/helpers/path_names.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "core/json/json_value.h"
#include "members/records/member_record.h"
#include "session/server/answer_kind.h"

namespace brinsolate {
namespace {

// The field positions of the structure below.
constexpr int kFindNonAktif = 1, kFindId = 2, kFindKode = 3, kFindNama = 4, kFindAlamat = 5, kFindTelepon = 6,
              kFindNoKtp = 7, kFindJenisKel = 8, kFindTglLahir = 9, kFindEmail = 10, kFindCatatan = 11,
              kFindEmptyPin = 12;

Array FindMemberStructure() {
    auto field = [](const char* name, const char* type, int length, int decimals) {
        return Value(Array{Value(name), Value(type), Value(length), Value(decimals)});
    };
    return Array{field("NON_AKTIF", "D", 8, 0), field("ID", "N", 15, 0),       field("KODE", "C", 30, 0),
                 field("NAMA", "C", 80, 0),     field("ALAMAT", "C", 150, 0),  field("TELEPON", "C", 80, 0),
                 field("NO_KTP", "C", 30, 0),   field("JENIS_KEL", "N", 1, 0), field("TGL_LAHIR", "D", 8, 0),
                 field("EMAIL", "C", 50, 0),    field("CATATAN", "C", 500, 0), field("EMPTY_PIN", "L", 1, 0)};
}

std::string TextField(const BARRAYSERVER& table, int field) {
    return WithoutTrailingBlanks(table.FIELDGET(Value(field)).AsString());
}

}  // namespace

MemberSearchAnswer ReadMemberSearchAnswer(const std::string& answer) {
    MemberSearchAnswer read;
    if (!IsJsonAnswer(answer)) {
        read.error = answer;
        return read;
    }
    JSONPARSER parser;
    if (!parser.LOADFROMSTRING(answer) || !parser.CERRMSG.empty()) {
        read.error = parser.CERRMSG + "\r\n" + answer;
        return read;
    }
    const std::shared_ptr<JSONOBJECT> root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    read.records = root ? root->GETLONGINT("records") : 0;
    const JsonValueRef rowsValue = root ? root->GETJSONVALUE("rows") : nullptr;
    const std::shared_ptr<JSONARRAY> rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    if (read.records > 0 && rows) {
        read.rows.reserve(rows->AVALUES().size());
        for (const JsonValueRef& row : rows->AVALUES())
            if (std::shared_ptr<JSONOBJECT> member = row ? row->VALASOBJECT() : nullptr) read.rows.push_back(member);
    }
    return read;
}

BASFINDMEMBER::BASFINDMEMBER() : BARRAYSERVER(FindMemberStructure(), Value(), Value(2), Value(1)) {}

void BASFINDMEMBER::AppendAnswerRows(const std::vector<std::shared_ptr<JSONOBJECT>>& rows) {
    SUSPENDNOTIFICATION();
    for (const auto& row : rows) AppendAnswerRow(*row);
    RESETNOTIFICATION();
}

void BASFINDMEMBER::AppendAnswerRow(const JSONOBJECT& row) {
    APPEND();
    FIELDPUT(Value(kFindNonAktif), Value(row.GETDATE("nonaktif")));
    FIELDPUT(Value(kFindId), Value(row.GETLONGINT("id")));
    FIELDPUT(Value(kFindKode), Value(row.GETSTRING("kode")));
    FIELDPUT(Value(kFindNama), Value(row.GETSTRING("nama")));
    FIELDPUT(Value(kFindAlamat), Value(row.GETSTRING("alamat")));
    FIELDPUT(Value(kFindTelepon), Value(row.GETSTRING("telepon")));
    FIELDPUT(Value(kFindNoKtp), Value(row.GETSTRING("noktp")));
    // One digit: 1 is male, any other value female, so a wider one is kept as 0.
    const int32_t sex = row.GETLONGINT("jeniskel");
    FIELDPUT(Value(kFindJenisKel), Value(sex >= 0 && sex <= 9 ? sex : 0));
    FIELDPUT(Value(kFindTglLahir), Value(row.GETDATE("tgllahir")));
    FIELDPUT(Value(kFindEmail), Value(row.GETSTRING("email")));
    FIELDPUT(Value(kFindCatatan), Value(row.GETSTRING("catatan")));
    FIELDPUT(Value(kFindEmptyPin), Value(row.GETLOGIC("EmptyPIN")));
}

std::shared_ptr<DBMEMBER> BASFINDMEMBER::CurrentMember() const {
    auto member = std::make_shared<DBMEMBER>();
    member->DNONAKTIF = FIELDGET(Value(kFindNonAktif)).AsDate();
    member->LIID = FIELDGET(Value(kFindId)).AsLong();
    member->CKODE = TextField(*this, kFindKode);
    member->CNAMA = TextField(*this, kFindNama);
    member->CALAMAT = TextField(*this, kFindAlamat);
    member->CTELEPON = TextField(*this, kFindTelepon);
    member->CNOKTP = TextField(*this, kFindNoKtp);
    member->WJENISKEL = static_cast<uint16_t>(FIELDGET(Value(kFindJenisKel)).AsLong());
    member->DTGLLAHIR = FIELDGET(Value(kFindTglLahir)).AsDate();
    member->CEMAIL = TextField(*this, kFindEmail);
    member->CCATATAN = TextField(*this, kFindCatatan);
    member->LEMPTYPIN = FIELDGET(Value(kFindEmptyPin)).AsLogic();
    return member;
}

DEFINE_CLASS(BASFINDMEMBER)

}  // namespace brinsolate
