/*
 * Builds the small DBF work tables that report forms read, each written through a WorkTableWriter
 * in a fixed order: Create with a structure, Open, AppendRow, Put, then Finish. A structure is an
 * array of field descriptions. The values are a list of name/value pairs, and Put finds each field
 * by its name. KONTROCREATE writes one header row. PAYTOPCREATE and PAYDEDCREATE share
 * WriteOperationTable, which writes the member block plus eight operation fields; they differ only
 * in the file name and two field names. PAYMUTCREATE writes a one-row member table and a line
 * table that copies the history table's fields, indexed on PELANG_ID before any line is added.
 */
#include "members/reports/work_tables.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

#include "core/settings/global_settings.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "members/reports/work_table_writer.h"
#include "platform/runtime/services.h"
#include "link/server/qzhttp.h"
#include "link/server/server_session.h"
#include "table_functions/vo_create_order.h"

namespace brinsolate {
namespace {

using WorkFieldValues = std::vector<std::pair<const char*, Value>>;

// Each field description is a four-element array of name, DBF type letter, width and decimals; for
// example ("INFO_N", "N", 12, 2) is a number 12 wide with 2 decimals.
Value WorkField(const char* name, const char* type, int length, int decimals) {
    return Value(Array{Value(name), Value(type), Value(length), Value(decimals)});
}

// Field names here must match the keys KONTROCREATE puts, because Put looks fields up by name, not
// by position.
Array KontroStructure() {
    return Array{
        WorkField("KONTRO", "N", 1, 0),    WorkField("BAHASA", "N", 1, 0),    WorkField("ATASNAMA", "C", 100, 0),
        WorkField("CABANG", "C", 100, 0),  WorkField("USER", "C", 50, 0),     WorkField("TANGGAL", "D", 8, 0),
        WorkField("TANGGAL_1", "D", 8, 0), WorkField("TANGGAL_2", "D", 8, 0), WorkField("INFO_1", "C", 80, 0),
        WorkField("INFO_2", "C", 80, 0),   WorkField("INFO_N", "N", 12, 2),   WorkField("DATA_TGL", "D", 8, 0),
        WorkField("DATA_JAM", "C", 8, 0)};
}

// The eleven member columns shared by the operation tables and R_PAYMUT; MemberBlockValues
// supplies a value for each of these names.
Array MemberBlockStructure() {
    return Array{WorkField("KONTRO", "N", 1, 0),  WorkField("ID", "N", 15, 0),       WorkField("KODE", "C", 30, 0),
                 WorkField("NAMA", "C", 80, 0),   WorkField("ALAMAT", "C", 150, 0),  WorkField("TELEPON", "C", 80, 0),
                 WorkField("NO_KTP", "C", 30, 0), WorkField("JENIS_KEL", "N", 1, 0), WorkField("TGL_LAHIR", "D", 8, 0),
                 WorkField("EMAIL", "C", 50, 0),  WorkField("CATATAN", "C", 250, 0)};
}

// The member block followed by the operation's eight fields; `amount` and
// `remarks` name the fields that differ between top-up and deduct.
Array OperationStructure(const char* amount, const char* remarks) {
    // Starting from the member block makes the operation table's first eleven columns the same as
    // R_PAYMUT's, which gives 19 columns in all.
    Array structure = MemberBlockStructure();
    // The fields are taken by value so each can be moved into the structure; `amount` is N 14.4
    // and `remarks` is C 250, as SALDO's width is.
    for (Value field : {WorkField("LUNTIP_ID", "N", 5, 0), WorkField("LUNTIP_C", "C", 30, 0),
                        WorkField(amount, "N", 14, 4), WorkField(remarks, "C", 250, 0), WorkField("SALDO", "N", 14, 4),
                        WorkField("USER", "C", 50, 0), WorkField("TANGGAL", "D", 8, 0), WorkField("PUKUL", "C", 5, 0)})
        structure.Add(std::move(field));
    return structure;
}

// KONTRO is always 1 here; the gender code is widened to int before it is stored.
WorkFieldValues MemberBlockValues(const DBMEMBER& member) {
    return {{"KONTRO", Value(1)},
            {"ID", Value(member.LIID)},
            {"KODE", Value(member.CKODE)},
            {"NAMA", Value(member.CNAMA)},
            {"ALAMAT", Value(member.CALAMAT)},
            {"TELEPON", Value(member.CTELEPON)},
            {"NO_KTP", Value(member.CNOKTP)},
            {"JENIS_KEL", Value(int(member.WJENISKEL))},
            {"TGL_LAHIR", Value(member.DTGLLAHIR)},
            {"EMAIL", Value(member.CEMAIL)},
            {"CATATAN", Value(member.CCATATAN)}};
}

// Returns false at the first failing Put, so later fields of the row stay unset.
bool PutWorkFields(WorkTableWriter& table, const WorkFieldValues& values) {
    for (const auto& [name, value] : values)
        if (!table.Put(name, value)) return false;
    return true;
}

// Create, open, one row, close: the receipts' and the header's tables.
bool WriteOneRowTable(VOBJECT* owner, const std::string& folder, const char* file, const char* alias,
                      const Array& structure, const WorkFieldValues& values) {
    // The && chain runs left to right and stops at the first false, so Finish runs only after
    // every earlier step succeeded.
    WorkTableWriter table(owner, folder, file, alias);
    return table.Create(structure) && table.Open() && table.AppendRow() && PutWorkFields(table, values) &&
           table.Finish();
}

bool WriteOperationTable(VOBJECT* owner, const char* file, const char* amount, const char* remarks,
                         const DBMEMBER& member, const DBTOPUPDEDUCT& operation) {
    // The `amount` and `remarks` keys must be the same names passed to OperationStructure, or
    // their Put finds no field. USER comes from the signed-in operator, not the record. PUKUL
    // keeps the first five characters of CPUKUL, so "14:05:33" becomes "14:05" and fits the C 5
    // field.
    WorkFieldValues values = MemberBlockValues(member);
    values.insert(values.end(), {{"LUNTIP_ID", Value(operation.DWLUNTIPID)},
                                 {"LUNTIP_C", Value(operation.CLUNTIPE)},
                                 {amount, Value(operation.FNILAI)},
                                 {remarks, Value(operation.CREMARKS)},
                                 {"SALDO", Value(operation.FSALDO)},
                                 {"USER", Value(TheOperator().CUSERNAMA)},
                                 {"TANGGAL", Value(operation.DTANGGAL)},
                                 {"PUKUL", Value(operation.CPUKUL.substr(0, 5))}});
    // The alias is the file name up to its first dot, so "R_PAYTOP.DBF" gives "R_PAYTOP".
    const std::string alias(file, std::string_view(file).find('.'));
    // Operation tables always go to RET_DIR_REPDB(); only KONTROCREATE takes a folder.
    return WriteOneRowTable(owner, RET_DIR_REPDB(), file, alias.c_str(), OperationStructure(amount, remarks), values);
}

// Zero-padded hh:mm:ss, so hour 9, minute 5 and second 7 give "09:05:07". That is eight
// characters, filling DATA_JAM's C 8.
std::string WorkTableClockTime(const LocalTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

}  // namespace

bool KONTROCREATE(VOBJECT* oOwner, const Date& dTanggal, const Date& dTanggal1, const Date& dTanggal2,
                  const std::string& cInfo1, const std::string& cInfo2, double nInfo, const std::string& cFolder) {
    // The time is read once, so DATA_TGL and DATA_JAM describe the same instant.
    const LocalTime now = Services().Now();
    const WorkFieldValues values = {{"KONTRO", Value(1)},
                                    {"BAHASA", Value(int(LANGUAGEGET()))},
                                    {"ATASNAMA", Value(TheBranch().CPERUSAHAAN)},
                                    {"CABANG", Value(TheBranch().CNAMACABANG)},
                                    {"USER", Value(TheOperator().CUSERNAMA)},
                                    {"TANGGAL", Value(dTanggal)},
                                    {"TANGGAL_1", Value(dTanggal1)},
                                    {"TANGGAL_2", Value(dTanggal2)},
                                    {"INFO_1", Value(cInfo1)},
                                    {"INFO_2", Value(cInfo2)},
                                    {"INFO_N", Value(nInfo)},
                                    {"DATA_TGL", Value(now.date)},
                                    {"DATA_JAM", Value(WorkTableClockTime(now))}};
    // An empty cFolder falls back to the report-data folder; the alias is always KONTRO.
    return WriteOneRowTable(oOwner, cFolder.empty() ? RET_DIR_REPDB() : cFolder, "R_KONTRO.DBF", "KONTRO",
                            KontroStructure(), values);
}

bool PAYTOPCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, const DBTOPUPDEDUCT& oTopUp) {
    // The file is R_PAYTOP.DBF with alias R_PAYTOP; the amount goes to TOPUP and the remarks to
    // TOPUP_CAT.
    return WriteOperationTable(oOwner, "R_PAYTOP.DBF", "TOPUP", "TOPUP_CAT", oMember, oTopUp);
}

bool PAYDEDCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, const DBTOPUPDEDUCT& oDeduct) {
    // The file is R_PAYDED.DBF with alias R_PAYDED; the amount goes to DEDUCT and the remarks to
    // DEDUCT_CAT.
    return WriteOperationTable(oOwner, "R_PAYDED.DBF", "DEDUCT", "DEDUCT_CAT", oMember, oDeduct);
}

