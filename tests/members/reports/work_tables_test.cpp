/*
 * Tests the work tables that the report forms read. These are KONTROCREATE's header table
 * R_KONTRO, the receipt tables written by PAYTOPCREATE and PAYDEDCREATE, and PAYMUTCREATE's member
 * table R_PAYMUT with its history lines in R_PAYMEX. Each table is read back with ReadTable, its
 * layout is checked by ExpectStructure, and its cells are then compared, for some tables also
 * against dbfdump's reading. Other tests cover a value too wide for its field, a table held open
 * elsewhere, and a second write that replaces the first.
 */
#include "members/reports/work_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link/records/history_table.h"
#include "platform/tables/work_areas.h"
#include "report_test_fixture.h"
#include "table_functions/table_driver.h"

namespace brinsolate::testing {
namespace {

using WorkTables = ReportTest;

// One expected field definition, with its type given as the DBF type letter.
struct FieldCase {
    const char* name;
    char type;
    int length, decimals;
};

// Fields are compared position by position, so their order matters as well as their names. A size
// mismatch stops the check before any indexing.
void ExpectStructure(const TableContents& table, const std::vector<FieldCase>& expected, const std::string& file) {
    ASSERT_EQ(table.fields.size(), expected.size()) << file;
    for (size_t i = 0; i < expected.size(); ++i) {
        const tables::FieldDef& f = table.fields[i];
        EXPECT_EQ(f.name, expected[i].name) << file << " field " << i + 1;
        EXPECT_EQ(f.type, expected[i].type) << file << " " << f.name;
        EXPECT_EQ(f.length, expected[i].length) << file << " " << f.name;
        EXPECT_EQ(f.decimals, expected[i].decimals) << file << " " << f.name;
    }
}

// The eleven fields that both receipt tables and R_PAYMUT begin with.
const std::vector<FieldCase> kMemberBlock = {{"KONTRO", 'N', 1, 0},  {"ID", 'N', 15, 0},       {"KODE", 'C', 30, 0},
                                             {"NAMA", 'C', 80, 0},   {"ALAMAT", 'C', 150, 0},  {"TELEPON", 'C', 80, 0},
                                             {"NO_KTP", 'C', 30, 0}, {"JENIS_KEL", 'N', 1, 0}, {"TGL_LAHIR", 'D', 8, 0},
                                             {"EMAIL", 'C', 50, 0},  {"CATATAN", 'C', 250, 0}};

// The two receipt tables differ only in the names of the amount and remarks fields, e.g. TOPUP and
// TOPUP_CAT for R_PAYTOP.
std::vector<FieldCase> OperationFields(const char* amount, const char* remarks) {
    std::vector<FieldCase> fields = kMemberBlock;
    fields.insert(fields.end(), {{"LUNTIP_ID", 'N', 5, 0},
                                 {"LUNTIP_C", 'C', 30, 0},
                                 {amount, 'N', 14, 4},
                                 {remarks, 'C', 250, 0},
                                 {"SALDO", 'N', 14, 4},
                                 {"USER", 'C', 50, 0},
                                 {"TANGGAL", 'D', 8, 0},
                                 {"PUKUL", 'C', 5, 0}});
    return fields;
}

TEST_F(WorkTables, TheHeaderTableHoldsTheSessionTheArgumentsAndTheComputersClock) {
    // seam.now fixes the clock that DATA_TGL and DATA_JAM record (2024-04-05 07:08:09), which is
    // separate from the report date 2024-04-04 passed as the first argument.
    seam.now = {Date::FromYMD(2024, 4, 5), 7, 8, 9, 0};
    ASSERT_TRUE(
        KONTROCREATE(nullptr, Date::FromYMD(2024, 4, 4), Date(), Date::FromYMD(2024, 1, 31), "", "Info two", 12.5, ""));
    const TableContents kontro = ReadTable(RepDb() + "R_KONTRO.DBF");
    ExpectStructure(kontro,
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
                    "R_KONTRO");
    ASSERT_EQ(kontro.rows.size(), 1u);
    EXPECT_EQ(kontro.Number(0, "KONTRO"), 1);
    // BAHASA 2 comes from the fixture's english Language object; the company, branch and user come
    // from the session it set up.
    EXPECT_EQ(kontro.Number(0, "BAHASA"), 2);
    EXPECT_EQ(kontro.Text(0, "ATASNAMA"), "Koperasi Sejahtera");
    EXPECT_EQ(kontro.Text(0, "CABANG"), "Cabang Dago");
    EXPECT_EQ(kontro.Text(0, "USER"), "Budi Santoso");
    EXPECT_EQ(kontro.DateText(0, "TANGGAL"), "20240404");
    EXPECT_EQ(kontro.DateText(0, "TANGGAL_1"), "        ");
    EXPECT_EQ(kontro.DateText(0, "TANGGAL_2"), "20240131");
    EXPECT_EQ(kontro.Text(0, "INFO_2"), "Info two");
    EXPECT_EQ(kontro.Number(0, "INFO_N"), 12.5);
    EXPECT_EQ(kontro.DateText(0, "DATA_TGL"), "20240405");
    EXPECT_EQ(kontro.Text(0, "DATA_JAM"), "07:08:09");

    // A folder of the caller's own takes the table instead.
    const std::string other = workstation + "\\Other\\";
    std::filesystem::create_directories(other);
    // The last argument, a folder with its closing backslash, receives the table instead of
    // RepDb().
    ASSERT_TRUE(KONTROCREATE(nullptr, Date(), Date(), Date(), "", "", 0, other));
    EXPECT_EQ(ReadTable(other + "R_KONTRO.DBF").rows.size(), 1u);

    // dbfdump prints N 12,2 as "12.50" and dates as YYYYMMDD.
    const std::string dump = Dbfdump(RepDb() + "R_KONTRO.DBF");
    for (const char* text :
         {"ATASNAMA: Koperasi Sejahtera", "DATA_JAM: 07:08:09", "INFO_N: 12.50", "TANGGAL_2: 20240131"})
        EXPECT_NE(dump.find(text), std::string::npos) << text << " in:\n" << dump;
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(WorkTables, TheReceiptTablesHoldTheMemberAndTheOperation) {
    member.CNAMA = std::string(85, 'N') + "cut";  // longer than its 80 characters: cut, not refused
    // An empty birth date is stored as eight blanks.
    member.DTGLLAHIR = Date();
    struct ReceiptCase {
        bool (*write)(VOBJECT*, const DBMEMBER&, const DBTOPUPDEDUCT&);
        const char* file;
        const char* amount;
        const char* remarks;
    };
    // Both writers get the same member and top-up, so one set of expectations covers both files;
    // each writer's amount comes from FNILAI.
    for (const ReceiptCase& c : {ReceiptCase{PAYTOPCREATE, "R_PAYTOP.DBF", "TOPUP", "TOPUP_CAT"},
                                 ReceiptCase{PAYDEDCREATE, "R_PAYDED.DBF", "DEDUCT", "DEDUCT_CAT"}}) {
        ASSERT_TRUE(c.write(nullptr, member, topUp)) << c.file;
        const TableContents table = ReadTable(RepDb() + c.file);
        ExpectStructure(table, OperationFields(c.amount, c.remarks), c.file);
        ASSERT_EQ(table.rows.size(), 1u) << c.file;
        EXPECT_EQ(table.Number(0, "KONTRO"), 1);
        EXPECT_EQ(table.Number(0, "ID"), 1001);
        EXPECT_EQ(table.Text(0, "KODE"), "M-1001");
        EXPECT_EQ(table.Text(0, "NAMA"), std::string(80, 'N'));
        EXPECT_EQ(table.Text(0, "ALAMAT"), "Jl. Merdeka 17, Bandung");
        EXPECT_EQ(table.Text(0, "TELEPON"), "022-123456");
        EXPECT_EQ(table.Text(0, "NO_KTP"), "3273012345");
        EXPECT_EQ(table.Number(0, "JENIS_KEL"), 2);
        EXPECT_EQ(table.DateText(0, "TGL_LAHIR"), "        ");
        EXPECT_EQ(table.Text(0, "EMAIL"), "siti@example.com");
        EXPECT_EQ(table.Text(0, "CATATAN"), "Regular");
        EXPECT_EQ(table.Number(0, "LUNTIP_ID"), 3);
        EXPECT_EQ(table.Text(0, "LUNTIP_C"), "Cash");
        EXPECT_EQ(table.Number(0, c.amount), 1250000);
        EXPECT_EQ(table.Text(0, c.remarks), "Counter top-up");
        EXPECT_EQ(table.Number(0, "SALDO"), 1750000.5);
        EXPECT_EQ(table.Text(0, "USER"), "Budi Santoso");
        EXPECT_EQ(table.DateText(0, "TANGGAL"), "20240404");
        // PUKUL is C 5, so "10:20:45" keeps only its first five characters.
        EXPECT_EQ(table.Text(0, "PUKUL"), "10:20");
    }
    const std::string dump = Dbfdump(RepDb() + "R_PAYTOP.DBF");
    for (const char* text :
         {"KODE: M-1001", "LUNTIP_C: Cash", "TOPUP: 1250000.0000", "SALDO: 1750000.5000", "PUKUL: 10:20"})
        EXPECT_NE(dump.find(text), std::string::npos) << text << " in:\n" << dump;
    EXPECT_TRUE(seam.messageBoxes.empty());
}

// Row i gets 2024-03-i, time "09:0i", DEBET 1000·i, SALDO the running total 1000·i(i+1)/2 (row 3:
// 6000) and ID 500+i. These values hold their pattern only for i up to 9.
BASMUTATION& FillHistory(BASMUTATION& history, int rows) {
    for (int i = 1; i <= rows; ++i) {
        history.APPEND();
        history.FIELDPUT("TANGGAL", Value(Date::FromYMD(2024, 3, i)));
        history.FIELDPUT("PUKUL", Value("09:0" + std::to_string(i)));
        history.FIELDPUT("CATATAN", Value("Line " + std::to_string(i)));
        history.FIELDPUT("DEBET", Value(1000.0 * i));
        history.FIELDPUT("SALDO", Value(1000.0 * i * (i + 1) / 2));
        history.FIELDPUT("ID", Value(500 + i));
    }
    return history;
}

TEST_F(WorkTables, TheStatementWritesTheTickedHistoryRowsInTheHistorysOrder) {
    BASMUTATION history;
    FillHistory(history, 5);
    struct RowsCase {
        Array records;
        std::vector<int> written;
    };
    // An empty list writes every row. The numbers are record numbers in the history, and those
    // past its five records, 9 and 12, write nothing.
    const RowsCase cases[] = {
        {Array{}, {1, 2, 3, 4, 5}},
        {Array{Value(2), Value(4)}, {2, 4}},
        {Array{Value(4), Value(2)}, {2, 4}},  // the table's order, not the list's
        {Array{Value(3), Value(9), Value(12)}, {3}},
        {Array{Value(9)}, {}},
    };
    for (const RowsCase& c : cases) {
        // The history is put back at its top before each call; the call leaves it on record 5
        // whatever the list holds.
        history.GOTOP();
        ASSERT_TRUE(PAYMUTCREATE(nullptr, member, history, c.records));
        EXPECT_EQ(history.RECNO(), 5u) << "the history is left on its last record";

        const TableContents memberTable = ReadTable(RepDb() + "R_PAYMUT.DBF");
        ExpectStructure(memberTable, kMemberBlock, "R_PAYMUT");
        ASSERT_EQ(memberTable.rows.size(), 1u);
        EXPECT_EQ(memberTable.Text(0, "NAMA"), "Siti Rahayu");
        EXPECT_EQ(memberTable.DateText(0, "TGL_LAHIR"), "19900517");

        const TableContents lines = ReadTable(RepDb() + "R_PAYMEX.DBF");
        ExpectStructure(lines,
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
                        "R_PAYMEX");
        EXPECT_EQ(lines.orders, std::vector<std::string>{"PELANG_ID"});
        ASSERT_EQ(lines.rows.size(), c.written.size());
        for (size_t r = 0; r < c.written.size(); ++r) {
            const int n = c.written[r];
            EXPECT_EQ(lines.Number(r, "KONTRO"), 1);
            EXPECT_EQ(lines.Number(r, "PELANG_ID"), 1001);
            EXPECT_EQ(lines.Text(r, "CATATAN"), "Line " + std::to_string(n));
            // "2024030" + n gives a valid date text only for n up to 9, which covers the five
            // rows.
            EXPECT_EQ(lines.DateText(r, "TANGGAL"), "2024030" + std::to_string(n));
            EXPECT_EQ(lines.Number(r, "DEBET"), 1000.0 * n);
            EXPECT_EQ(lines.Number(r, "ID"), 500 + n);
        }
    }
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(WorkTables, ValuesTheTablesCannotHoldGiveOneBoxAndLeaveNoTable) {
    topUp.FSALDO = 1e12;  // N 14,4 holds at most nine integer digits
    // The failed write leaves no file and no open table, and its single box names both the field
    // and the file.
    EXPECT_FALSE(PAYTOPCREATE(nullptr, member, topUp));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("SALDO"), std::string::npos) << seam.messageBoxes[0].text;
    EXPECT_NE(seam.messageBoxes[0].text.find("R_PAYTOP.DBF"), std::string::npos) << seam.messageBoxes[0].text;
    EXPECT_FALSE(std::filesystem::exists(RepDb() + "R_PAYTOP.DBF"));
    EXPECT_EQ(CurrentTable(), nullptr) << "the table is closed";

    seam.messageBoxes.clear();
    BASMUTATION history;
    FillHistory(history, 3);
    history.GOTO(2);
    history.FIELDPUT("CATATAN", Value(std::string(400, 'x')));  // the history cuts it as the table does
    // The over-long CATATAN on record 2 does not fail the write: PAYMUTCREATE succeeds without a
    // box.
    ASSERT_TRUE(PAYMUTCREATE(nullptr, member, history, {}));
    EXPECT_TRUE(seam.messageBoxes.empty());

    // A table held open by someone else cannot be replaced: one box, nothing written.
    ASSERT_TRUE(PAYTOPCREATE(nullptr, member, DBTOPUPDEDUCT()));
    {
        tables::WorkAreas elsewhere;
        elsewhere.Use(RepDb() + "R_PAYTOP.DBF", "", true, true);
        EXPECT_FALSE(PAYTOPCREATE(nullptr, member, topUp));
    }
    // The box is counted after the scope has closed the other work area.
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("R_PAYTOP.DBF"), std::string::npos) << seam.messageBoxes[0].text;
}

TEST_F(WorkTables, PrintingTwiceLeavesOnlyTheSecondPrintsRows) {
    BASMUTATION history;
    FillHistory(history, 4);
    ASSERT_TRUE(PAYMUTCREATE(nullptr, member, history, {}));
    // The second call, with only record 3, replaces both tables instead of adding to them, so one
    // line remains; two PAYTOPCREATE calls likewise leave a single row.
    ASSERT_TRUE(PAYMUTCREATE(nullptr, member, history, Array{Value(3)}));
    EXPECT_EQ(ReadTable(RepDb() + "R_PAYMEX.DBF").rows.size(), 1u);
    EXPECT_EQ(ReadTable(RepDb() + "R_PAYMUT.DBF").rows.size(), 1u);
    ASSERT_TRUE(PAYTOPCREATE(nullptr, member, topUp));
    ASSERT_TRUE(PAYTOPCREATE(nullptr, member, topUp));
    EXPECT_EQ(ReadTable(RepDb() + "R_PAYTOP.DBF").rows.size(), 1u);
}

}  // namespace
}  // namespace brinsolate::testing
