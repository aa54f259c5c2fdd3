// The bytes of written tables: header, descriptors, records and end mark.
#include <ctime>

#include "platform/tables/crc32.h"
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

// Little-endian, as the header stores its count and lengths; each byte goes through uint8_t first
// so a high bit does not sign-extend.
uint32_t U32At(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
unsigned U16At(const std::string& b, size_t at) { return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8; }

// CATATAN is 300 bytes, more than one byte can hold, so its descriptor needs the two-byte length
// of C fields.
const std::vector<FieldDef> kFields = {
    {"NAMA", 'C', 10, 0}, {"CATATAN", 'C', 300, 0}, {"SALDO", 'N', 14, 4},
    {"ID", 'N', 5, 0},    {"TANGGAL", 'D', 8, 0},   {"AKTIF", 'L', 1, 0},
};

using DbfBytes = TableTest;

TEST_F(DbfBytes, HeaderDescriptorsRecordsAndEndMark) {
    WorkArea& t = CreateAndOpen("R_TEST", kFields);
    ASSERT_TRUE(t.Append(false));
    t.Put(1, std::string("Budi"));
    t.Put(2, std::string("x"));
    t.Put(3, -1234.5);
    t.Put(4, 42.0);
    t.Put(5, DbfDate::FromYmd(2024, 4, 4));
    t.Put(6, true);
    ASSERT_TRUE(t.Append(false));  // a blank record: blank date, F for logic
    t.Put(6, false);
    // The file's bytes are read only after the area is closed.
    areas_.Close(t.Number());

    const std::string b = ReadBytes("R_TEST.DBF");
    // 32 + 192 + 1 = 225 header bytes and 1 + 338 = 339 per record, so the file is 225 + 2 * 339 +
    // 1 = 904 bytes.
    const unsigned headerLength = 32 + 32 * 6 + 1;
    const unsigned recordLength = 1 + 10 + 300 + 14 + 5 + 8 + 1;
    ASSERT_EQ(b.size(), headerLength + 2 * recordLength + 1);

    EXPECT_EQ(uint8_t(b[0]), 0x03);
    const std::time_t now = std::time(nullptr);
    const std::tm* today = std::localtime(&now);
    // The last update is stored as the year minus 1900, the month and the day of the local clock,
    // the same form as tm_year, tm_mon + 1 and tm_mday.
    EXPECT_EQ(uint8_t(b[1]), today->tm_year);
    EXPECT_EQ(uint8_t(b[2]), today->tm_mon + 1);
    EXPECT_EQ(uint8_t(b[3]), today->tm_mday);
    EXPECT_EQ(U32At(b, 4), 2u);
    EXPECT_EQ(U16At(b, 8), headerLength);
    EXPECT_EQ(U16At(b, 10), recordLength);
    EXPECT_EQ(uint8_t(b[29]), 0x03);  // ANSI
    // Bytes 12 to 28, between the record length and the language byte, stay zero.
    EXPECT_EQ(b.substr(12, 17), std::string(17, '\0'));

    // Descriptor of CATATAN: name zero-filled, type, length 300 over bytes 16 and 17.
    const std::string d = b.substr(64, 32);
    EXPECT_EQ(d.substr(0, 11), std::string("CATATAN\0\0\0\0", 11));
    EXPECT_EQ(d[11], 'C');
    EXPECT_EQ(U16At(d, 16), 300u);
    // SALDO: length 14, 4 decimals.
    EXPECT_EQ(b[96 + 11], 'N');
    EXPECT_EQ(uint8_t(b[96 + 16]), 14);
    EXPECT_EQ(uint8_t(b[96 + 17]), 4);
    // Six descriptors end at byte 224, so that byte is the header's 0x0D.
    EXPECT_EQ(b[headerLength - 1], 0x0D);

    // Field offsets within a record: deletion byte 0, NAMA 1, CATATAN 11, SALDO 311, ID 325,
    // TANGGAL 330, AKTIF 338.
    const std::string r1 = b.substr(headerLength, recordLength);
    EXPECT_EQ(r1.substr(0, 11), " Budi      ");
    EXPECT_EQ(r1.substr(11, 300), "x" + std::string(299, ' '));
    // -1234.5 is written with its 4 decimals and right-aligned in 14 bytes.
    EXPECT_EQ(r1.substr(311, 14), "    -1234.5000");
    EXPECT_EQ(r1.substr(325, 5), "   42");
    EXPECT_EQ(r1.substr(330, 8), "20240404");
    EXPECT_EQ(r1.substr(338, 1), "T");
    const std::string r2 = b.substr(headerLength + recordLength, recordLength);
    EXPECT_EQ(r2.substr(311, 14), std::string(14, ' ')) << "a number never written stays blank";
    // A blank date is eight spaces, followed by AKTIF's F.
    EXPECT_EQ(r2.substr(330, 9), "        F");
    EXPECT_EQ(b.back(), 0x1A);
}

TEST_F(DbfBytes, EmptyTableIsHeaderAndEndMark) {
    areas_.Create(PathOf("EMPTY.DBF"), {{"ID", 'N', 15, 0}});
    const std::string b = ReadBytes("EMPTY.DBF");
    // One descriptor makes a 65-byte header, so the end mark follows straight after, at byte 65.
    ASSERT_EQ(b.size(), 32u + 32 + 1 + 1);
    EXPECT_EQ(U32At(b, 4), 0u);
    EXPECT_EQ(b[65], 0x1A);
}

TEST_F(DbfBytes, NumbersUseADecimalPointAndFitTheirWidth) {
    struct Case {
        int length, decimals;
        double value;
        const char* stored;
    };
    // -0.2 rounds to 0 with no sign, and -0.001 to 0.00; 999 fills width 3 exactly, and 1e18 needs
    // all 19 digits.
    const Case cases[] = {
        {14, 4, 1500, "     1500.0000"}, {5, 0, -0.2, "    0"}, {8, 2, -0.001, "    0.00"},
        {6, 2, 2.5, "  2.50"},           {3, 0, 999, "999"},    {19, 0, 1e18, "1000000000000000000"},
    };
    for (const Case& c : cases) {
        const FieldDef f{"N", 'N', c.length, c.decimals};
        std::string out(size_t(c.length), '?');
        EncodeField(f, c.value, out.data());
        EXPECT_EQ(out, c.stored) << c.value;
        // Decoding must agree with the standard library's parse of the stored text.
        EXPECT_DOUBLE_EQ(std::get<double>(DecodeField(f, out)), std::stod(out)) << c.stored;
    }
}

// GCC 12's known false report on the strings of the case table's fields, as the test ends.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST_F(DbfBytes, RefusesValuesThatWouldBeLostOrMisread) {
    struct Case {
        FieldDef field;
        FieldValue value;
        TableErrorCode error;
    };
    // 1000 needs 4 digits in a width of 3, and -10 with 2 decimals needs -10.00, 6 bytes in 5; the
    // other cases give a value of the wrong kind for the field's type.
    const Case cases[] = {
        {{"N", 'N', 3, 0}, 1000.0, TableErrorCode::DataWidth},
        {{"N", 'N', 5, 2}, -10.0, TableErrorCode::DataWidth},
        {{"N", 'N', 5, 0}, std::string("12"), TableErrorCode::DataType},
        {{"C", 'C', 5, 0}, 12.0, TableErrorCode::DataType},
        {{"D", 'D', 8, 0}, std::string("20240101"), TableErrorCode::DataType},
        {{"L", 'L', 1, 0}, 1.0, TableErrorCode::DataType},
    };
    for (const Case& c : cases) {
        std::string out(size_t(c.field.length), ' ');
        try {
            EncodeField(c.field, c.value, out.data());
            ADD_FAILURE() << c.field.type << c.field.length << " accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), c.error) << e.what();
        }
    }
}
#pragma GCC diagnostic pop

