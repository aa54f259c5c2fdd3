// The memo file meets a full disk: no file of this program grows past the
// limit with_file_size_limit.sh sets (natively and under Wine). A memo that
// does not fit is reported when it is put, and leaves the memo file as its
// last write left it; the record whose memo it was is not written without it:
// its commit, or its close, reports it, and no other program sees the record
// blank or half filled.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

constexpr uint64_t kMemoBytes = 16 * 64;  // a memo of 1000 characters with its lead of 8 bytes fills 16 blocks of 64

std::string Text(uint32_t recno) { return std::string(1000, char('A' + recno % 26)); }

class MemoDiskFull : public TableTest {
public:
    std::string Table() const { return PathOf("NOTES.DBF"); }

    // NOTES.DBF (ID, NOTE a memo) with records committed until the memo file
    // has no room under the limit for one memo more; answers their count.
    uint32_t Fill(bool shared) {
        areas_.CloseAll();
        const char* limit = std::getenv("BRI_FILE_SIZE_LIMIT");
        EXPECT_NE(limit, nullptr) << "run under with_file_size_limit.sh";
        areas_.Create(Table(), {{"ID", 'N', 8, 0}, {"NOTE", 'M', 10, 0}});
        WorkArea& t = areas_.Use(Table(), "", shared, false);
        while (limit && std::filesystem::file_size(PathOf("NOTES.FPT")) + kMemoBytes <= std::stoull(limit)) {
            EXPECT_TRUE(t.Append(true));
            t.Put(1, double(t.RecNo()));
            t.Put(2, Text(t.RecNo()));
            t.Commit();
        }
        return t.LastRec();
    }

    // Opens the table afresh in another set of work areas, as another program: `count` records, each whole.
    void ExpectCommitted(uint32_t count, const std::string& what) {
        WorkAreas other;
        try {
            WorkArea& t = other.Use(Table(), "", true, true);
            EXPECT_EQ(t.LastRec(), count) << what;
            for (t.GoTop(); !t.Eof(); t.Skip(1)) {
                ASSERT_EQ(std::get<double>(t.Get(1)), double(t.RecNo())) << what;
                ASSERT_EQ(std::get<std::string>(t.Get(2)), Text(t.RecNo())) << what << ": record " << t.RecNo();
            }
        } catch (const TableError& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
    }
};

TEST_F(MemoDiskFull, AMemoThatDoesNotFitIsReportedAndLeavesTheMemoFileAsItWas) {
    for (const bool shared : {false, true}) {
        const std::string what = shared ? "shared" : "exclusive";
        const uint32_t committed = Fill(shared);
        const std::string memos = ReadBytes("NOTES.FPT");
        WorkArea& t = *areas_.CurrentArea();
        t.GoTo(1);
        ASSERT_TRUE(t.LockRecord(1));
        try {
            t.Put(2, std::string(2000, 'x'));
            ADD_FAILURE() << what << ": a memo that does not fit was reported written";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::WriteFailed) << what;
        }
        EXPECT_TRUE(ReadBytes("NOTES.FPT") == memos) << what << ": the memo file as its last write left it";
        EXPECT_THROW(t.Commit(), TableError) << what << ": the record's change without its memo";
        EXPECT_NO_THROW(areas_.CloseAll()) << what;
        ExpectCommitted(committed, what);
    }
}

TEST_F(MemoDiskFull, ARecordWhoseMemoCouldNotBeWrittenIsNotWritten) {
    struct Case {
        const char* what;
        bool append;   // an appended record, else record 1
        bool idFirst;  // the ID is put before the memo
        bool commit;   // committed, else closed
    };
    const Case cases[] = {
        {"an appended record, the memo first, committed", true, false, true},
        {"an appended record, the memo after the ID, committed", true, true, true},
        {"an appended record, the memo after the ID, closed", true, true, false},
        {"record 1, the memo after the ID, committed", false, true, true},
        {"record 1, the memo after the ID, closed", false, true, false},
    };
    for (const bool shared : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(shared ? "shared, " : "exclusive, ") + c.what;
            const uint32_t committed = Fill(shared);
            WorkArea& t = *areas_.CurrentArea();
            if (c.append) {
                ASSERT_TRUE(t.Append(false)) << what;
            } else {
                t.GoTo(1);
                ASSERT_TRUE(t.LockRecord(1)) << what;
            }
            if (c.idFirst) t.Put(1, 999.0);
            EXPECT_THROW(t.Put(2, std::string(2000, 'x')), TableError) << what;
            if (shared) ExpectCommitted(committed, what + ", while the record waits");
            EXPECT_THROW(c.commit ? t.Commit() : areas_.CloseAll(), TableError) << what;
            EXPECT_NO_THROW(areas_.CloseAll()) << what;
            ExpectCommitted(committed, what);
        }
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
