/*
 * Holds member search hits in an in-memory array-server table for a pick grid. The constructor
 * hands BARRAYSERVER a twelve-field structure. AppendMembers copies each DBMEMBER into a new row,
 * and CurrentMember rebuilds a DBMEMBER from the current row. Both directions address fields by
 * the kFind position constants, so those constants must follow the structure's order.
 */
#include "members/search/find_member_table.h"

#include "core/helpers/path_names.h"
#include "link/records/member_record.h"

namespace brinsolate {
namespace {

// The field positions of the structure below.
constexpr int kFindNonAktif = 1, kFindId = 2, kFindKode = 3, kFindNama = 4, kFindAlamat = 5, kFindTelepon = 6,
              kFindNoKtp = 7, kFindJenisKel = 8, kFindTglLahir = 9, kFindEmail = 10, kFindCatatan = 11,
              kFindEmptyPin = 12;

// The order of these fields defines the positions the kFind constants name; moving or adding a
// field means renumbering them.
Array FindMemberStructure() {
    auto field = [](const char* name, const char* type, int length, int decimals) {
        return Value(Array{Value(name), Value(type), Value(length), Value(decimals)});
    };
    return Array{field("NON_AKTIF", "D", 8, 0), field("ID", "N", 15, 0),       field("KODE", "C", 30, 0),
                 field("NAMA", "C", 80, 0),     field("ALAMAT", "C", 150, 0),  field("TELEPON", "C", 80, 0),
                 field("NO_KTP", "C", 30, 0),   field("JENIS_KEL", "N", 1, 0), field("TGL_LAHIR", "D", 8, 0),
                 field("EMAIL", "C", 50, 0),    field("CATATAN", "C", 500, 0), field("EMPTY_PIN", "L", 1, 0)};
}

// Strips the padding the table adds to text fields, so a KODE stored as "A1" padded to 30 comes
// back as "A1".
std::string TextField(const BARRAYSERVER& table, int field) {
    return WithoutTrailingBlanks(table.FIELDGET(Value(field)).AsString());
}

}  // namespace

BASFINDMEMBER::BASFINDMEMBER() : BARRAYSERVER(FindMemberStructure(), Value(), Value(2), Value(1)) {}

void BASFINDMEMBER::AppendMembers(const std::vector<std::shared_ptr<DBMEMBER>>& members) {
    // Notification is suspended around the loop and reset afterwards, so the rows go in as one
    // batch rather than one notice per row.
    SUSPENDNOTIFICATION();
    for (const auto& member : members) AppendMember(*member);
    RESETNOTIFICATION();
}

void BASFINDMEMBER::AppendMember(const DBMEMBER& member) {
    // APPEND makes a new row current; each FIELDPUT below writes into that row.
    APPEND();
    FIELDPUT(Value(kFindNonAktif), Value(member.DNONAKTIF));
    FIELDPUT(Value(kFindId), Value(member.LIID));
    FIELDPUT(Value(kFindKode), Value(member.CKODE));
    FIELDPUT(Value(kFindNama), Value(member.CNAMA));
    FIELDPUT(Value(kFindAlamat), Value(member.CALAMAT));
    FIELDPUT(Value(kFindTelepon), Value(member.CTELEPON));
    FIELDPUT(Value(kFindNoKtp), Value(member.CNOKTP));
    // One digit: 1 is male, any other value female, so a wider one is kept as 0.
    FIELDPUT(Value(kFindJenisKel), Value(member.WJENISKEL <= 9 ? int32_t(member.WJENISKEL) : 0));
    FIELDPUT(Value(kFindTglLahir), Value(member.DTGLLAHIR));
    FIELDPUT(Value(kFindEmail), Value(member.CEMAIL));
    FIELDPUT(Value(kFindCatatan), Value(member.CCATATAN));
    FIELDPUT(Value(kFindEmptyPin), Value(member.LEMPTYPIN));
}

std::shared_ptr<DBMEMBER> BASFINDMEMBER::CurrentMember() const {
    // A fresh record is built on each call, so fields the table does not hold stay at DBMEMBER's
    // defaults.
    auto member = std::make_shared<DBMEMBER>();
    member->DNONAKTIF = FIELDGET(Value(kFindNonAktif)).AsDate();
    member->LIID = FIELDGET(Value(kFindId)).AsLong();
    member->CKODE = TextField(*this, kFindKode);
    member->CNAMA = TextField(*this, kFindNama);
    member->CALAMAT = TextField(*this, kFindAlamat);
    member->CTELEPON = TextField(*this, kFindTelepon);
    member->CNOKTP = TextField(*this, kFindNoKtp);
    // The one-digit gender number is narrowed back to the record's 16-bit field.
    member->WJENISKEL = static_cast<uint16_t>(FIELDGET(Value(kFindJenisKel)).AsLong());
    member->DTGLLAHIR = FIELDGET(Value(kFindTglLahir)).AsDate();
    member->CEMAIL = TextField(*this, kFindEmail);
    member->CCATATAN = TextField(*this, kFindCatatan);
    // EMPTY_PIN is the table's one logical field, read back as a bool.
    member->LEMPTYPIN = FIELDGET(Value(kFindEmptyPin)).AsLogic();
    return member;
}

DEFINE_CLASS(BASFINDMEMBER)

}  // namespace brinsolate
