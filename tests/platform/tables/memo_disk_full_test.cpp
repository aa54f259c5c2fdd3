// The memo file meets a full disk: no file of this program grows past the
// limit with_file_size_limit.sh sets (natively and under Wine). A memo that
// does not fit is reported when it is put, and leaves the memo file as its
// last write left it; the record whose memo it was is not written without it:
// its commit, or its close, reports it, and no other program sees the record
// blank or half filled.
//
// AFailedMemoSpoilsOnlyItsOwnRecordsChange also runs on a small disk of its
// own instead (BRI_TABLES_TEST_FOLDER on a tmpfs, without the limit), which
// it fills up to the last byte and frees again.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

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

    // The table with `committed` records: as many as Fill commits under the
    // file size limit, 20 on a small disk of its own.
    uint32_t FillSome(bool shared) {
        if (std::getenv("BRI_FILE_SIZE_LIMIT")) return Fill(shared);
        areas_.CloseAll();
        areas_.Create(Table(), {{"ID", 'N', 8, 0}, {"NOTE", 'M', 10, 0}});
        WorkArea& t = areas_.Use(Table(), "", shared, false);
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(t.Append(true));
            t.Put(1, double(t.RecNo()));
            t.Put(2, Text(t.RecNo()));
            t.Commit();
        }
        return t.LastRec();
    }
    // The disk is full: under the file size limit the memo file already has no
    // room for a long memo (Fill); on a disk of its own a file takes every free byte.
    void FillDisk() {
        if (std::getenv("BRI_FILE_SIZE_LIMIT")) return;
        std::FILE* f = std::fopen(PathOf("FILLER").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<char> block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {}
        std::fclose(f);
    }
    void FreeDisk() { std::filesystem::remove(PathOf("FILLER")); }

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

// In a shared table the locks go with the change a failed memo spoiled: the
// UnlockAll (or an append that releases the locks) that drops the change
// reports it and releases every lock, so another program may lock the record
// and append.
TEST_F(MemoDiskFull, TheLocksGoWithTheChangeAFailedMemoSpoiled) {
    struct Case {
        const char* what;
        bool append;       // the memo of an appended record fails, record 1 locked before; else record 1's
        bool byAppend;     // the change is dropped by Append(true), else by UnlockAll
        const char* says;  // the failure says so
    };
    const Case cases[] = {
        {"record 1, UnlockAll", false, false, "The change of record 1 of NOTES is not written"},
        {"record 1, an append releasing the locks", false, true, "The change of record 1 of NOTES is not written"},
        {"an appended record, UnlockAll", true, false, "is not written: a memo of its change"},
    };
    for (const Case& c : cases) {
        Fill(true);
        WorkArea& t = *areas_.CurrentArea();
        const uint32_t last = t.LastRec();
        t.GoTo(1);
        ASSERT_TRUE(t.LockRecord(1)) << c.what;
        if (c.append) {
            ASSERT_TRUE(t.Append(false)) << c.what;
        }
        t.Put(1, 1000.0);
        EXPECT_THROW(t.Put(2, std::string(2000, 'x')), TableError) << c.what;
        try {
            c.byAppend ? void(t.Append(true)) : t.UnlockAll();
            ADD_FAILURE() << c.what << ": the change without its memo was reported written";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(t.LockList().empty()) << c.what;
        WorkAreas other;
        WorkArea& o = other.Use(Table(), "", true, false);
        EXPECT_TRUE(o.LockRecord(1)) << c.what << ": another program locks the record";
        EXPECT_TRUE(o.Append(false)) << c.what << ": another program appends";
        EXPECT_EQ(o.RecNo(), last + 1) << c.what;
        other.CloseAll();
        areas_.CloseAll();
    }
}

// Another work area stood on a record appended in this one when the record
// was dropped (its memo failed): the record is gone. That area reads it
// blank, and neither locks it nor writes it, also under the file lock (its
// commit reported done while nothing reached the file). The number goes to
// the next append, with its lock.
TEST_F(MemoDiskFull, AnotherAreaOnADroppedAppendedRecordNeitherLocksNorWritesIt) {
    for (const bool fileLock : {false, true}) {
        const std::string what = fileLock ? "under the file lock" : "with the record lock";
        const uint32_t committed = Fill(true);
        WorkArea& t = *areas_.CurrentArea();
        t.UnlockAll();
        WorkArea& other = areas_.Use(Table(), "OTHER", true, false);
        ASSERT_TRUE(t.Append(false)) << what;
        const uint32_t dropped = t.RecNo();
        t.Put(1, double(dropped));
        other.GoTo(dropped);
        EXPECT_THROW(t.Put(2, std::string(2000, 'x')), TableError) << what;
        EXPECT_THROW(t.Commit(), TableError) << what << ": the appended record without its memo";
        if (fileLock) {
            ASSERT_TRUE(other.LockFile()) << what;
        } else {
            EXPECT_FALSE(other.LockRecord(dropped)) << what << ": a record gone";
        }
        try {
            other.Put(1, 5.0);
            ADD_FAILURE() << what << ": a put on a record gone";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::WriteFailed) << what << ": " << e.what();
        }
        EXPECT_EQ(other.RecNo(), dropped) << what;
        EXPECT_EQ(std::get<double>(other.Get(1)), 0.0) << what << ": a record gone reads blank";
        other.UnlockAll();
        other.Commit();
        ExpectCommitted(committed, what);
        ASSERT_TRUE(t.Append(false)) << what;
        EXPECT_EQ(t.RecNo(), dropped) << what << ": the next append takes the number";
        EXPECT_TRUE(t.HoldsRecord(dropped)) << what << ": with its lock";
        areas_.CloseAll();
    }
}

// Records appended and filled without a commit, then a memo that fails: on
// the record appended after them, or on record 1. The change the memo spoiled
// is dropped, every other change is written, by the close or by a commit, and
// the failure names only the record it did not write.
TEST_F(MemoDiskFull, AFailedMemoSpoilsOnlyItsOwnRecordsChange) {
    constexpr uint32_t kAppended = 9;
    for (const bool shared : {false, true}) {
        for (const bool onAppended : {true, false}) {
            for (const bool commit : {false, true}) {
                const std::string what =
                    std::string(shared ? "shared" : "exclusive") +
                    (onAppended ? ", the memo of a record appended after them" : ", the memo of record 1") +
                    (commit ? ", committed" : ", closed");
                const uint32_t committed = FillSome(shared);
                WorkArea& t = *areas_.CurrentArea();
                for (uint32_t i = 0; i < kAppended; ++i) {
                    ASSERT_TRUE(t.Append(false)) << what;
                    t.Put(1, double(t.RecNo()));
                }
                if (onAppended) {
                    ASSERT_TRUE(t.Append(false)) << what;
                    t.Put(1, double(t.RecNo()));
                } else {
                    t.GoTo(1);
                    ASSERT_TRUE(t.LockRecord(1)) << what;
                    t.Put(1, 1000.0);
                }
                const std::string spoiled = onAppended
                                                ? "Record " + std::to_string(t.RecNo()) + " of NOTES is not written"
                                                : "The change of record 1 of NOTES is not written";
                FillDisk();
                EXPECT_THROW(t.Put(2, std::string(10000, 'x')), TableError) << what;
                FreeDisk();
                try {
                    commit ? t.Commit() : areas_.CloseAll();
                    ADD_FAILURE() << what << ": the change without its memo was reported written";
                } catch (const TableError& e) {
                    EXPECT_EQ(std::string(e.what()).rfind(spoiled, 0), 0) << what << ": " << e.what();
                }
#ifndef _WIN32  // Windows keeps a table opened exclusively from being read meanwhile
                if (commit) {
                    const std::string head = ReadBytes("NOTES.DBF").substr(4, 4);
                    EXPECT_EQ(uint8_t(head[0]) | uint8_t(head[1]) << 8, committed + kAppended)
                        << what << ": the commit wrote the other records";
                }
#endif
                EXPECT_NO_THROW(areas_.CloseAll()) << what;
                WorkAreas other;
                try {
                    WorkArea& o = other.Use(Table(), "", true, true);
                    EXPECT_EQ(o.LastRec(), committed + kAppended) << what << ": the records appended before are kept";
                    for (o.GoTop(); !o.Eof(); o.Skip(1)) {
                        ASSERT_EQ(std::get<double>(o.Get(1)), double(o.RecNo())) << what;
                        ASSERT_EQ(std::get<std::string>(o.Get(2)), o.RecNo() <= committed ? Text(o.RecNo()) : "")
                            << what << ": record " << o.RecNo();
                    }
                } catch (const TableError& e) {
                    ADD_FAILURE() << what << ": " << e.what();
                }
            }
        }
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