bool PAYMUTCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, BASMUTATION& oHistory, const Array& aRecords) {
    const std::string folder = RET_DIR_REPDB();
    // Each line begins with KONTRO and PELANG_ID, followed by every history field in the history's
    // own order, so a line has two more columns than a history record.
    Array lineStructure{WorkField("KONTRO", "N", 1, 0), WorkField("PELANG_ID", "N", 15, 0)};
    const Array historyStructure = oHistory.DBSTRUCT();
    for (const Value& field : historyStructure.Items()) lineStructure.Add(field);

    WorkTableWriter member(oOwner, folder, "R_PAYMUT.DBF", "R_PAYMUT");
    WorkTableWriter lines(oOwner, folder, "R_PAYMEX.DBF", "R_PAYMEX");
    // Both tables are created before either is opened; any failure returns at once.
    if (!member.Create(MemberBlockStructure()) || !lines.Create(lineStructure)) return false;
    if (!member.Open() || !lines.Open()) return false;
    // Made while the table is empty, so every appended line is indexed.
    if (!VOCREATEORDER(oOwner, nullptr, nullptr, nullptr, lines.Alias(), "PELANG_ID", "PELANG_ID",
                       folder + "R_PAYMEX.CDX", "", false))
        return false;
    // The member table holds exactly one row.
    if (!member.AppendRow() || !PutWorkFields(member, MemberBlockValues(oMember))) return false;

    std::unordered_set<uint32_t> wanted;
    // Duplicate record numbers collapse into one; an empty set means every record is wanted.
    for (const Value& n : aRecords.Items()) wanted.insert(n.AsDword());
    // Each history field goes to the line field of its name; the positions are found once.
    const int fieldCount = oHistory.FCOUNT();
    // Indexed 1 to fieldCount to match the one-based field numbers; slot 0 is unused.
    std::vector<int> target(size_t(fieldCount) + 1);
    for (int i = 1; i <= fieldCount; ++i)
        target[size_t(i)] = lines.FieldPos(oHistory.FIELDINFO(1, Value(i)).AsString());
    // The two leading line fields are also looked up once, outside the loop.
    const int kontro = lines.FieldPos("KONTRO"), memberId = lines.FieldPos("PELANG_ID");
    const uint32_t last = oHistory.LASTREC();
    // Walks record numbers 1 to LASTREC in physical order. GOTO runs before the filter, so the
    // history ends on its last record even when that record is skipped.
    for (uint32_t n = 1; n <= last; ++n) {
        oHistory.GOTO(n);
        if (!wanted.empty() && !wanted.contains(n)) continue;
        // Every line gets KONTRO 1 and the member's LIID as PELANG_ID, the key the index was built
        // on.
        if (!lines.AppendRow() || !lines.Put(kontro, Value(1)) || !lines.Put(memberId, Value(oMember.LIID)))
            return false;
        for (int i = 1; i <= fieldCount; ++i)
            if (!lines.Put(target[size_t(i)], oHistory.FIELDGET(Value(i)))) return false;
    }
    // If the member table's Finish fails, the line table's Finish is not called.
    return member.Finish() && lines.Finish();
}

}  // namespace brinsolate
