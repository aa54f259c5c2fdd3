// Appending, guarded navigation, seeks and order queries through the table functions.
#include "core/system/clipboard.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_create_order.h"
#include "table_functions/vo_goto_list_view.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"
#include "table_functions/vo_seek.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/value_text.h"
#include "table_functions_fixture.h"

namespace brinsolate::testing {
namespace {

class VoRecords : public TableFunctionsTest {
protected:
    // MEMBER: five rows, orders ID and NAMA; the table stays current.
    void OpenMembers(bool withStamps = false) {
        // DBF_VLD and IMP_OWNID are added, through the comma operator, only when stamps are asked
        // for.
        Array structure{Field("ID", "N", 6, 0), Field("NAMA", "C", 10, 0), Field("TGL_HAPUS", "D", 8, 0)};
        if (withStamps) structure.Add(Field("DBF_VLD", "C", 4, 0)), structure.Add(Field("IMP_OWNID", "N", 5, 0));
        ASSERT_TRUE(VOCREATE(nullptr, Path("MEMBER.DBF"), structure));
        ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
        const struct {
            int id;
            const char* name;
        } rows[] = {{30, "CITRA"}, {10, "ANI"}, {20, "BUDI"}, {40, "ANDI"}, {20, "BAYU"}};
        for (const auto& r : rows) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            CurrentTable()->Put(1, double(r.id));
            CurrentTable()->Put(2, std::string(r.name));
        }
        ASSERT_TRUE(
            VOCREATEORDER(nullptr, nullptr, nullptr, nullptr, "MEMBER", "ID", "ID", Path("MEMBER.CDX"), "", false));
        ASSERT_TRUE(
            VOCREATEORDER(nullptr, nullptr, nullptr, nullptr, "MEMBER", "NAMA", "NAMA", Path("MEMBER.CDX"), "", false));
    }
    static uint32_t Recno() { return CurrentTable()->RecNo(); }
};

// When the table has the stamp fields, VOAPPEND fills them itself: DBF_VLD is "MTST" and IMP_OWNID
// is 0. Record 3 is checked here.
TEST_F(VoRecords, AppendStampsValidationAndOwner) {
    OpenMembers(true);
    CurrentTable()->GoTo(3);
    EXPECT_EQ(std::get<std::string>(CurrentTable()->Get(4)), "MTST");
    EXPECT_EQ(std::get<double>(CurrentTable()->Get(5)), 0);
    EXPECT_EQ(CurrentTable()->LastRec(), 5u);
}

// A 19-digit field holds whole numbers beyond 64-bit integers; they read as themselves.
TEST_F(VoRecords, WholeNumbersBeyondSixtyFourBitsReadAsThemselves) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("BIG.DBF"), Array{Field("N", "N", 19, 0)}));
    ASSERT_TRUE(VOOPEN("BIG.DBF", "BIG", Array(), dir_, false));
    const struct {
        double stored;
        const char* shown;
    } cases[] = {{9.3e18, "9300000000000000000"}, {-9.3e17, "-930000000000000000"}, {42, "42"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        CurrentTable()->Put(1, c.stored);
        EXPECT_EQ(ValueText(FieldValueOf(*CurrentTable(), 1)), c.shown);
    }
}

TEST_F(VoRecords, AppendThatKeepsFailingGivesUpAfterItsTries) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("KAS.DBF"), Array{Field("ID", "N", 5, 0)}));
    ASSERT_TRUE(VOOPEN("KAS.DBF", "A", Array(), dir_, true));
    ASSERT_TRUE(VOOPEN("KAS.DBF", "B", Array(), dir_, true));
    // B's file lock on the shared table makes every append from A fail. The rest of the test is
    // done from A.
    ASSERT_TRUE(CurrentTable()->LockFile());
    TableAreas().Select("A");

    // With the third argument false, one box without a try count appears. With true, VOAPPEND
    // tries kAppendTries times, shows one box per try numbered from 1, and leaves NetErr set.
    EXPECT_FALSE(VOAPPEND(nullptr, false, false));
    EXPECT_EQ(Box(0), "System failed adding new record to file A.DBF !");
    seam_.messageBoxes.clear();
    EXPECT_FALSE(VOAPPEND(nullptr, false, true));
    ASSERT_EQ(Boxes(), size_t(kAppendTries));
    for (int i = 0; i < kAppendTries; ++i)
        EXPECT_EQ(Box(size_t(i)),
                  "System failed adding new record to file A.DBF !\r\nTries: " + std::to_string(i + 1) + " times");
    EXPECT_TRUE(TableAreas().NetErr());

    LANGUAGESET(1);
    seam_.messageBoxes.clear();
    // B lets go of its lock while the operator reads the first box.
    seam_.messageBoxScript.push_back([](const MessageBoxRequest&) {
        TableAreas().Find("B")->UnlockAll();
        return 1;
    });
    EXPECT_TRUE(VOAPPEND(nullptr, false, true)) << "the second try succeeds";
    EXPECT_EQ(Box(0), "Sistem gagal menambah record baru pada file A.DBF !\r\nTries: 1 times");
    EXPECT_EQ(Boxes(), 1u);
    // The appended record stays locked in A afterwards.
    EXPECT_EQ(CurrentTable()->LockList(), (std::vector<uint32_t>{1}));
}

