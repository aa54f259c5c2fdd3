// Damaged and hostile files: each is refused with the table's own error,
// in every open mode, and no byte of it changes.
#include "damaged_files.h"

#include <functional>

#include "platform/tables/dbf_layout.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

using DamagedFilesTest = TableTest;

// Each file is tried in all four combinations of shared and read-only; after every attempt both
// files must still hold exactly the bytes written.
TEST_F(DamagedFilesTest, AreRefusedWithAClearErrorAndLeftAsTheyAre) {
    for (const DamagedFile& f : DamagedFiles()) {
        WriteBytes("T.DBF", f.table);
        // The bag of the case before is removed first, so a case without a bag really opens with
        // none.
        std::filesystem::remove(PathOf("T.CDX"));
        if (!f.bag.empty()) WriteBytes("T.CDX", f.bag);
        for (const bool shared : {false, true}) {
            for (const bool readOnly : {false, true}) {
                const std::string mode =
                    std::string(shared ? " shared" : " exclusive") + (readOnly ? " read-only" : "");
                try {
                    areas_.Use(PathOf("T.DBF"), "", shared, readOnly);
                    // Reaching here means the open succeeded; closing keeps the next mode from
                    // finding the table still in use.
                    ADD_FAILURE() << f.what << mode << ": opened";
                    areas_.CloseAll();
                } catch (const TableError& e) {
                    EXPECT_EQ(e.Code(), f.error) << f.what << mode << ": " << e.what();
                }
                // Checked even after the expected error, since a refused open must not have
                // written anything.
                EXPECT_EQ(ReadBytes("T.DBF"), f.table) << f.what << mode;
                if (!f.bag.empty()) {
                    EXPECT_EQ(ReadBytes("T.CDX"), f.bag) << f.what << mode;
                }
            }
        }
    }
}

// The counterpart of the damaged key logs: keys written for one record, then a key log that
// adds the second and takes and adds the first again, opens as the orders the log leaves.
TEST_F(DamagedFilesTest, BagWithAKeyLogOpensWithItsChangesReplayed) {
    // Two records, Ani as 1 and Budi as 2, each 11 bytes with the deletion byte.
    WriteBytes("T.DBF", TableBytes({{"NAME", 'C', 10, 0}}, {" Ani       ", " Budi      "}));
    // Two log entries, replayed in order: the first adds Budi as 2, the second takes Ani from
    // record 1 and gives record 1 the key Zaki.
    const std::string log =
        KeyLogBytes(2, {{{1, "Budi      ", 2}}}) + KeyLogBytes(2, {{{0, "Ani       ", 1}, {1, "Zaki      ", 1}}});
    // The keys were written for one record, so only the log brings record 2 in: {Ani 1} becomes
    // {Ani 1, Budi 2}, then {Budi 2, Zaki 1}.
    WriteBytes("T.CDX", BagBytes({{{"NAME", "NAME", "", false}, {{"Ani       ", 1}}}}, 1) + log);
    WorkArea& t = areas_.Use(PathOf("T.DBF"), "", false, true);
    ASSERT_TRUE(t.SetOrder("NAME"));
    EXPECT_EQ(t.KeyCount(), 2u);
    t.GoTop();
    EXPECT_EQ(t.RecNo(), 2u) << "Budi before the key Zaki the log gave record 1";
    EXPECT_TRUE(t.Seek(std::string("Zaki"), false, false));
    EXPECT_EQ(t.RecNo(), 1u);
}