TEST_F(DbfBytes, CreationRefusesImpossibleFields) {
    struct Case {
        FieldDef field;
        TableErrorCode error;
    };
    // A memo with decimals, an 11-character name, a text over 2000, a number over 19 digits, a
    // date not 8 long and a logical not 1 long; after each refusal no file may remain.
    const Case cases[] = {
        {{"NOTE", 'M', 10, 2}, TableErrorCode::DataType}, {{"TOOLONGNAME", 'C', 10, 0}, TableErrorCode::DataType},
        {{"C", 'C', 2001, 0}, TableErrorCode::DataType},  {{"N", 'N', 20, 0}, TableErrorCode::DataType},
        {{"D", 'D', 10, 0}, TableErrorCode::DataType},    {{"L", 'L', 2, 0}, TableErrorCode::DataType},
    };
    for (const Case& c : cases) {
        try {
            areas_.Create(PathOf("BAD.DBF"), {c.field});
            ADD_FAILURE() << c.field.name << " accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), c.error) << c.field.name;
        }
        EXPECT_FALSE(std::filesystem::exists(PathOf("BAD.DBF"))) << c.field.name;
    }
}

TEST_F(DbfBytes, ReadsBackWhatItWrote) {
    {
        WorkArea& t = CreateAndOpen("BACK", kFields);
        t.Append(false);
        t.Put(1, std::string("Ani"));
        t.Put(3, 99.125);
        t.Put(5, DbfDate::FromText("19991231"));
        t.Put(6, true);
        areas_.CloseAll();
    }
    // Opened shared and read-only; the alias comes from the file name.
    WorkArea& t = areas_.Use(PathOf("BACK.DBF"), "", true, true);
    EXPECT_EQ(t.Alias(), "BACK");
    EXPECT_EQ(t.LastRec(), 1u);
    EXPECT_EQ(t.HeaderSize(), 32 + 32 * 6 + 1);
    EXPECT_EQ(t.RecordSize(), 1 + 10 + 300 + 14 + 5 + 8 + 1);
    const std::time_t now = std::time(nullptr);
    const std::tm* today = std::localtime(&now);
    EXPECT_EQ(t.LastUpdate(), DbfDate::FromYmd(today->tm_year + 1900, today->tm_mon + 1, today->tm_mday));
    // Text comes back padded with spaces to its width of 10.
    EXPECT_EQ(std::get<std::string>(t.Get(1)), "Ani       ");
    EXPECT_DOUBLE_EQ(std::get<double>(t.Get(3)), 99.125);
    // ID was never written, yet it reads as 0.
    EXPECT_DOUBLE_EQ(std::get<double>(t.Get(4)), 0);
    EXPECT_EQ(std::get<DbfDate>(t.Get(5)).Text(), "19991231");
    EXPECT_TRUE(std::get<bool>(t.Get(6)));
    EXPECT_EQ(t.FieldPos("saldo"), 3);
    EXPECT_EQ(t.FieldPos("NONE"), 0);
    EXPECT_THROW(t.Put(1, std::string("x")), TableError) << "read-only";
}