// Another program's append between the tries: the new record is not the one the caller counted on.
TEST_F(VoRecords, AppendThatLandsElsewhereIsABoxAndFalse) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("KAS.DBF"), Array{Field("ID", "N", 5, 0)}));
    ASSERT_TRUE(VOOPEN("KAS.DBF", "A", Array(), dir_, true));
    ASSERT_TRUE(VOOPEN("KAS.DBF", "B", Array(), dir_, true));
    ASSERT_TRUE(CurrentTable()->LockFile());
    TableAreas().Select("A");
    // During the first box, B appends record 1 and unlocks. A's retry then lands on record 2, so a
    // second box reports the mismatch and VOAPPEND returns false, even though both records exist.
    seam_.messageBoxScript.push_back([](const MessageBoxRequest&) {
        tables::WorkArea& b = *TableAreas().Find("B");
        b.Append(true);
        b.UnlockAll();
        return 1;
    });
    EXPECT_FALSE(VOAPPEND(nullptr, false, true));
    ASSERT_EQ(Boxes(), 2u);
    EXPECT_EQ(Box(1),
              "System failed adding new record to file A.DBF !\r\nThe new record #2 is not the next one or "
              "not blank");
    EXPECT_EQ(CurrentTable()->LastRec(), 2u);
}

// VOGOTO(99) goes past LastRec 5 and shows kGotoTries boxes. Each box starts with the function and
// alias line, and the call stack follows it.
TEST_F(VoRecords, GotoChecksTheRecordAndGivesUpAfterItsTries) {
    OpenMembers();
    EXPECT_TRUE(VOGOTO(2, false));
    EXPECT_TRUE(VOGOTO(2, true)) << "already there";
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_FALSE(VOGOTO(99, true));
    ASSERT_EQ(Boxes(), size_t(kGotoTries));
    EXPECT_EQ(Box(0).rfind("Function VODBGoto(99) failed, alias : MEMBER\r\n", 0), 0u) << Box(0);
    EXPECT_NE(Box(0).find("   VOGOTO\r\n"), std::string::npos) << "the call stack follows: " << Box(0);

    // Setting TGL_HAPUS on record 4 marks it deleted for VOGOTONODELETE. The refusal leaves the
    // pointer on record 4.
    CurrentTable()->GoTo(4);
    CurrentTable()->Put(3, tables::DbfDate::FromYmd(2024, 1, 2));
    seam_.messageBoxes.clear();
    EXPECT_FALSE(VOGOTONODELETE(nullptr, 4, false));
    EXPECT_EQ(Box(0), "[VOGotoNoDelete] Record already deleted (4) !");
    EXPECT_EQ(Recno(), 4u);
    EXPECT_TRUE(VOGOTONODELETE(nullptr, 3, false));
}

