// A shared table's commit that fails once its record is written, when the
// end mark after it does not fit on the full disk (file_size_limit.h) or the
// header's write meets an I/O error (refused_writes.h). Then the count is
// read again, by LastRec or at another program's commit, the record may be
// changed, and the commit is made again: it writes the record, or fails too.
// It never reports done a record the file does not hold, nor leaves a bag
// with a key past the table's count, or a key the record no longer has,
// either of which would keep the table from ever opening again.
#include <filesystem>
#include <functional>

#include "file_size_limit.h"
#include "platform/tables/table_error.h"
#include "refused_writes.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

constexpr uint32_t kBefore = 5;

class FailedCommit : public TableTest {
public:
    std::string Table() const { return PathOf("MEMBER.DBF"); }

    // MEMBER.DBF with its own bag ordered by NAMA and kBefore records, opened shared or exclusively.
    WorkArea& Members(bool shared = true) {
        areas_.CloseAll();
        std::filesystem::remove(Table());
        std::filesystem::remove(PathOf("MEMBER.CDX"));
        WorkArea& t = CreateAndOpen("MEMBER", {{"ID", 'N', 8, 0}, {"NAMA", 'C', 30, 0}, {"NOTE", 'M', 10, 0}});
        for (uint32_t i = 0; i < kBefore; ++i) Append(t);
        EXPECT_TRUE(t.CreateOrder(PathOf("MEMBER.CDX"), {"NAMA", "NAMA", "", false}));
        areas_.CloseAll();
        return areas_.Use(Table(), "", shared, false);
    }
    // A record after the last: ID its number, NAMA named after it in reverse, so the order is not the record order.
    static void Append(WorkArea& t) {
        ASSERT_TRUE(t.Append(false));
        t.Put(1, double(t.RecNo()));
        t.Put(2, Name(t.RecNo()));
    }
    static std::string Name(uint32_t recno) { return "Member " + std::to_string(1000 - recno); }

    // Opens the table afresh: `count` whole records, and the order walks them all by name.
    void ExpectWhole(uint32_t count, const std::string& what) {
        WorkAreas other;
        try {
            WorkArea& t = other.Use(Table(), "", false, true);
            ASSERT_EQ(t.LastRec(), count) << what;
            const std::string bytes = ReadBytes("MEMBER.DBF");
            for (t.GoTop(); !t.Eof(); t.Skip(1)) {
                ASSERT_EQ(bytes[t.HeaderSize() + size_t(t.RecNo() - 1) * t.RecordSize()], ' ')
                    << what << ": record " << t.RecNo() << " whole, not deleted";
                ASSERT_EQ(std::get<double>(t.Get(1)), double(t.RecNo())) << what;
                ASSERT_EQ(std::get<std::string>(t.Get(2)), Name(t.RecNo()) + std::string(30 - 10, ' ')) << what;
            }
            ASSERT_TRUE(t.SetOrder("NAMA"));
            uint32_t walked = 0;
            for (t.GoTop(); !t.Eof() && walked <= count; t.Skip(1), ++walked)
                ASSERT_EQ(t.RecNo(), count - walked) << what << ": names sort in reverse record order";
            EXPECT_EQ(walked, count) << what;
        } catch (const TableError& e) {
            ADD_FAILURE() << what << ": the table does not open whole: " << e.what();
        }
    }
};

TEST_F(FailedCommit, TheNextCommitWritesTheRecordOrFailsToo) {
    struct Fault {
        const char* what;
        std::function<void(FailedCommit&, WorkArea&)> commit;  // the commit that fails
    };
    const Fault faults[] = {
        {"the end mark after the record does not fit on the full disk",
         [](FailedCommit& test, WorkArea& t) {
             const auto size = std::filesystem::file_size(test.Table());
             FileSizeLimit full(size - 1 + t.RecordSize());  // the record takes the end mark's place
             EXPECT_THROW(t.Commit(), TableError);
         }},
        {"the header's write meets an I/O error",
         [](FailedCommit&, WorkArea& t) {
             RefusedWrites refused(
                 [](const std::string& file, uint64_t offset) { return file == "MEMBER.DBF" && offset == 0; });
             EXPECT_THROW(t.Commit(), TableError);
         }},
    };
    struct Reread {
        const char* what;
        std::function<void(FailedCommit&, WorkArea&)> read;
    };
    const Reread rereads[] = {
        {"LastRec", [](FailedCommit&, WorkArea& t) { EXPECT_EQ(t.LastRec(), kBefore + 1); }},
        {"another program's commit",
         [](FailedCommit& test, WorkArea&) {
             WorkAreas other;
             WorkArea& o = other.Use(test.Table(), "", true, false);
             ASSERT_TRUE(o.LockRecord(1));
             o.Put(1, 1.0);
             o.Commit();
         }},
    };
    for (const Fault& fault : faults) {
        for (const Reread& reread : rereads) {
            for (const bool renamed : {false, true}) {
                const std::string what =
                    std::string(fault.what) + ", then " + reread.what + (renamed ? ", then renamed" : "");
                WorkArea& t = Members();
                Append(t);
                // Committed under another name first: its key must not stay in the order.
                if (renamed) t.Put(2, std::string("Zz the name of the failed commit"));
                fault.commit(*this, t);
                reread.read(*this, t);
                if (renamed) t.Put(2, Name(t.RecNo()));
                EXPECT_NO_THROW(t.Commit()) << what << ": once the write can be made";
                EXPECT_EQ(t.LastRec(), kBefore + 1) << what;
                areas_.CloseAll();
                ExpectWhole(kBefore + 1, what);
            }
        }
    }
}

