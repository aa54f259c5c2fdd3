// Every kind of table this engine writes is read back by an independent
// reader, dbfdump (Debian's shapelib), with the same field values.
#include <cstdio>
#include <map>
#include <sstream>

#include "command_output.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

using Dump = std::vector<std::map<std::string, std::string>>;  // per record: field -> trimmed raw text

// Only spaces are stripped, at both ends; an empty or all-space string gives an empty one. For "
// ab " the first non-space is at 2 and the last at 3, so substr(2, 2) gives "ab".
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Each "Record: " line starts a new map. Each later "name: value" line goes into the newest map,
// split at its first ": ", so a value that itself holds ": " stays whole. Lines seen before any
// record are dropped.
Dump RunDbfdump(const std::string& path) {
    Dump records;
    std::istringstream lines(CommandOutput("dbfdump -m -r '" + path + "'"));
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 only matches at the start, so this is a prefix test.
        if (line.rfind("Record: ", 0) == 0) records.emplace_back();
        else if (const size_t colon = line.find(": "); colon != std::string::npos && !records.empty())
            records.back()[line.substr(0, colon)] = Trim(line.substr(colon + 2));
    }
    return records;
}

// What an independent reader should see for a field: texts and numbers as stored, trimmed.
std::string Expected(const FieldDef& f, const FieldValue& v) {
    // The buffer is the field's full width, preset to spaces, and the engine's own EncodeField
    // fills it. The expectation is therefore the stored bytes, trimmed the same way as dbfdump's
    // text.
    std::string bytes(size_t(f.length), ' ');
    EncodeField(f, v, bytes.data());
    return Trim(bytes);
}

struct Row {
    std::vector<FieldValue> values;
};

class DbfdumpCrossCheck : public TableTest {
protected:
    // Values go to 1-based field positions in row order. Fields past a row's last value are left
    // as the append gave them, and dbfdump must show them empty.
    void WriteAndCompare(const std::string& name, const std::vector<FieldDef>& fields, const std::vector<Row>& rows) {
        WorkArea& t = CreateAndOpen(name, fields);
        for (const Row& row : rows) {
            // ASSERT_TRUE ends the test at the first refused append, so no later Put runs on a
            // record that was never added.
            ASSERT_TRUE(t.Append(false));
            for (size_t i = 0; i < row.values.size(); ++i) t.Put(int(i + 1), row.values[i]);
        }
        // The area is closed before dbfdump runs, so the reader sees the finished file.
        areas_.Close(t.Number());

        const Dump dump = RunDbfdump(PathOf(name + ".DBF"));
        // The count is checked first. The loop below indexes dump[r] for every row and relies on
        // it.
        ASSERT_EQ(dump.size(), rows.size()) << name;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < fields.size(); ++i) {
                const std::string expected = i < rows[r].values.size() ? Expected(fields[i], rows[r].values[i]) : "";
                const auto it = dump[r].find(fields[i].name);
                // A field missing from the dump stops the test here, before it->second would be
                // read.
                ASSERT_NE(it, dump[r].end()) << name << " " << fields[i].name;
                EXPECT_EQ(it->second, expected) << name << " record " << r + 1 << " " << fields[i].name;
            }
    }
};

// Eleven fields that ReceiptTable takes as the start of its layout.
const std::vector<FieldDef> kMemberBlock = {
    {"KONTRO", 'N', 1, 0},    {"ID", 'N', 15, 0},      {"KODE", 'C', 30, 0},     {"NAMA", 'C', 80, 0},
    {"ALAMAT", 'C', 150, 0},  {"TELEPON", 'C', 80, 0}, {"NO_KTP", 'C', 30, 0},   {"JENIS_KEL", 'N', 1, 0},
    {"TGL_LAHIR", 'D', 8, 0}, {"EMAIL", 'C', 50, 0},   {"CATATAN", 'C', 250, 0},
};

TEST_F(DbfdumpCrossCheck, ReceiptTable) {
    // The copy plus eight more gives 19 fields. The first row fills all 19. The second holds 16
    // values, ending at SALDO, so USER, TANGGAL and PUKUL are expected as "".
    std::vector<FieldDef> fields = kMemberBlock;
    for (const FieldDef& f : std::vector<FieldDef>{{"LUNTIP_ID", 'N', 5, 0},
                                                   {"LUNTIP_C", 'C', 30, 0},
                                                   {"TOPUP", 'N', 14, 4},
                                                   {"TOPUP_CAT", 'C', 250, 0},
                                                   {"SALDO", 'N', 14, 4},
                                                   {"USER", 'C', 50, 0},
                                                   {"TANGGAL", 'D', 8, 0},
                                                   {"PUKUL", 'C', 5, 0}})
        fields.push_back(f);
    // 250 characters fill CATATAN exactly. The 15-digit ID likewise fills the whole width of its N
    // 15 field.
    const std::string longText(250, 'x');
    WriteAndCompare(
        "R_PAYTOP", fields,
        {{{1.0, 123456789012345.0, std::string("M-0001"), std::string("Budi Santoso"),
           std::string("Jl. Merdeka 1, Jakarta"), std::string("021-555"), std::string("3171"), 1.0,
           DbfDate::FromYmd(1990, 12, 31), std::string("b@x.id"), longText, 3.0, std::string("Tunai"), 150000.5,
           std::string("top up"), 1234567.8912, std::string("operator"), DbfDate::FromYmd(2024, 4, 4),
           std::string("13:05")}},
         {{1.0, 0.0, std::string(""), std::string("\xC9l\xE8ve"), std::string(""), std::string(""), std::string(""),
           0.0, DbfDate(), std::string(""), std::string(""), 0.0, std::string(""), -0.0001, std::string(""), -99.5}}});
}

TEST_F(DbfdumpCrossCheck, EveryFieldKindAndManyRecords) {
    // The extremes of each kind: one- and 254-character texts, a 19-wide number, a number with 3
    // decimals, a date and a logical.
    const std::vector<FieldDef> fields = {{"C1", 'C', 1, 0},     {"C254", 'C', 254, 0}, {"N19", 'N', 19, 0},
                                          {"N10_3", 'N', 10, 3}, {"D", 'D', 8, 0},      {"L", 'L', 1, 0}};
    std::vector<Row> rows;
    // Over 300 rows, C254's length i % 254 runs from 0 (row 1 is empty) to 253. N19 reaches
    // 299e15, 18 digits, inside its 19 places. N10_3 runs from -20 to about 22.714, so
    // EncodeField's rounding is what is compared. Dates step 37 days, and L is true on every third
    // row.
    for (int i = 0; i < 300; ++i)
        rows.push_back({{std::string(1, char('A' + i % 26)), std::string(size_t(i % 254), char('a' + i % 26)),
                         double(i) * 1e15, i / 7.0 - 20, DbfDate::FromDayNumber(2451545 + i * 37), i % 3 == 0}});
    WriteAndCompare("KINDS", fields, rows);
}

}  // namespace
}  // namespace brinsolate::tables::testing