// A list row names its record in a column: a number, or the text a plain list view shows.
TEST_F(VoRecords, GotoListRowTakesTheRecordNumberTheRowHolds) {
    OpenMembers();
    CurrentTable()->GoTo(4);
    CurrentTable()->Put(3, tables::DbfDate::FromYmd(2024, 1, 2));
    const struct {
        const char* name;
        Value recno;
        Symbol column;
        bool moved;
        const char* box;  // the start of the box, "" for none
        uint32_t recordAfter;
    } cases[] = {
        {"a number", Value(3), "RECNO"_sym, true, "", 3},
        {"a text", Value("2"), "RECNO"_sym, true, "", 2},
        {"another column", Value(5), "NOMOR"_sym, true, "", 5},
        {"no number", Value(), "RECNO"_sym, false, "[VOGotoLVEx] Failed getting record number - ListView !\r\n", 0},
        {"zero", Value(0), "RECNO"_sym, false, "[VOGotoLVEx] Failed getting record number - ListView !\r\n", 0},
        {"below zero", Value(-1), "RECNO"_sym, false, "[VOGotoLVEx] Failed getting record number - ListView !\r\n", 0},
        {"marked deleted", Value(4), "RECNO"_sym, false, "[VOGotoNoDelete] Record already deleted (4) !", 4},
    };
    // Before each case the pointer goes back to record 1, so the record afterwards proves where
    // the move went. The column RECNO goes through VOGOTOLV, and any other column goes through
    // VOGOTOLVEX with that column's name. A text "2" is read as a number. A missing value, 0 or a
    // negative value gives a box and false. The deleted record 4 gives the VOGOTONODELETE box.
    for (const auto& c : cases) {
        seam_.messageBoxes.clear();
        CurrentTable()->GoTo(1);
        LISTVIEWITEM row;
        row.SETVALUE(c.recno, c.column);
        const bool moved =
            c.column == "RECNO"_sym ? VOGOTOLV(nullptr, &row, false) : VOGOTOLVEX(nullptr, &row, c.column, false);
        EXPECT_EQ(moved, c.moved) << c.name;
        if (*c.box) {
            EXPECT_EQ(Box(0).rfind(c.box, 0), 0u) << c.name << ": " << Box(0);
        } else {
            EXPECT_EQ(Boxes(), 0u) << c.name;
        }
        if (c.recordAfter) {
            EXPECT_EQ(Recno(), c.recordAfter) << c.name;
        }
    }
    seam_.messageBoxes.clear();
    // A null row shows one box and returns false.
    EXPECT_FALSE(VOGOTOLV(nullptr, nullptr, false)) << "no row";
    EXPECT_EQ(Boxes(), 1u);
}

// Under the NAMA order the top is ANDI, record 4. Skipping 2 passes ANI to reach BAYU, record 5.
// The bottom is CITRA, record 1, and one more skip lands at Eof.
TEST_F(VoRecords, TopBottomAndSkipFollowTheOrder) {
    OpenMembers();
    ASSERT_TRUE(VOSETORDER(Value("NAMA")));
    EXPECT_TRUE(VOGOTOP());
    EXPECT_EQ(Recno(), 4u);  // ANDI
    EXPECT_TRUE(VOSKIP(2));
    EXPECT_EQ(Recno(), 5u);  // BAYU
    EXPECT_TRUE(VOGOBOTTOM());
    EXPECT_EQ(Recno(), 1u);  // CITRA
    EXPECT_TRUE(VOSKIP(1));
    EXPECT_TRUE(CurrentTable()->Eof());
}

// Only the top's failure box puts its call stack on the clipboard; the others leave the operator's text there.
TEST_F(VoRecords, FailedMovesBoxTheirCallStackAndOnlyTheTopTakesTheClipboard) {
    const struct {
        bool (*move)();
        const char* text;
        bool takesClipboard;
    } cases[] = {{VOGOTOP, "Function VODBGoTop() failed, alias : \r\n", true},
                 {VOGOBOTTOM, "Function VODBGoBottom() failed, alias : \r\n", false},
                 {[] { return VOSKIP(1); }, "Function VODBSkip() failed, alias : \r\n", false}};
    // Work area 9 holds no table, so each move fails. Its box names the function with an empty
    // alias and then gives the programmer information. The clipboard is filled again before every
    // move, so each case shows whether that move replaced it.
    TableAreas().Select(9);  // an empty work area
    for (const auto& c : cases) {
        seam_.messageBoxes.clear();
        ASSERT_TRUE(VOCLIPBOARDCOPY("the operator's text"));
        EXPECT_FALSE(c.move());
        EXPECT_EQ(Box(0).rfind(c.text, 0), 0u) << Box(0);
        EXPECT_NE(Box(0).find("PROGRAMMER INFORMATION"), std::string::npos) << "the call stack follows: " << Box(0);
        EXPECT_EQ(VOCLIPBOARDGET() == "1the operator's text", !c.takesClipboard) << c.text;
    }
}

