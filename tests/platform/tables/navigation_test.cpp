// Moving through a table: top, bottom, skip, go to, BOF, EOF and the phantom record.
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

class Navigation : public TableTest {
protected:
    // Builds table NUMS with a 7-digit numeric ID and an 8-character NAMA, appends count records
    // whose ID is ten times their record number, leaves NAMA unset, and commits.
    WorkArea& Numbers(int count) {
        WorkArea& t = CreateAndOpen("NUMS", {{"ID", 'N', 7, 0}, {"NAMA", 'C', 8, 0}});
        for (int i = 1; i <= count; ++i) {
            t.Append(false);
            t.Put(1, double(i * 10));
        }
        t.Commit();
        return t;
    }
    static double Id(WorkArea& t) { return std::get<double>(t.Get(1)); }
};

TEST_F(Navigation, EmptyTableIsBothEnds) {
    WorkArea& t = Numbers(0);
    // The unary plus turns each captureless lambda into a plain function pointer, so the
    // initializer list has a single element type.
    for (auto move : {+[](WorkArea& a) { a.GoTop(); }, +[](WorkArea& a) { a.GoBottom(); },
                      +[](WorkArea& a) { a.Skip(1); }, +[](WorkArea& a) { a.Skip(-1); }}) {
        move(t);
        EXPECT_TRUE(t.Eof());
        EXPECT_EQ(t.RecNo(), 1u) << "the phantom record is LastRec()+1";
    }
    EXPECT_TRUE(t.Bof());
    // An unset character field reads back as spaces padded to its width of 8.
    EXPECT_EQ(std::get<std::string>(t.Get(2)), "        ");
}

TEST_F(Navigation, SkipsAndStopsAtBothEnds) {
    WorkArea& t = Numbers(3);
    t.GoTop();
    EXPECT_EQ(t.RecNo(), 1u);
    EXPECT_FALSE(t.Bof());
    t.Skip(-1);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1u) << "BOF stays on the first record";
    // From record 1, skipping 2 lands on record 3, whose ID is 3 × 10 = 30.
    t.Skip(2);
    EXPECT_EQ(Id(t), 30);
    EXPECT_FALSE(t.Bof());
    t.Skip(1);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), 4u);
    EXPECT_EQ(Id(t), 0) << "the phantom record is blank";
    t.Skip(-1);
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecNo(), 3u) << "back from the phantom record to the last one";
    t.GoBottom();
    EXPECT_EQ(t.RecNo(), 3u);
    // Skipping 10 back from record 3 stops at record 1 with BOF set.
    t.Skip(-10);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1u);
}

TEST_F(Navigation, GoToOutsideTheTableIsThePhantomRecord) {
    WorkArea& t = Numbers(3);
    t.GoTo(2);
    EXPECT_EQ(Id(t), 20);
    // Record 0 and any number above LastRec() all land on record 4, the phantom record.
    for (uint32_t outside : {0u, 4u, 99u}) {
        t.GoTo(outside);
        EXPECT_TRUE(t.Eof()) << outside;
        EXPECT_EQ(t.RecNo(), 4u) << outside;
    }
    EXPECT_THROW(t.Put(1, 1.0), TableError) << "the phantom record cannot be written";
}

TEST_F(Navigation, ChangedRecordIsWrittenWhenLeavingItAndOthersSeeIt) {
    WorkArea& t = Numbers(2);
    t.GoTo(1);
    t.Put(2, std::string("CHANGED"));
    t.GoTo(2);
    // Leaving record 1 writes the change, and coming back reads it again, padded to "CHANGED ".
    t.GoTo(1);
    EXPECT_EQ(std::get<std::string>(t.Get(2)), "CHANGED ");
    areas_.Close(t.Number());
    WorkArea& again = areas_.Use(PathOf("NUMS.DBF"), "", false, true);
    EXPECT_EQ(std::get<std::string>(again.Get(2)), "CHANGED ");
    EXPECT_EQ(again.LastRec(), 2u);
}

TEST_F(Navigation, ManyAppendsSurviveReopening) {
    WorkArea& t = Numbers(20000);  // more than one block of pending records
    t.GoTo(12345);
    EXPECT_EQ(Id(t), 123450);
    areas_.Close(t.Number());
    // The header is 32 bytes, plus 32 per field descriptor for the two fields and one terminator
    // byte. Each record is 1 flag byte + 7 + 8 = 16 bytes, and one more byte ends the file.
    EXPECT_EQ(ReadBytes("NUMS.DBF").size(), 32u * 3 + 1 + 20000u * 16 + 1);
    WorkArea& again = areas_.Use(PathOf("NUMS.DBF"), "", false, false);
    EXPECT_EQ(again.LastRec(), 20000u);
    again.GoBottom();
    EXPECT_EQ(Id(again), 200000);
}

}  // namespace
}  // namespace brinsolate::tables::testing
