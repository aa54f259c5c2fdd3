/*
 * Builds the server's validasi wrapping of a card serial and fills a DBMEMBER from one row of a
 * member search answer. The row's id and jeniskel numbers are checked first, and the other fields
 * are written only when both pass, so a refused row changes LIID alone.
 */
#include "link/records/member_record.h"

#include <cstdio>

#include "core/helpers/string_helpers.h"
#include "core/json/json_object.h"
#include "link/records/member_id.h"
#include "link/server/answer_numbers.h"

namespace brinsolate {

DEFINE_CLASS(DBMEMBER)

namespace {

// Each character's code as two hexadecimal digits and a blank, upper case
// like the reader's serial text ("41 5A ").
std::string HexCodesWithBlanks(const std::string& text) {
    std::string hex;
    for (unsigned char c : text) {
        char code[4];
        // 'A' (code 65) gives "41 ": the four-byte buffer holds the two digits, the blank and the
        // terminator.
        std::snprintf(code, sizeof code, "%02X ", c);
        hex += code;
    }
    return hex;
}

}  // namespace

std::string CARDSERIALVALIDASI(const std::string& cSerial) {
    if (cSerial.empty()) return "";
    // Example: serial "1A2B3C4D" with a two- and a three-character random string gives 6
    // characters of codes, then "1A2B3C" as characters 7-12, then 9 characters of codes, then "4D"
    // from character 22.
    return HexCodesWithBlanks(RETRANDOMSTRING(2)) + cSerial.substr(0, 6) + HexCodesWithBlanks(RETRANDOMSTRING(3)) +
           (cSerial.size() > 6 ? cSerial.substr(6) : std::string());
}

std::string DBMEMBER::VALIDASI() const { return CARDSERIALVALIDASI(CSERIALNUM); }

std::string ReadMemberFromAnswerRow(DBMEMBER& member, const JSONOBJECT& row) {
    const std::optional<std::int64_t> number = JsonWholeNumber(row, "id");
    const std::optional<std::int32_t> id = number ? CheckedMemberId(*number) : std::nullopt;
    // Set before the check, so an unreadable or out-of-range id leaves 0, the unsaved value.
    member.LIID = id.value_or(0);
    if (!id) return InvalidMemberIdText(JsonAsWritten(row, "id"));
    const std::optional<std::int64_t> sex = JsonWholeNumber(row, "jeniskel");
    // The range keeps the value within the 16 bits of WJENISKEL, so the later cast keeps it
    // unchanged.
    if (!sex || *sex < 0 || *sex > 0xFFFF) return InvalidAnswerText("sex", JsonAsWritten(row, "jeniskel"));
    member.DNONAKTIF = row.GETDATE("nonaktif");
    member.CKODE = row.GETSTRING("kode");
    member.CNAMA = row.GETSTRING("nama");
    member.CALAMAT = row.GETSTRING("alamat");
    member.CTELEPON = row.GETSTRING("telepon");
    member.CNOKTP = row.GETSTRING("noktp");
    member.WJENISKEL = static_cast<std::uint16_t>(*sex);
    member.DTGLLAHIR = row.GETDATE("tgllahir");
    member.CEMAIL = row.GETSTRING("email");
    member.CCATATAN = row.GETSTRING("catatan");
    member.LEMPTYPIN = row.GETLOGIC("EmptyPIN");
    return {};
}

}  // namespace brinsolate
