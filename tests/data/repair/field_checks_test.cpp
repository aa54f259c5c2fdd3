// The content rules and the texts of the repair's error entries and header columns.
#include <gtest/gtest.h>

#include "data/repair/dbf_header_info.h"
#include "data/repair/field_checks.h"
#include "data/repair/record_layout.h"

namespace brinsolate {
namespace {

using namespace std::string_literals;

// Of these texts, ISVALIDLOGIC accepts only "T", "F" or one blank, upper case only. ISVALIDNUMERIC
// accepts empty text, blanks, digits, a sign and a point, with spaces even inside ("2023 301"),
// but rejects an exponent, a slash or a zero byte. ISVALIDDATE wants exactly eight digits or eight
// blanks and ignores the calendar, so month 13 passes while seven digits or mixed blanks fail.
TEST(RepairFieldChecks, JudgeTextsByTheirType) {
    struct Case {
        std::string text;
        bool logic, numeric, date;
    };
    // The s suffix keeps the embedded zero of "12\0"s in the string; a plain literal would end at
    // it.
    const Case cases[] = {
        {"T", true, false, false},       {"F", true, false, false},         {" ", true, true, false},
        {"Y", false, false, false},      {"t", false, false, false},        {"TT", false, false, false},
        {"", false, true, false},        {"  -12.50", false, true, false},  {"1e5", false, false, false},
        {"20231301", false, true, true}, {"        ", false, true, true},   {"2023 301", false, true, false},
        {"2023130", false, true, false}, {"2023/1/1", false, false, false}, {"12\0"s, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ISVALIDLOGIC(c.text), c.logic) << '"' << c.text << '"';
        EXPECT_EQ(ISVALIDNUMERIC(c.text), c.numeric) << '"' << c.text << '"';
        EXPECT_EQ(ISVALIDDATE(c.text), c.date) << '"' << c.text << '"';
    }
}

// RTRIMSTRING cuts a text at its first zero byte and leaves trailing spaces alone. STRING2ASCII
// lists each byte's decimal code, separated by commas. It reads bytes as unsigned, so 0xE9 is 233,
// and it keeps a zero byte as 0.
TEST(RepairFieldChecks, ShowTextsUpToTheirFirstZeroAndAsCodes) {
    EXPECT_EQ(RTRIMSTRING("AB\0CD"s), "AB");
    EXPECT_EQ(RTRIMSTRING("AB  "), "AB  ");
    EXPECT_EQ(RTRIMSTRING(""), "");
    EXPECT_EQ(STRING2ASCII("Y"), "89");
    EXPECT_EQ(STRING2ASCII("A \0\xE9"s), "65,32,0,233");
    EXPECT_EQ(STRING2ASCII(""), "");
}

// Counts and lengths are little-endian: bytes 8-9 C1 00 give 193 and bytes 10-11 1E 01 give
// 0x011E, 286. Bytes 1 to 3 hold the year offset, the month and the day, which LastUpdateText
// prints as day/month/year. Byte 29 carries the language code.
TEST(RepairHeaderInfo, DecodesAndNamesTheFirst32Bytes) {
    std::string bytes(32, '\0');
    bytes[0] = char(245);
    bytes[1] = char(124);  // year 2024 as the driver writes it: 1900 + 124
    bytes[2] = 3;
    bytes[3] = 5;
    bytes.replace(4, 4, "\x40\x42\x0F\x00"s);  // 1,000,000
    bytes.replace(8, 2, "\xC1\x00"s);
    bytes.replace(10, 2, "\x1E\x01"s);
    bytes[29] = char(200);
    const DbfHeaderInfo h = DecodeHeaderInfo(bytes);
    EXPECT_EQ(h.lastRec, 1000000u);
    EXPECT_EQ(h.headerLength, 193);
    EXPECT_EQ(h.recordLength, 286);
    EXPECT_EQ(SignatureName(h.signature), "CDX - FPT Memo");
    EXPECT_EQ(LastUpdateText(h), "05/03/24");
    EXPECT_EQ(LanguageName(h.language), "WIN-EE");

    // Code 48 has no signature name and gives an empty text, while unnamed language codes such as
    // 0 and 87 give "[unknown]".
    const std::pair<int, const char*> signatures[] = {{3, "CDX/MDX-NoMemo"},   {7, "NTX - NoMemo"},
                                                      {131, "CDX - DBT Memo"}, {135, "NTX - DBT Memo"},
                                                      {139, "MDX - DBT Memo"}, {48, ""}};
    for (const auto& [code, name] : signatures) EXPECT_EQ(SignatureName(uint8_t(code)), name) << code;
    const std::pair<int, const char*> languages[] = {
        {1, "DOS-USA"},         {2, "DOS-Multilingual"}, {3, "ANSI"},      {100, "MS-DOS EE"},
        {101, "MS-DOS Nordic"}, {102, "MS-DOS Russian"}, {0, "[unknown]"}, {87, "[unknown]"}};
    for (const auto& [code, name] : languages) EXPECT_EQ(LanguageName(uint8_t(code)), name) << code;
    // Day, month and year are each printed as two zero-padded digits, so an all-zero date reads
    // "00/00/00".
    EXPECT_EQ(LastUpdateText(DbfHeaderInfo{3, 99, 12, 31}), "31/12/99");
    EXPECT_EQ(LastUpdateText(DbfHeaderInfo{3, 0, 0, 0}), "00/00/00");
}

// Builds a 32-byte field descriptor: the name cut to eleven bytes at 0, the type letter at 11, the
// length byte at 16, the decimals byte at 17 and zeros elsewhere.
std::string Descriptor(const std::string& name, char type, int lengthByte, int decimalsByte) {
    std::string d(32, '\0');
    d.replace(0, std::min<size_t>(name.size(), 11), name.substr(0, 11));
    d[11] = type;
    d[16] = char(lengthByte);
    d[17] = char(decimalsByte);
    return d;
}

// DecodeDescriptor upper-cases the name. For a C field, bytes 16 and 17 form one little-endian
// length, 0x2C + 0x01 * 256 = 300, with decimals 0. An N field takes them as length 12 and 2
// decimals.
TEST(RepairDescriptors, ReadNamesLengthsAndDecimals) {
    // A C field's length runs on into byte 17, and it has no decimals.
    const RepairField text = DecodeDescriptor(Descriptor("nama", 'C', 0x2C, 0x01));
    EXPECT_EQ(text.name, "NAMA");
    EXPECT_EQ(text.length, 300);
    EXPECT_EQ(text.decimals, 0);
    const RepairField number = DecodeDescriptor(Descriptor("SALDO", 'N', 12, 2));
    EXPECT_EQ(number.length, 12);
    EXPECT_EQ(number.decimals, 2);
    // A name that fills all eleven bytes without its closing 0: only ten are the name.
    EXPECT_EQ(DecodeDescriptor(Descriptor("ABCDEFGHIJK", 'N', 1, 0)).name, "ABCDEFGHIJ");

    struct Case {
        RepairField field;
        bool bad;
    };
    // C may be 300 long but must have no decimals. D must be 8 long and L 1 long, both without
    // decimals. N with length 0 and 9 decimals passes, and so does M. F and a lower-case c are
    // bad.
    const Case cases[] = {
        {{"A", 'C', 300, 0}, false}, {{"A", 'C', 10, 1}, true},  {{"A", 'D', 8, 0}, false}, {{"A", 'D', 9, 0}, true},
        {{"A", 'D', 8, 1}, true},    {{"A", 'L', 1, 0}, false},  {{"A", 'L', 2, 0}, true},  {{"A", 'L', 1, 1}, true},
        {{"A", 'N', 0, 9}, false},   {{"A", 'M', 10, 0}, false}, {{"A", 'F', 8, 2}, true},  {{"A", 'c', 10, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBadDefinition(c.field), c.bad) << c.field.type << c.field.length << "," << c.field.decimals;
}

// The record length is the deletion byte plus the fields: 1 + 4 + 4 + 8 + 1 + 4 = 22. Check
// returns the first entry for a bad record, or nothing. A blank DBF_VLD stamp gives "Not
// Validated" ahead of a bad AKTIF. A field entry shows the bytes and their codes. Deleted records
// are checked too, and a blank date or flag passes.
TEST(RepairRecordCheck, NamesTheFirstBadFieldOfARecord) {
    const std::vector<RepairField> fields = {
        {"ID", 'N', 4, 0}, {"NAMA", 'C', 4, 0}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}, {"DBF_VLD", 'C', 4, 0}};
    const RecordLayout member(fields, "XXMEMBER.MC2");
    // Table names are matched regardless of case: the blank ID that XXMEMBER.MC2 reports passes
    // under "xxkontro.mc2".
    const RecordLayout control(fields, "xxkontro.mc2");
    EXPECT_EQ(member.RecordLength(), 22u);
    struct Case {
        std::string record;
        const RecordLayout& layout;
        const char* entry;  // nullptr: good
    };
    const Case cases[] = {
        {"    1ANA 20230101TMTST", member, nullptr},
        {"*   1ANA          MTST", member, nullptr},  // deleted, blank date and flag
        {"    1ANA 20231301 MTST", member, nullptr},  // month 13 passes: the calendar is not looked at
        {"    1ANA 20230101Y    ", member, "Bad #Rec: 7 Not Validated"},
        {"    1ANA 20230101YMTST", member, "Bad #Rec: 7 Field Name: AKTIF Field Type: L Data: Y [89]"},
        {"   1xANA 20230101TMTST", member, "Bad #Rec: 7 Field Name: ID Field Type: N Data:   1x [32,32,49,120]"},
        {"    1ANA 2023-1-1TMTST", member,
         "Bad #Rec: 7 Field Name: TGL Field Type: D Data: 2023-1-1 "
         "[50,48,50,51,45,49,45,49]"},
        {"     ANA 20230101TMTST", member, "Bad #Rec: 7 Field Name: ID Field Type: N Data:      [32,32,32,32]"},
        {"  0.0ANA 20230101TMTST", member, "Bad #Rec: 7 Field Name: ID Field Type: N Data:  0.0 [32,48,46,48]"},
        {"     ANA 20230101TMTST", control, nullptr},
    };
    for (const Case& c : cases) {
        std::string record = c.record;
        record.resize(22, ' ');
        const auto entry = c.layout.Check(7, record);
        // value_or shows a good result as "(good)" in the failure message.
        if (c.entry) EXPECT_EQ(entry.value_or("(good)"), c.entry) << c.record;
        else EXPECT_FALSE(entry) << c.record << ": " << *entry;
    }

    // A blank character first field: bad except in the tables keyed otherwise.
    const std::vector<RepairField> keyed = {{"KODE", 'C', 3, 0}};
    // A blank first field is reported only for XXMEMBER.MC2 and "KO"; the other four names are
    // spared. This layout has no DBF_VLD field, and no "Not Validated" entry arises.
    for (const char* name : {"XXKONTRO.MC2", "XXKONUPD.MC2", "ABKONTID.MC2", "ABTABLID.MC2", "XXMEMBER.MC2", "KO"})
        EXPECT_EQ(bool(RecordLayout(keyed, name).Check(1, "    ")),
                  std::string(name) == "XXMEMBER.MC2" || std::string(name) == "KO")
            << name;
    // The deletion mark does not spare a record from the first-field rule.
    EXPECT_EQ(RecordLayout(keyed, "XXMEMBER.MC2").Check(1, "*   ").value_or(""),
              "Bad #Rec: 1 Field Name: KODE Field Type: C Data:     [32,32,32]");
    EXPECT_FALSE(RecordLayout(keyed, "XXMEMBER.MC2").Check(1, " \0\0\0"s));  // zeros are not blanks
}

}  // namespace
}  // namespace brinsolate