// A bag in step whose key for record 4 is not the record's: the walk that meets
// the record stops with a corrupt index, never going round the records before it.
TEST_F(DamagedFilesTest, AWalkOverAnOrderThatDisagreesWithItsTableStopsWithACorruptIndex) {
    // Record 4 holds Abi, while the bag below keys it as Dewi.
    WriteBytes("T.DBF", TableBytes({{"NAME", 'C', 10, 0}},
                                   {" Ani       ", " Budi      ", " Citra     ", " Abi       ", " Eka       "}));
    // The bag is in step and its keys are sorted, so the mismatch shows only when the walk reads
    // record 4 itself.
    WriteBytes(
        "T.CDX",
        BagBytes({{{"NAME", "NAME", "", false},
                   {{"Ani       ", 1}, {"Budi      ", 2}, {"Citra     ", 3}, {"Dewi      ", 4}, {"Eka       ", 5}}}},
                 5));
    const struct {
        const char* what;
        bool fromTop;
        int step;
    } walks[] = {{"forward from the top", true, 1}, {"backward from the bottom", false, -1}};
    // Forward passes records 1 to 3 before meeting 4; backward meets 5, then 4. Either way the
    // error must leave the area on record 4. The 20-step cap ends a walk that would loop instead
    // of failing.
    for (const auto& w : walks) {
        WorkArea& t = areas_.Use(PathOf("T.DBF"), "", false, true);
        ASSERT_TRUE(t.SetOrder("NAME"));
        try {
            int steps = 0;
            for (w.fromTop ? t.GoTop() : t.GoBottom(); !t.Eof() && !t.Bof() && steps < 20; ++steps) t.Skip(w.step);
            ADD_FAILURE() << w.what << ": the walk took " << steps << " steps without an error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::CorruptIndex) << w.what << ": " << e.what();
            EXPECT_EQ(t.RecNo(), 4u) << w.what;
        }
        // Closed so the next walk opens the table anew from its files.
        areas_.CloseAll();
    }
}

// The error reports name the Windows error of the failed file call, whatever the C library calls it.
TEST_F(DamagedFilesTest, FailedFileCallsCarryTheWindowsErrorCode) {
    // A directory named like a table, so the open reaches a file call that fails on a folder.
    std::filesystem::create_directories(PathOf("FOLDER.DBF"));
    const struct {
        const char* what;
        std::function<void()> call;
        TableErrorCode error;
        // The expected codes are 2 and 5, the Windows codes for a file not found and for access
        // denied; the missing folder expects 2 as well.
        int osError;
    } cases[] = {
        {"a missing table", [&] { areas_.Use(PathOf("MISSING.DBF"), "", false, false); }, TableErrorCode::OpenFailed,
         2},
        {"a folder", [&] { areas_.Use(PathOf("FOLDER.DBF"), "", false, false); }, TableErrorCode::OpenFailed, 5},
        {"a table in a missing folder",
         [&] {
             areas_.Create(PathOf("NO/T.DBF"), {{"ID", 'N', 5, 0}});
         },
         TableErrorCode::CreateFailed, 2},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), c.error) << c.what;
            EXPECT_EQ(e.OsError(), c.osError) << c.what;
        }
    }
}

// The same two layouts the damaged files store wrapped are here refused at creation with DataType,
// and no file is left behind.
TEST_F(DamagedFilesTest, CreationRefusesLengthsThatWouldWrap) {
    struct Case {
        const char* what;
        std::vector<FieldDef> fields;
    };
    const Case cases[] = {
        {"33 texts of 2000 (record of 66001 bytes)", std::vector<FieldDef>(33, FieldDef{"T", 'C', 2000, 0})},
        {"2047 fields (header of 65537 bytes)", std::vector<FieldDef>(2047, FieldDef{"L", 'L', 1, 0})},
    };
    for (const Case& c : cases) {
        try {
            areas_.Create(PathOf("WIDE.DBF"), c.fields);
            ADD_FAILURE() << c.what << " accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::DataType) << c.what;
        }
        EXPECT_FALSE(std::filesystem::exists(PathOf("WIDE.DBF"))) << c.what;
    }
}