// The header's write meets an I/O error that let it land (a share dropped
// before it answered): the header is written back as it was and the file cut
// back to its records, so the commit reported failed leaves nothing of
// itself, for another program nor in the file; the next commit writes it.
TEST_F(FailedCommit, AHeaderWriteThatFailedButLandedLeavesNothingOfTheCommit) {
    for (const bool shared : {true, false}) {
        const std::string what = shared ? "shared" : "exclusive";
        WorkArea& t = Members(shared);
        const std::string before = ReadBytes("MEMBER.DBF");
        Append(t);
        {
            int headers = 0;
            RefusedWrites refused(
                [&](const std::string& file, uint64_t offset) {
                    return file == "MEMBER.DBF" && offset == 0 && ++headers == 1;
                },
                true);
            EXPECT_THROW(t.Commit(), TableError) << what;
        }
        const std::string after = ReadBytes("MEMBER.DBF");
        EXPECT_EQ(after.size(), before.size()) << what << ": cut back to its records and their end mark";
        EXPECT_EQ(after.substr(0, 12), before.substr(0, 12)) << what << ": the header as it was";
        if (shared) {
            WorkAreas other;
            EXPECT_EQ(other.Use(Table(), "", true, true).LastRec(), kBefore) << what << ": another program's count";
        }
        EXPECT_NO_THROW(t.Commit()) << what << ": once the write can be made";
        areas_.CloseAll();
        ExpectWhole(kBefore + 1, what);
    }
}

// After a failed commit took an appended record, a memo put to it fails: the
// change is not written, and the record stays as the failed commit gave it,
// to be written by the next commit. The area stays on it, and the failure
// says so: a caller who appended the record again would have it twice.
TEST_F(FailedCommit, AMemoThatFailsAfterAFailedCommitLeavesTheRecordItsCommitGaveIt) {
    for (const bool shared : {true, false}) {
        const std::string what = shared ? "shared" : "exclusive";
        WorkArea& t = Members(shared);
        Append(t);
        {
            RefusedWrites refused(
                [](const std::string& file, uint64_t offset) { return file == "MEMBER.DBF" && offset == 0; });
            EXPECT_THROW(t.Commit(), TableError) << what;
        }
        {
            RefusedWrites refused([](const std::string& file, uint64_t) { return file == "MEMBER.FPT"; });
            EXPECT_THROW(t.Put(3, std::string(100, 'x')), TableError) << what;
        }
        try {
            t.Commit();
            ADD_FAILURE() << what << ": a change without its memo was reported written";
        } catch (const TableError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("The change of record 6 of MEMBER is not written", 0), 0)
                << what << ": " << e.what();
        }
        EXPECT_FALSE(t.Eof()) << what;
        EXPECT_EQ(t.RecNo(), kBefore + 1) << what << ": the area stays on the record";
        EXPECT_EQ(std::get<std::string>(t.Get(2)), Name(kBefore + 1) + std::string(30 - 10, ' ')) << what;
        EXPECT_NO_THROW(t.Commit()) << what << ": the record as the failed commit gave it";
        areas_.CloseAll();
        ExpectWhole(kBefore + 1, what);
    }
}

// The bag refuses every write (an I/O error, not a full disk) from the moment
// the table took the last record of a batch: the table holds the batch, so no
// commit or close reports a failure, whose caller would append the batch
// again; the bag is left pending and rebuilt from the table at the next open.
TEST_F(FailedCommit, ABagRefusingWritesOnceTheTableTookTheBatchLeavesItDone) {
    constexpr uint32_t kBatch = 101;
    for (const bool shared : {true, false}) {
        const std::string what = shared ? "shared, each record its own commit" : "exclusive, one commit";
        WorkArea& t = Members(shared);
        // The table's header is written once a commit, a shared table's once a record.
        const uint32_t headerWrites = shared ? kBatch : 1;
        uint32_t written = 0;
        RefusedWrites refused([&](const std::string& file, uint64_t offset) {
            if (file == "MEMBER.DBF" && offset == 0) ++written;
            return file == "MEMBER.CDX" && written >= headerWrites;
        });
        try {
            for (uint32_t i = 0; i < kBatch; ++i) Append(t);
            t.Commit();
            areas_.CloseAll();
        } catch (const TableError& e) {
            ADD_FAILURE() << what << ": reported failed: " << e.what();
        }
        EXPECT_GT(refused.Refused(), 0) << what;
        EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 2) << what << ": the bag is left pending, to be rebuilt";
        ExpectWhole(kBefore + kBatch, what);
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
