// The table's own file meets a full disk while a commit writes its records
// (file_size_limit.h stands for the full disk). The commit fails and its
// count is not written ahead of the records: the file is left as the last
// commit wrote it, and opens so when it is closed while the disk is still
// full; once there is room again the next commit writes every record whole,
// and the table's order agrees with it.
#include <filesystem>

#include "file_size_limit.h"
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

constexpr uint32_t kCommitted = 5;
const std::string kNote(200, 'x');

class TableDiskFull : public TableTest {
protected:
    std::string Table() const { return PathOf("MEMBER.DBF"); }

    // MEMBER.DBF, exclusive, with its own bag ordered by NAMA and kCommitted records committed.
    WorkArea& Members() {
        std::filesystem::remove(Table());
        std::filesystem::remove(PathOf("MEMBER.CDX"));
        WorkArea& t = CreateAndOpen("MEMBER", {{"ID", 'N', 8, 0}, {"NAMA", 'C', 30, 0}, {"NOTE", 'C', 200, 0}});
        EXPECT_TRUE(t.CreateOrder(PathOf("MEMBER.CDX"), {"NAMA", "NAMA", "", false}));
        Append(t, kCommitted);
        t.Commit();
        return t;
    }
    // Appends `count` members after the last: ID the record number, NAMA named after it in
    // reverse, so that the order is not the record order.
    static void Append(WorkArea& t, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            ASSERT_TRUE(t.Append(false));
            t.Put(1, double(t.RecNo()));
            t.Put(2, Name(t.RecNo()));
            t.Put(3, kNote);
        }
    }
    static std::string Name(uint32_t recno) { return "Member " + std::to_string(1000 - recno); }

    // Opens the table afresh and checks that it holds `count` whole records and that its
    // order walks them all by name; a walk of an order out of step could go round, so it
    // stops past the count.
    void ExpectWhole(uint32_t count) {
        WorkAreas other;
        try {
            WorkArea& t = other.Use(Table(), "", false, true);
            ASSERT_EQ(t.LastRec(), count);
            for (t.GoTop(); !t.Eof(); t.Skip(1)) {
                ASSERT_EQ(std::get<double>(t.Get(1)), double(t.RecNo()));
                ASSERT_EQ(std::get<std::string>(t.Get(2)), Name(t.RecNo()) + std::string(30 - 10, ' '));
                ASSERT_EQ(std::get<std::string>(t.Get(3)), kNote) << "record " << t.RecNo();
            }
            ASSERT_TRUE(t.SetOrder("NAMA"));
            uint32_t walked = 0;
            for (t.GoTop(); !t.Eof() && walked <= count; t.Skip(1), ++walked)
                ASSERT_EQ(t.RecNo(), count - walked) << "names sort in reverse record order";
            EXPECT_EQ(walked, count);
        } catch (const TableError& e) {
            ADD_FAILURE() << "the table does not open whole: " << e.what();
        }
    }
};

TEST_F(TableDiskFull, AFailedCommitLeavesTheTableAsItsLastCommitAndTheNextWritesItWhole) {
    struct Case {
        const char* what;
        uint32_t appended;  // records the failing commit writes
        bool room;          // the disk has room again before the table is committed and closed
    };
    const Case cases[] = {
        {"one record, closed while the disk is full", 1, false},
        {"one record, committed again once there is room", 1, true},
        {"more records than a stream's buffer holds, closed while the disk is full", 40, false},
        {"more records than a stream's buffer holds, committed again once there is room", 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkArea& t = Members();
        const std::string committed = ReadBytes("MEMBER.DBF");
        {
            // Half a record more than the table holds: the first new record is cut.
            FileSizeLimit full(std::filesystem::file_size(Table()) + t.RecordSize() / 2);
            Append(t, c.appended);
            try {
                t.Commit();
                ADD_FAILURE() << "the cut write was not reported";
            } catch (const TableError& e) {
                EXPECT_EQ(e.Code(), TableErrorCode::WriteFailed);
                EXPECT_EQ(e.Path(), Table());
            }
            if (!c.room) {
                EXPECT_THROW(areas_.CloseAll(), TableError) << "the close cannot write the records either";
                EXPECT_EQ(ReadBytes("MEMBER.DBF"), committed) << "the file as the last commit left it";
            }
        }
        if (c.room) {
            EXPECT_NO_THROW(t.Commit());
            areas_.CloseAll();
        }
        ExpectWhole(c.room ? kCommitted + c.appended : kCommitted);
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
