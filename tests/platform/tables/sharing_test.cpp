// Work areas, aliases, open modes, record locks and the network-error flag.
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

class Sharing : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        areas_.Create(PathOf("KAS.DBF"), {{"ID", 'N', 5, 0}});
    }
    static TableErrorCode ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const TableError& e) {
            return e.Code();
        }
        ADD_FAILURE() << "no error";
        return TableErrorCode::OpenFailed;
    }
};

TEST_F(Sharing, AreasAliasesAndTheCurrentArea) {
    WorkArea& a = areas_.Use(PathOf("KAS.DBF"), "", true, false);
    WorkArea& b = areas_.Use(PathOf("KAS.DBF"), "kas2", true, false);
    EXPECT_EQ(a.Number(), 1);
    EXPECT_EQ(b.Number(), 2);
    EXPECT_EQ(b.Alias(), "KAS2");
    EXPECT_EQ(areas_.Current(), 2) << "a new table is current";
    EXPECT_EQ(areas_.Select("kas"), 1);
    EXPECT_EQ(areas_.CurrentArea(), &a);
    EXPECT_EQ(areas_.Select("NONE"), 0);
    EXPECT_EQ(areas_.Current(), 1) << "an unknown alias leaves the selection";
    EXPECT_EQ(ErrorOf([&] { areas_.Use(PathOf("KAS.DBF"), "KAS", true, false); }), TableErrorCode::AliasInUse);
    EXPECT_EQ(ErrorOf([&] { areas_.Use(PathOf("KAS.DBF"), "1ST", true, false); }), TableErrorCode::BadAlias);
    EXPECT_EQ(ErrorOf([&] { areas_.Use(PathOf("NONE.DBF"), "", true, false); }), TableErrorCode::OpenFailed);
    areas_.Close(1);
    EXPECT_EQ(areas_.Area(1), nullptr);
    EXPECT_EQ(areas_.Use(PathOf("KAS.DBF"), "", true, false).Number(), 1) << "the lowest free area";
}

TEST_F(Sharing, ExclusiveOpensConflictAndSetTheNetworkError) {
    areas_.Use(PathOf("KAS.DBF"), "A", false, false);
    EXPECT_EQ(ErrorOf([&] { areas_.Use(PathOf("KAS.DBF"), "B", true, false); }), TableErrorCode::ShareConflict);
    EXPECT_TRUE(areas_.NetErr());
    EXPECT_EQ(ErrorOf([&] { areas_.Create(PathOf("KAS.DBF"), {{"X", 'C', 1, 0}}); }), TableErrorCode::ShareConflict);
    areas_.CloseAll();
    areas_.SetNetErr(false);
    areas_.Use(PathOf("KAS.DBF"), "A", true, false);
    EXPECT_EQ(ErrorOf([&] { areas_.Use(PathOf("KAS.DBF"), "B", false, false); }), TableErrorCode::ShareConflict);
    EXPECT_TRUE(TableError(TableErrorCode::ShareConflict, "").CanRetry());
}