TEST_F(DamagedFilesTest, TheLongestRecordAndTheMostFieldsStillWork) {
    std::vector<FieldDef> widest(32, FieldDef{"T", 'C', 2000, 0});
    widest.push_back({"LAST", 'C', 1534, 0});  // 1 + 32 * 2000 + 1534 = 65535
    WorkArea& t = CreateAndOpen("WIDEST", widest);
    EXPECT_EQ(t.RecordSize(), 65535);
    ASSERT_TRUE(t.Append(false));
    // Field 2 is the second of the 2000-byte texts and field 33 is LAST, so both far ends of the
    // record are written.
    t.Put(2, std::string(2000, 'b'));
    t.Put(33, std::string(1534, 'z'));
    // The order's key reads LAST, the field at the very end of the 65535-byte record.
    ASSERT_TRUE(t.CreateOrder(PathOf("WIDEST.CDX"), {"LAST", "LEFT(LAST, 8)", "", false}));
    areas_.CloseAll();
    // Reopened read-only after closing, so the values come back from the file.
    WorkArea& back = areas_.Use(PathOf("WIDEST.DBF"), "", false, true);
    EXPECT_EQ(std::get<std::string>(back.Get(2)), std::string(2000, 'b'));
    EXPECT_EQ(std::get<std::string>(back.Get(33)), std::string(1534, 'z'));
    areas_.CloseAll();

    // 2046 fields give a header of 32 + 32 * 2046 + 1 = 65505 bytes, the most that fits; one more
    // field wraps, as the test above shows.
    areas_.Create(PathOf("MANY.DBF"), std::vector<FieldDef>(2046, FieldDef{"L", 'L', 1, 0}));
    EXPECT_EQ(areas_.Use(PathOf("MANY.DBF"), "", false, false).HeaderSize(), 65505);
}

TEST_F(DamagedFilesTest, FieldNamesWrittenInLowerCaseAreFoundInAnyCase) {
    // Each record is the deletion byte, name padded to 6, then Saldo right-aligned in 8 with 2
    // decimals.
    WriteBytes("LOWER.DBF", TableBytes({{"name", 'C', 6, 0}, {"Saldo", 'N', 8, 2}},
                                       {std::string(" ani   ") + "   12.50", std::string(" budi  ") + "    3.00"}));
    WorkArea& t = areas_.Use(PathOf("LOWER.DBF"), "", false, false);
    EXPECT_EQ(t.FieldPos("NAME"), 1);
    EXPECT_EQ(t.FieldPos("saldo"), 2);
    EXPECT_EQ(t.FieldPos("SALDO"), 2);
    // The condition keeps only Ani, whose Saldo of 12.50 is above 5; Budi's 3.00 is left out,
    // hence one key.
    ASSERT_TRUE(t.CreateOrder(PathOf("LOWER.CDX"), {"BYNAME", "UPPER(NAME)", "SALDO > 5", false}));
    EXPECT_TRUE(t.Seek(std::string("ANI"), false, false));
    EXPECT_EQ(t.RecNo(), 1u);
    EXPECT_EQ(t.KeyCount(), 1u) << "the condition read Saldo";
}

// Any text that is not a plain decimal number decodes as 0, including overflowing values and
// special words; plain numbers decode as written.
TEST(DamagedNumbers, ReadAsZeroAndPlainNumbersReadAsWritten) {
    const FieldDef field{"AMOUNT", 'N', 19, 2};
    struct Case {
        const char* stored;
        double value;
    };
    const Case cases[] = {
        {"1e308", 0},        {"inf", 0},       {"-inf", 0},
        {"nan", 0},          {"1.2.3", 0},     {"0x10", 0},
        {"1 2", 0},          {"-", 0},         {".", 0},
        {"***", 0},          {"12-", 0},       {"", 0},
        {"  -12.50", -12.5}, {"+7", 7},        {".5", 0.5},
        {"5.", 5},           {"-0.25", -0.25}, {"9999999999999999999", 9999999999999999999.0},
    };
    for (const Case& c : cases) {
        std::string bytes = c.stored;
        // Right-aligns the text in the field's 19 bytes, as stored numbers are; the min keeps the
        // pad at zero when the text fills the width, as the 19 nines do.
        bytes.insert(0, size_t(field.length) - std::min<size_t>(bytes.size(), size_t(field.length)), ' ');
        EXPECT_EQ(std::get<double>(DecodeField(field, bytes)), c.value) << "\"" << c.stored << "\"";
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
