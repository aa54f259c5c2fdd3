// A bag write the system cuts short, as a full disk does, after the table
// took the commit's change: the commit is done (reported failed, it would be
// made again), and the bag is left pending on disk, so an open rebuilds it
// from the table. Its bytes are unknown: the next commit must leave a table
// whose bag opens in step and agrees with it. The files cannot grow past a
// limit set on this process (file_size_limit.h).
#include <filesystem>

#include "file_size_limit.h"
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

class BagDiskFull : public TableTest {
protected:
    // Two orders with keys of 200 bytes and one of 8: the bag is about twice
    // the table, so a limit can cut the bag while the table's writes still fit.
    WorkArea& Members() {
        WorkArea& t = CreateAndOpen("MEMBER", {{"ID", 'N', 8, 0}, {"NAMA", 'C', 200, 0}, {"AKTIF", 'L', 1, 0}});
        const char* names[] = {"CITRA", "ANI", "BUDI", "ANDI", "BAYU"};
        for (int i = 0; i < 5; ++i) {
            t.Append(false);
            t.Put(1, double(50 - i * 10));
            t.Put(2, std::string(names[i]));
            t.Put(3, i != 1);
        }
        EXPECT_TRUE(t.CreateOrder(Bag(), {"NAMA", "NAMA", "AKTIF", false}));
        EXPECT_TRUE(t.CreateOrder(Bag(), {"NAMAD", "NAMA", "AKTIF", true}));
        EXPECT_TRUE(t.CreateOrder(Bag(), {"ID", "ID", "", false}));
        t.Commit();
        return t;
    }
    std::string Bag() const { return PathOf("MEMBER.CDX"); }
    uintmax_t BagSize() const { return std::filesystem::file_size(Bag()); }

    // Every order walked in turn, record numbers in key order.
    static std::vector<std::vector<uint32_t>> Walks(WorkArea& t) {
        std::vector<std::vector<uint32_t>> walks;
        for (int order = 1; order <= t.OrderCount(); ++order) {
            t.SetOrder(order);
            walks.emplace_back();
            for (t.GoTop(); !t.Eof(); t.Skip(1)) walks.back().push_back(t.RecNo());
        }
        return walks;
    }
};

TEST_F(BagDiskFull, ACutBagWriteLeavesTheCommitDoneAndTheNextLeavesABagThatAgreesWithTheTable) {
    struct Case {
        const char* what;
        // The limit, from the bag's size before the failing write.
        uintmax_t (*limit)(uintmax_t bagSize);
        void (*failing)(WorkArea&);  // ends with the write that fails
        void (*next)(WorkArea&);     // changes what the failed write wrote, then commits
    };
    const Case cases[] = {
        {"a commit that grows the bag, then one that makes it smaller than the cut write",
         [](uintmax_t size) { return size + 100; },
         [](WorkArea& t) {
             t.Append(false);
             t.Put(1, 60.0);
             t.Put(2, std::string("DEWI"));
             t.Put(3, true);
             t.Commit();
         },
         [](WorkArea& t) {
             t.GoTo(t.LastRec());
             t.Put(3, false);
             t.Commit();
         }},
        {"a key changed in place, then changed back", [](uintmax_t size) { return size - 10; },
         [](WorkArea& t) {
             t.GoTo(1);
             t.Put(2, std::string("ZAINAL"));
             t.Commit();
         },
         [](WorkArea& t) {
             t.GoTo(1);
             t.Put(2, std::string("CITRA"));
             t.Commit();
         }},
        {"the bag rewritten whole, then a commit that changes no key", [](uintmax_t size) { return size - 10; },
         [](WorkArea& t) { t.Reindex(); },
         [](WorkArea& t) {
             t.GoTo(2);
             t.Put(1, 15.0);
             t.Commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(PathOf("MEMBER.DBF"));
        std::filesystem::remove(Bag());
        WorkArea& t = Members();
        const uintmax_t tableSize = std::filesystem::file_size(PathOf("MEMBER.DBF"));
        const uintmax_t limit = c.limit(BagSize());
        ASSERT_LT(tableSize + 300, limit) << "the table's own writes must fit under the limit";
        {
            FileSizeLimit full(limit);
            EXPECT_NO_THROW(c.failing(t)) << "the table holds the change: the commit is done";
        }
        EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 2) << "the bag is left pending, to be rebuilt from the table";
        EXPECT_NO_THROW(c.next(t));
        const auto before = Walks(t);
        areas_.CloseAll();
        EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 1) << "the bag is left in step";

        WorkAreas other;
        try {
            WorkArea& u = other.Use(PathOf("MEMBER.DBF"), "", false, false);
            EXPECT_EQ(Walks(u), before) << "the bag read back";
            u.Reindex();
            EXPECT_EQ(Walks(u), before) << "the orders built from the table";
        } catch (const TableError& e) {
            ADD_FAILURE() << "the table does not open: " << e.what();
        }
    }
}

// Neither the commit nor the close fails on a bag that cannot grow: the
// caller has no cause to append the record again, and the next open
// rebuilds the bag from the table, which holds the record once.
TEST_F(BagDiskFull, ARecordTheTableTookIsThereOnceWhenItsBagCannotGrow) {
    WorkArea& t = Members();
    {
        FileSizeLimit full(BagSize() + 100);
        ASSERT_TRUE(t.Append(false));
        t.Put(1, 60.0);
        t.Put(2, std::string("DEWI"));
        t.Put(3, true);
        EXPECT_NO_THROW(t.Commit());
        EXPECT_NO_THROW(areas_.CloseAll());
    }
    WorkArea& u = areas_.Use(PathOf("MEMBER.DBF"), "", false, true);
    EXPECT_EQ(u.LastRec(), 6u);
    ASSERT_TRUE(u.SetOrder("ID"));
    EXPECT_EQ(u.KeyCount(), 6u);
    EXPECT_TRUE(u.Seek(60.0, false, false));
    EXPECT_EQ(u.RecNo(), 6u);
}

}  // namespace
}  // namespace brinsolate::tables::testing
