/*
 * Builds the report work tables with the table engine so the forms are printed from real files.
 * Each writer lists its fields, builds rows of FieldValue in the same order, and hands both to
 * Write, which creates the file, opens it, adds an index order if one is named, appends the rows
 * and commits. MemberBlock and MemberValues supply the eleven member columns shared by the receipt
 * tables and the statement's member table, and the writers add their own columns after them.
 * Values are matched to fields by position only.
 */
#include "work_tables.h"

#include "platform/tables/index_tag.h"
#include "platform/tables/work_areas.h"

namespace brinsolate::report::testing {

namespace {

using tables::DbfDate;
using tables::FieldDef;
using tables::FieldValue;

// The tag's name and key are both the field name. It is stored at the structural bag path of the
// table, before any row is appended.
void Write(const std::string& path, const std::vector<FieldDef>& fields,
           const std::vector<std::vector<FieldValue>>& rows, const std::string& indexTag = {}) {
    tables::WorkAreas areas;
    areas.Create(path, fields);
    tables::WorkArea& area = areas.Use(path, "", false, false);
    if (!indexTag.empty()) {
        tables::TagDefinition tag;
        tag.name = indexTag;
        tag.key = indexTag;
        area.CreateOrder(tables::WorkArea::StructuralBagPath(path), tag);
    }
    for (const auto& row : rows) {
        area.Append(false);
        // Fields are numbered from 1, so value i goes to field i + 1. A row shorter than the field
        // list leaves the remaining fields untouched.
        for (size_t i = 0; i < row.size(); ++i) area.Put(int(i + 1), row[i]);
    }
    // One commit after all rows are appended.
    area.Commit();
}

std::vector<FieldDef> MemberBlock() {
    return {{"KONTRO", 'N', 1, 0},    {"ID", 'N', 15, 0},      {"KODE", 'C', 30, 0},    {"NAMA", 'C', 80, 0},
            {"ALAMAT", 'C', 150, 0},  {"TELEPON", 'C', 80, 0}, {"NO_KTP", 'C', 30, 0},  {"JENIS_KEL", 'N', 1, 0},
            {"TGL_LAHIR", 'D', 8, 0}, {"EMAIL", 'C', 50, 0},   {"CATATAN", 'C', 250, 0}};
}

// Eleven values matching the eleven fields of MemberBlock. The first, 1.0, fills KONTRO, and the
// birth date is left empty.
std::vector<FieldValue> MemberValues(double id, const std::string& code, const std::string& name) {
    return {1.0,
            id,
            code,
            name,
            std::string("Jl. Merdeka 17, Bandung"),
            std::string("022-123456"),
            std::string("3273012345"),
            2.0,
            DbfDate(),
            std::string("siti@example.com"),
            std::string("")};
}

}  // namespace

void WriteKontro(const std::string& folder) {
    // One control row. Only TANGGAL and DATA_TGL get dates, read from "20240404". The other two
    // date fields are left empty.
    Write(folder + "R_KONTRO.DBF",
          {{"KONTRO", 'N', 1, 0},
           {"BAHASA", 'N', 1, 0},
           {"ATASNAMA", 'C', 100, 0},
           {"CABANG", 'C', 100, 0},
           {"USER", 'C', 50, 0},
           {"TANGGAL", 'D', 8, 0},
           {"TANGGAL_1", 'D', 8, 0},
           {"TANGGAL_2", 'D', 8, 0},
           {"INFO_1", 'C', 80, 0},
           {"INFO_2", 'C', 80, 0},
           {"INFO_N", 'N', 12, 2},
           {"DATA_TGL", 'D', 8, 0},
           {"DATA_JAM", 'C', 8, 0}},
          {{1.0, 2.0, std::string("Koperasi Sejahtera"), std::string("Cabang Dago"), std::string("Budi Santoso"),
            DbfDate::FromText("20240404"), DbfDate(), DbfDate(), std::string(), std::string(), 0.0,
            DbfDate::FromText("20240404"), std::string("10:21:05")}});
}

// The flag picks both the file, R_PAYDED or R_PAYTOP, and the names of the amount and remarks
// fields. The columns are otherwise the same.
void WriteReceipt(const std::string& folder, const Receipt& r, bool deduct) {
    std::vector<FieldDef> fields = MemberBlock();
    fields.insert(fields.end(), {{"LUNTIP_ID", 'N', 5, 0},
                                 {"LUNTIP_C", 'C', 30, 0},
                                 {deduct ? "DEDUCT" : "TOPUP", 'N', 14, 4},
                                 {deduct ? "DEDUCT_CAT" : "TOPUP_CAT", 'C', 250, 0},
                                 {"SALDO", 'N', 14, 4},
                                 {"USER", 'C', 50, 0},
                                 {"TANGGAL", 'D', 8, 0},
                                 {"PUKUL", 'C', 5, 0}});
    std::vector<FieldValue> row = MemberValues(r.memberId, r.code, r.name);
    // Eight values for the eight added fields: 3.0 goes to LUNTIP_ID, then the receipt's own
    // values in field order.
    row.insert(row.end(), {3.0, r.paymentType, r.amount, r.remarks, r.balance, std::string("Budi Santoso"),
                           DbfDate::FromText(r.date), r.time});
    Write(folder + (deduct ? "R_PAYDED.DBF" : "R_PAYTOP.DBF"), fields, {row});
}

void WriteStatement(const std::string& folder, double memberId, const std::vector<HistoryLine>& lines) {
    Write(folder + "R_PAYMUT.DBF", MemberBlock(), {MemberValues(memberId, "M-1001", "Siti Rahayu")});
    std::vector<std::vector<FieldValue>> rows;
    // Each history row has twelve values for the twelve R_PAYMEX fields. The member id goes to the
    // indexed PELANG_ID. The last value numbers the rows 1, 2, 3 because it is read before the row
    // is pushed.
    for (const HistoryLine& l : lines)
        rows.push_back({1.0, l.memberId, DbfDate::FromText(l.date), l.time, l.text, l.debit, l.credit, l.balance,
                        std::string("Cabang Dago"), std::string("10.0.0.7"), std::string("KASIR-1"),
                        double(rows.size() + 1)});
    Write(folder + "R_PAYMEX.DBF",
          {{"KONTRO", 'N', 1, 0},
           {"PELANG_ID", 'N', 15, 0},
           {"TANGGAL", 'D', 8, 0},
           {"PUKUL", 'C', 5, 0},
           {"CATATAN", 'C', 300, 0},
           {"DEBET", 'N', 14, 4},
           {"KREDIT", 'N', 14, 4},
           {"SALDO", 'N', 16, 4},
           {"CABANG", 'C', 100, 0},
           {"INPUTIP", 'C', 30, 0},
           {"INPUTCOM", 'C', 30, 0},
           {"ID", 'N', 15, 0}},
          rows, "PELANG_ID");
}

}  // namespace brinsolate::report::testing