TEST_F(Sharing, SharedWritesNeedTheRecordLock) {
    WorkArea& a = areas_.Use(PathOf("KAS.DBF"), "A", true, false);
    WorkArea& b = areas_.Use(PathOf("KAS.DBF"), "B", true, false);
    ASSERT_TRUE(a.Append(false));
    EXPECT_TRUE(a.HoldsRecord(1)) << "an appended record is locked";
    a.Put(1, 7.0);
    a.Commit();
    EXPECT_FALSE(b.LockRecord(1));
    EXPECT_FALSE(b.LockFile());
    b.GoTo(1);
    EXPECT_EQ(std::get<double>(b.Get(1)), 7.0) << "the other area reads the committed record";
    EXPECT_EQ(ErrorOf([&] { b.Put(1, 8.0); }), TableErrorCode::UnlockedRecord);

    ASSERT_TRUE(a.Append(true));  // releases the lock on record 1
    EXPECT_EQ(a.LockList(), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(b.LockRecord(1));
    b.Put(1, 8.0);
    b.UnlockAll();
    EXPECT_FALSE(b.LockFile()) << "record 2 is still locked by A";
    a.UnlockAll();
    ASSERT_TRUE(b.LockFile());
    EXPECT_FALSE(a.Append(false)) << "the file lock of another area stops appends";
    EXPECT_EQ(a.LastRec(), 2u);
}

// A change made under a lock is written when the lock goes: another area that
// locks the record next sees it, and its own committed change is not
// overwritten by the first area's buffer when that area moves on.
TEST_F(Sharing, UnlockingWritesThePendingChangeSoNoUpdateIsLost) {
    areas_.Create(PathOf("NOTE.DBF"), {{"TEXT", 'C', 8, 0}});
    WorkArea& a = areas_.Use(PathOf("NOTE.DBF"), "A", true, false);
    WorkArea& b = areas_.Use(PathOf("NOTE.DBF"), "B", true, false);
    ASSERT_TRUE(a.Append(false));
    a.Put(1, std::string("first"));
    a.UnlockAll();

    ASSERT_TRUE(a.LockRecord(1));
    a.Put(1, std::string("fromA"));
    a.UnlockAll();
    ASSERT_TRUE(b.LockRecord(1));
    b.GoTo(1);
    EXPECT_EQ(std::get<std::string>(b.Get(1)), "fromA   ") << "the change was written when A unlocked";
    b.Put(1, std::string("fromB"));
    b.Commit();
    b.UnlockAll();
    a.Skip(1);  // A moves on
    a.GoTo(1);
    EXPECT_EQ(std::get<std::string>(a.Get(1)), "fromB   ");
    areas_.CloseAll();
    EXPECT_EQ(std::get<std::string>(areas_.Use(PathOf("NOTE.DBF"), "", true, true).Get(1)), "fromB   ");
}

// A move reads the record when it is first asked for: a change another area
// wrote in between is seen, and a record gone meanwhile reads blank.
TEST_F(Sharing, AMovedAreaReadsItsRecordWhenFirstAskedFor) {
    WorkArea& a = areas_.Use(PathOf("KAS.DBF"), "A", true, false);
    WorkArea& b = areas_.Use(PathOf("KAS.DBF"), "B", true, false);
    ASSERT_TRUE(a.Append(false));
    a.Put(1, 7.0);
    a.UnlockAll();
    b.GoTo(1);  // B stands on the record before A changes it again
    ASSERT_TRUE(a.LockRecord(1));
    a.Put(1, 9.0);
    a.UnlockAll();
    EXPECT_EQ(std::get<double>(b.Get(1)), 9.0);
    ASSERT_TRUE(b.LockRecord(1));
    b.Put(1, 10.0);  // written over the record as it is now
    b.UnlockAll();
    a.GoTo(1);
    EXPECT_EQ(std::get<double>(a.Get(1)), 10.0);
}

// A scan reads records ahead in blocks: what another area writes meanwhile is what the scan reads.
TEST_F(Sharing, AScanSeesWhatAnotherAreaWritesAheadOfIt) {
    WorkArea& a = areas_.Use(PathOf("KAS.DBF"), "A", true, false);
    WorkArea& b = areas_.Use(PathOf("KAS.DBF"), "B", true, false);
    for (int i = 1; i <= 500; ++i) {
        ASSERT_TRUE(a.Append(true));
        a.Put(1, double(i));
    }
    a.UnlockAll();
    a.Commit();
    std::vector<double> seen;
    for (b.GoTop(); !b.Eof(); b.Skip(1)) {
        seen.push_back(std::get<double>(b.Get(1)));
        if (b.RecNo() == 3) {
            for (uint32_t recno : {4u, 300u}) {
                a.GoTo(recno);
                ASSERT_TRUE(a.LockRecord(recno));
                a.Put(1, 0.0);
                a.UnlockAll();
            }
        }
    }
    ASSERT_EQ(seen.size(), 500u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i == 3 || i == 299 ? 0.0 : double(i + 1)) << "record " << i + 1;
}

// Another program moves back the key of the record a walk in an order stands
// on: the walk goes on from the record's new place and ends, never turning
// back to it.
TEST_F(Sharing, AWalkEndsWhenAnotherProgramMovesAKeyBackAheadOfIt) {
    constexpr int kRecords = 1000;  // several blocks read ahead
    const std::string path = PathOf("NAMES.DBF");
    areas_.Create(path, {{"NAME", 'C', 10, 0}, {"NOTE", 'C', 250, 0}});
    WorkArea& build = areas_.Use(path, "", false, false);
    for (int i = 1; i <= kRecords; ++i) {
        ASSERT_TRUE(build.Append(false));
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        build.Put(1, "K" + std::to_string(10000 + i));
#pragma GCC diagnostic pop
    }
    ASSERT_TRUE(build.CreateOrder(WorkArea::StructuralBagPath(path), {"NAME", "NAME", "", false}));
    areas_.CloseAll();

    WorkArea& walk = areas_.Use(path, "", true, true);
    ASSERT_TRUE(walk.SetOrder("NAME"));
    std::vector<uint32_t> order;
    for (walk.GoTop(); walk.RecNo() != 800; walk.Skip(1)) {
        ASSERT_FALSE(walk.Eof());
        order.push_back(walk.RecNo());
    }
    EXPECT_EQ(std::get<std::string>(walk.Get(1)), "K10800    ") << "the walk reads the record it stands on";
    WorkAreas otherProgram;
    WorkArea& other = otherProgram.Use(path, "", true, false);
    other.GoTo(800);
    ASSERT_TRUE(other.LockRecord(800));
    other.Put(1, std::string("K10001Z"));  // between records 1 and 2
    other.Commit();
    otherProgram.CloseAll();

    for (; !walk.Eof() && order.size() < 3 * kRecords; walk.Skip(1)) order.push_back(walk.RecNo());
    ASSERT_TRUE(walk.Eof()) << "the walk went round and round";
    // Records 2 to 799 come again after 800, whose key now follows record 1's.
    ASSERT_EQ(order.size(), size_t(kRecords + 798));
    EXPECT_EQ(order[799], 800u);
    EXPECT_EQ(order[800], 2u);
    EXPECT_EQ(order.back(), uint32_t(kRecords));
}

// A seek keeps the record it read: a record read again is the one as written
// since by another area, also after the table has grown past what was kept.
TEST_F(Sharing, ASeekReadsTheRecordAsAnotherAreaLastWroteIt) {
    areas_.Create(PathOf("SALDO.DBF"), {{"ID", 'N', 5, 0}, {"SALDO", 'N', 8, 0}});
    WorkArea& a = areas_.Use(PathOf("SALDO.DBF"), "A", true, false);
    const auto append = [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            ASSERT_TRUE(a.Append(true));
            a.Put(1, double(i));
            a.Put(2, double(i * 10));
        }
        a.UnlockAll();
        a.Commit();
    };
    const auto change = [&](uint32_t recno, int field, double value) {
        a.GoTo(recno);
        ASSERT_TRUE(a.LockRecord(recno));
        a.Put(field, value);
        a.UnlockAll();
    };
    const auto saldoAt = [](WorkArea& area, double id) {
        return area.Seek(id, false, false) ? std::get<double>(area.Get(2)) : -1.0;
    };
    append(1, 3);
    ASSERT_TRUE(a.CreateOrder(PathOf("SALDO.CDX"), {"ID", "ID", "", false}));
    WorkArea& b = areas_.Use(PathOf("SALDO.DBF"), "B", true, false);
    ASSERT_TRUE(b.SetOrder("ID"));
    for (int id : {3, 1, 2}) EXPECT_EQ(saldoAt(b, id), id * 10.0);

    append(4, 300);  // records 4, 7, ... share what was kept for records 1, 2 and 3 of the small table
    for (int id : {300, 1, 4, 151, 2, 3, 299}) EXPECT_EQ(saldoAt(b, id), id * 10.0) << "record " << id;

    change(151, 2, -5.0);
    change(2, 1, 1000.0);  // record 2 moves to key 1000
    change(3, 2, -7.0);
    EXPECT_EQ(saldoAt(b, 151), -5.0);
    EXPECT_EQ(saldoAt(b, 2), -1.0) << "key 2 is gone";
    EXPECT_EQ(saldoAt(b, 1000), 20.0);
    EXPECT_EQ(b.RecNo(), 2u);
    b.GoTo(3);
    EXPECT_EQ(std::get<double>(b.Get(2)), -7.0);
}

TEST_F(Sharing, ExclusiveTableGrantsEveryLockWithoutListingIt) {
    WorkArea& t = areas_.Use(PathOf("KAS.DBF"), "", false, false);
    t.Append(false);
    EXPECT_TRUE(t.LockRecord(1));
    EXPECT_TRUE(t.HoldsRecord(1));
    EXPECT_TRUE(t.HoldsFile());
    EXPECT_TRUE(t.LockList().empty());
}

}  // namespace
}  // namespace brinsolate::tables::testing
