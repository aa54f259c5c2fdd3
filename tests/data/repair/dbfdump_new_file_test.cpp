// The rebuilt file of a table like the report work tables is a table that
// an independent reader, dbfdump (Debian's shapelib), reads record for record.
#include <cstdio>
#include <string>

#include "repair_fixture.h"

namespace brinsolate::testing {
namespace {

std::string DumpOf(const std::string& path) {
    std::string out;
    if (std::FILE* p = ::popen(("dbfdump -m -r '" + path + "' 2>&1").c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(RepairTest, AReportWorkTablePassesAndItsNewFileReadsInDbfdump) {
    // The statement's work table: member, date, amounts, a flag, texts.
    const std::vector<tables::FieldDef> fields = {{"PELANG_ID", 'C', 10, 0}, {"TANGGAL", 'D', 8, 0},
                                                  {"DEBET", 'N', 15, 2},     {"KREDIT", 'N', 15, 2},
                                                  {"LUNAS", 'L', 1, 0},      {"KETERANGAN", 'C', 40, 0}};
    std::vector<std::vector<tables::FieldValue>> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({"M" + std::to_string(1000 + i), tables::DbfDate::FromYmd(2024, 1, 1 + i % 28), i * 1250.5, 0.0,
                        i % 3 == 0, "Top up " + std::to_string(i)});
    WriteTable("R_PAYMEX.MC2", fields, rows);

    const TableRepairResult r = RepairTable(
        {Folder(), "R_PAYMEX.MC2", ReadDriverValues(areas_, PathOf("R_PAYMEX.MC2")), true}, progress_, files_);
    EXPECT_EQ(r.status, "Ok...");
    EXPECT_EQ(r.goodRecords, 40u);
    // dbfdump opens only files named ".DBF" (it replaces any other extension).
    std::filesystem::copy_file(PathOf("R_PAYMEX.NEW"), PathOf("NEWCOPY.DBF"));
    const std::string dump = DumpOf(PathOf("NEWCOPY.DBF"));
    EXPECT_EQ(Count(dump, "Record: "), 40u) << dump.substr(0, 400);
    EXPECT_NE(dump.find("M1040"), std::string::npos);
    EXPECT_NE(dump.find("Top up 40"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate::testing