TEST_F(DbfBytes, DamagedHeaderIsRefused) {
    areas_.Create(PathOf("T.DBF"), {{"ID", 'N', 5, 0}});
    std::string b = ReadBytes("T.DBF");
    struct Case {
        const char* what;
        size_t at;
        char value;
    };
    // Each case changes one byte of an unchanged copy of b. In this one-field table byte 64 is the
    // terminator, a record length of 9 disagrees with the 6 the field gives, and a count of 5
    // names records the file lacks.
    const Case cases[] = {{"signature", 0, 0x30}, {"record length", 10, 9}, {"terminator", 64, 'X'}, {"count", 4, 5}};
    for (const Case& c : cases) {
        std::string damaged = b;
        damaged[c.at] = c.value;
        WriteBytes("T.DBF", damaged);
        try {
            areas_.Use(PathOf("T.DBF"), "", false, false);
            ADD_FAILURE() << c.what;
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::CorruptTable) << c.what;
        }
    }
}

// Bags written before stay readable: their sections carry zip's CRC-32.
TEST(BagChecksum, IsZipsCrc32) {
    // Three passes over every byte value, 768 bytes.
    std::string everyByte;
    for (int i = 0; i < 256 * 3; ++i) everyByte += char(i);
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0},
        {"a", 0xE8B7BE43},
        {"123456789", 0xCBF43926},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339},
        {everyByte, 0xB0C0DF2A},
    };
    for (const auto& [bytes, crc] : cases) {
        EXPECT_EQ(Crc32(bytes), crc) << bytes.size() << " bytes";
        // A large section is checked a piece at a time, cut anywhere.
        const std::string_view whole = bytes;
        // The second argument carries on from the CRC of the bytes before the cut, so the two
        // calls must give the CRC of the whole; the cut runs from 0 up to the full length in steps
        // of 5.
        for (size_t cut = 0; cut <= whole.size(); cut += 5)
            EXPECT_EQ(Crc32(whole.substr(cut), Crc32(whole.substr(0, cut))), crc) << bytes.size() << " cut at " << cut;
    }
}

TEST(DbfDate, DayNumbersAndText) {
    // 2451545 is the Julian day number of 1 January 2000.
    EXPECT_EQ(DbfDate::FromYmd(2000, 1, 1).DayNumber(), 2451545);
    EXPECT_EQ(DbfDate::FromDayNumber(2451545).Text(), "20000101");
    // 2024 is a leap year, so the day after 29 February is 1 March.
    EXPECT_EQ(DbfDate::FromDayNumber(DbfDate::FromYmd(2024, 2, 29).DayNumber() + 1).Text(), "20240301");
    // 2023 has no 29 February, so FromYmd gives the empty date.
    EXPECT_TRUE(DbfDate::FromYmd(2023, 2, 29).Empty());
    EXPECT_EQ(DbfDate().Text(), "        ");
    EXPECT_TRUE(DbfDate::FromText("2024 101").Empty());
    EXPECT_EQ(DbfDate::FromText("20241301").DayNumber(), 0) << "stored digits that name no day";
}

}  // namespace
}  // namespace brinsolate::tables::testing