TEST_F(VoRecords, SeekAnswersFoundAndTreatsAShortTextAsAMiss) {
    OpenMembers();
    struct Case {
        const char* order;
        Value key;
        bool soft, last, found;
        uint32_t recno;
    };
    // In the ID order, the first 20 is record 3 and the last is record 5. A miss on 25 leaves the
    // pointer at 6, which is LastRec plus one. A soft seek on 25 stops at the next key, 30, in
    // record 1, but still answers false. An empty text or a missing value also ends at 6.
    const Case cases[] = {
        {"ID", Value(20), false, false, true, 3},
        {"ID", Value(20), false, true, true, 5},
        {"ID", Value(25), false, false, false, 6},
        {"ID", Value(25), true, false, false, 1},
        {"NAMA", Value("AN"), true, false, true, 4},           // soft: the first name it begins
        {"NAMA", Value("AN"), false, false, false, 6},         // not soft: a shorter text is a miss, not damage
        {"NAMA", Value("BUDI      "), false, false, true, 3},  // the whole key
        {"NAMA", Value(""), false, false, false, 6},           // an empty text: past the end
        {"NAMA", Value(), true, false, false, 6},              // nothing to seek
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(VOSETORDER(Value(c.order)));
        VOGOTOP();
        const std::string what = std::string(c.order) + " " + ValueText(c.key);
        EXPECT_EQ(VOSEEKEX(c.key, c.soft, false, c.last), c.found) << what;
        EXPECT_EQ(Recno(), c.recno) << what;
        // Found() on the table always agrees with what VOSEEKEX returned.
        EXPECT_EQ(CurrentTable()->Found(), c.found) << what;
    }
    EXPECT_EQ(Boxes(), 0u);
    VOSETORDER(Value("ID"));
    VOGOTO(2, false);
    // The seek answers found for 40, but its third argument puts the pointer back on record 2,
    // where it started.
    EXPECT_TRUE(VOSEEK(Value(40), false, true));
    EXPECT_EQ(Recno(), 2u) << "back on the start record";
}

// The index sends the seek for BUDI to record 3, but that record now holds BXXX. VOSEEKEX compares
// the key it sought with the one in the record it found, and on a mismatch it shows the
// corrupt-index box and ends the program.
TEST_F(VoRecords, SeekThatFindsADifferentKeyIsACorruptIndex) {
    OpenMembers();
    TableAreas().CloseAll();
    // Change a name in the table file behind the index's back.
    std::fstream f(Path("MEMBER.DBF"), std::ios::in | std::ios::out | std::ios::binary);
    // The offset is a 32-byte header, three 32-byte field descriptors and one terminator byte:
    // 129. Records are 25 bytes each (1 deletion flag + 6 + 10 + 8), so two records add 50. Then 1
    // + 6 skips the flag and ID, landing on record 3's NAMA.
    f.seekp(32 * 4 + 1 + 2 * 25 + 1 + 6);  // record 3, field NAMA
    f << "BXXX";
    f.close();
    ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
    ASSERT_TRUE(VOSETORDER(Value("ID")));
    ASSERT_TRUE(VOSETORDER(Value("NAMA")));
    EXPECT_THROW(VOSEEKEX(Value("BUDI      "), false, false, false), ProgramEnded);
    EXPECT_EQ(Box(0).rfind("Index File Corrupt !!! \r\nFile Name : " + Path("MEMBER.CDX") +
                               "\r\nSeek Value  : BUDI Len: 10\r\nSeek Found  : #3\r\nOrder Name  : NAMA\r\n"
                               "Order Value : BXXX Len: 10\r\n\r\nSOLUTION : Run Create Indexes...",
                           0),
              0u)
        << Box(0);
}

TEST_F(VoRecords, OrderQueries) {
    OpenMembers();
    // The BIG tag indexes NAMA with the condition "ID > 15". It keeps IDs 30, 20, 40 and 20, which
    // is 4 keys.
    ASSERT_TRUE(VOCREATEORDER(nullptr, nullptr, nullptr, nullptr, "MEMBER", "NAMA", "BIG", Path("MEMBER.CDX"),
                              "ID > 15", false));
    ASSERT_TRUE(VOSETORDER(Value("NAMA")));
    VOGOTO(2, false);
    // Counting keys in a tag by name leaves the controlling order and the record pointer
    // unchanged.
    EXPECT_EQ(VOORDERKEYCOUNT("BIG"), 4u);
    EXPECT_EQ(VOORDERNAME(), "NAMA");
    EXPECT_EQ(Recno(), 2u);
    VOSETORDER(Value(0));
    EXPECT_EQ(VOORDERKEYCOUNT("ID"), 5u);
    EXPECT_EQ(VOORDERNAME(), "") << "the natural order comes back";
    EXPECT_TRUE(systemErrors_.empty());

    // Field names are matched without case. An unknown name shows a box naming the alias and the
    // field, then ends the program.
    EXPECT_EQ(VOFIELDLEN("nama"), 10);
    EXPECT_THROW(VOFIELDLEN("NONE"), ProgramEnded);
    EXPECT_EQ(Box(0).rfind("[Alias : MEMBER] -> FieldName \"NONE\" not found <VOFieldLen> !", 0), 0u) << Box(0);
}

}  // namespace
}  // namespace brinsolate::testing
