// Orders: building, keeping them up to date, seeking, key values and positions.
#include <algorithm>
#include <filesystem>

#include "platform/tables/index_bag.h"
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

class Orders : public TableTest {
protected:
    // Members in record order: ids and names chosen so that each order differs from the record order.
    WorkArea& Members() {
        WorkArea& t = CreateAndOpen(
            "MEMBER", {{"ID", 'N', 6, 0}, {"NAMA", 'C', 10, 0}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}});
        const struct {
            double id;
            const char* name;
            const char* date;
            bool active;
        } rows[] = {
            {30, "CITRA", "20240301", true}, {10, "ANI", "20240101", false},  {20, "BUDI", "20240201", true},
            {40, "ANDI", "", true},          {20, "BAYU", "20240202", false},
        };
        for (const auto& r : rows) {
            t.Append(false);
            t.Put(1, r.id);
            t.Put(2, std::string(r.name));
            t.Put(3, DbfDate::FromText(r.date));
            t.Put(4, r.active);
        }
        return t;
    }
    std::string Bag() const { return PathOf("MEMBER.CDX"); }
    void Create(WorkArea& t, const std::string& tag, const std::string& key, const std::string& cond = "",
                bool desc = false) {
        ASSERT_TRUE(t.CreateOrder(Bag(), {tag, key, cond, desc}));
    }
    static std::vector<uint32_t> Walk(WorkArea& t) {
        std::vector<uint32_t> seen;
        for (t.GoTop(); !t.Eof(); t.Skip(1)) seen.push_back(t.RecNo());
        return seen;
    }
    static std::vector<uint32_t> WalkBack(WorkArea& t) {
        std::vector<uint32_t> seen;
        for (t.GoBottom(); !t.Bof() && !t.Eof(); t.Skip(-1)) seen.push_back(t.RecNo());
        return seen;
    }
};

TEST_F(Orders, OrdersWalkInKeyOrderBothWays) {
    WorkArea& t = Members();
    Create(t, "ID", "ID");
    Create(t, "NAMA", "UPPER(NAMA)");
    Create(t, "NAMADESC", "NAMA", "", true);
    Create(t, "AKTIF", "NAMA", "AKTIF");
    Create(t, "TGL", "DTOS(TGL)+STR(ID,6)");
    struct Case {
        const char* order;
        std::vector<uint32_t> records;
    };
    const Case cases[] = {
        {"ID", {2, 3, 5, 1, 4}},  // equal keys keep record order
        {"NAMA", {4, 2, 5, 3, 1}}, {"NAMADESC", {1, 3, 5, 2, 4}},
        {"AKTIF", {4, 3, 1}},      // FOR AKTIF leaves the others out
        {"TGL", {4, 2, 3, 5, 1}},  // the empty date sorts first
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(t.SetOrder(c.order)) << c.order;
        EXPECT_EQ(Walk(t), c.records) << c.order;
        std::vector<uint32_t> back = c.records;
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(WalkBack(t), back) << c.order;
        EXPECT_EQ(t.KeyCount(), c.records.size()) << c.order;
    }
    EXPECT_EQ(t.OrderCount(), 5);
    EXPECT_FALSE(t.SetOrder("NONE"));
    EXPECT_FALSE(t.SetOrder(6));
    EXPECT_TRUE(t.SetOrder(0));
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(Orders, SeekFindsExactPrefixSoftAndLast) {
    WorkArea& t = Members();
    Create(t, "ID", "ID");
    Create(t, "NAMA", "NAMA");
    Create(t, "NAMADESC", "NAMA", "", true);
    struct Case {
        const char* order;
        FieldValue key;
        bool soft, last, found;
        uint32_t recno;
    };
    const Case cases[] = {
        {"ID", 20.0, false, false, true, 3},
        {"ID", 20.0, false, true, true, 5},    // seek last: the last of the equal keys
        {"ID", 25.0, false, false, false, 6},  // not found: the phantom record
        {"ID", 25.0, true, false, false, 1},   // soft: the next key (30)
        {"ID", 99.0, true, false, false, 6},   // soft past the end: the phantom record
        {"NAMA", std::string("BUDI"), false, false, true, 3},
        {"NAMA", std::string("AN"), false, false, true, 4},  // a prefix finds the first key it begins
        {"NAMA", std::string("AN"), false, true, true, 2},   // ... and the last one with seek last
        {"NAMA", std::string("B"), true, false, true, 5},
        {"NAMA", std::string("BZ"), true, false, false, 1},
        {"NAMA", std::string("BUDI      X"), false, false, false, 6},  // longer than the key
        {"NAMA", std::string("BUDI        "), false, false, true, 3},  // trailing blanks beyond it are fine
        {"NAMADESC", std::string("B"), false, false, true, 3},         // descending: BUDI before BAYU
        {"NAMADESC", std::string("BB"), true, false, false, 5},        // soft: the next key in that order
        {"NAMADESC", std::string("AN"), false, true, true, 4},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(t.SetOrder(c.order));
        t.GoTop();
        const bool found = t.Seek(c.key, c.soft, c.last);
        const std::string what = std::string(c.order) + " case " + std::to_string(&c - cases);
        EXPECT_EQ(found, c.found) << what;
        EXPECT_EQ(t.Found(), c.found) << what;
        EXPECT_EQ(t.RecNo(), c.recno) << what;
        EXPECT_EQ(t.Eof(), c.recno == 6) << what;
    }
}

TEST_F(Orders, KeyValueAndPositionFollowTheControllingOrder) {
    WorkArea& t = Members();
    Create(t, "NAMA", "NAMA");
    ASSERT_TRUE(t.Seek(std::string("BAYU"), false, false));
    EXPECT_EQ(std::get<std::string>(*t.KeyValue()), "BAYU      ");
    EXPECT_EQ(t.KeyNo(), 3u);
    Create(t, "AKTIF", "ID", "AKTIF");
    t.GoTo(2);  // ANI is not active, so it is outside the order
    EXPECT_EQ(t.KeyNo(), 0u);
    EXPECT_FALSE(t.KeyValue());
    t.GoBottom();
    EXPECT_EQ(std::get<double>(*t.KeyValue()), 40);
    EXPECT_EQ(t.KeyNo(), 3u);
    t.SetOrder(0);
    EXPECT_EQ(t.KeyNo(), 4u) << "the natural order's position is the record number";
    EXPECT_EQ(t.KeyCount(), 5u);
}

TEST_F(Orders, OrdersFollowAppendsAndFieldWrites) {
    WorkArea& t = Members();
    Create(t, "NAMA", "NAMA");
    Create(t, "AKTIF", "NAMA", "AKTIF");
    t.SetOrder("NAMA");
    t.GoTo(1);
    t.Put(2, std::string("AAA"));  // CITRA becomes the first name
    t.GoTo(2);
    t.Put(4, true);   // ANI joins the AKTIF order
    t.Append(false);  // a new record with a blank name sorts first
    t.Append(false);
    t.Put(2, std::string("ZED"));
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{6, 1, 4, 2, 5, 3, 7}));
    t.SetOrder("AKTIF");
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{1, 4, 2, 3}));
    // Leaving the order by a write: the walk goes on from where the record was.
    t.GoTo(4);
    t.Put(4, false);
    t.Skip(1);
    EXPECT_EQ(t.RecNo(), 2u);
}

TEST_F(Orders, ProgressIsCalledEveryStepAndCanStop) {
    WorkArea& t = Members();
    std::vector<uint32_t> steps;
    IndexProgress progress{2, [&](uint32_t recno, uint32_t count) {
                               steps.push_back(recno);
                               EXPECT_EQ(count, 5u);
                               return true;
                           }};
    ASSERT_TRUE(t.CreateOrder(Bag(), {"ID", "ID", "", false}, progress));
    EXPECT_EQ(steps, (std::vector<uint32_t>{2, 4}));
    EXPECT_EQ(t.OrderName(t.Order()), "ID") << "the new order controls";
    progress.step = [](uint32_t, uint32_t) { return false; };
    EXPECT_FALSE(t.CreateOrder(Bag(), {"NAMA", "NAMA", "", false}, progress));
    EXPECT_FALSE(t.SetOrder("NAMA"));
}

TEST_F(Orders, BadKeysAndSeeksAreErrors) {
    WorkArea& t = Members();
    struct Case {
        const char* key;
        const char* cond;
    };
    const Case bad[] = {{"NOFIELD", ""}, {"NAMA +", ""}, {"NAMA", "ID"}, {"TRIM(\"\")", ""}, {"NAMA + ID", ""}};
    for (const Case& c : bad) EXPECT_THROW(t.CreateOrder(Bag(), {"X", c.key, c.cond, false}), TableError) << c.key;
    EXPECT_THROW(t.Seek(1.0, false, false), TableError) << "no controlling order";
    Create(t, "ID", "ID");
    EXPECT_THROW(t.Seek(std::string("10"), false, false), TableError) << "a text in a numeric order";
}

// Found only at the first append, a FOR that is not logical failed that append half done.
TEST_F(Orders, ConditionThatIsNotLogicalIsRefusedOnAnEmptyTable) {
    WorkArea& t = CreateAndOpen("KAS", {{"ID", 'N', 6, 0}, {"NAMA", 'C', 10, 0}});
    t.Commit();
    const std::string table = ReadBytes("KAS.DBF");
    for (const char* condition : {"NAMA", "ID + 1", "UPPER(NAMA)"}) {
        try {
            t.CreateOrder(PathOf("KAS.CDX"), {"ID", "ID", condition, false});
            ADD_FAILURE() << condition << ": created";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::BadExpression) << condition << ": " << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("KAS.CDX")));
    EXPECT_EQ(ReadBytes("KAS.DBF"), table);
    ASSERT_TRUE(t.CreateOrder(PathOf("KAS.CDX"), {"ID", "ID", "ID > 0 .AND. .NOT. EMPTY(NAMA)", false}));
    t.Append(false);
    t.Put(1, 7.0);
    t.Put(2, std::string("ANI"));
    EXPECT_NO_THROW(t.Commit());
    EXPECT_EQ(t.KeyCount(), 1u);
}

// A number too wide for its field is refused and leaves the field as it was, so the record keeps its place.
TEST_F(Orders, NumberTooWideForItsFieldLeavesTheRecordWhereItsKeySaysItIs) {
    WorkArea& t = CreateAndOpen("KAS", {{"ID", 'N', 10, 0}, {"NAMA", 'C', 10, 0}});
    for (double id : {50.0, 10.0, 40.0, 20.0, 30.0}) {
        t.Append(false);
        t.Put(1, id);
    }
    ASSERT_TRUE(t.CreateOrder(PathOf("KAS.CDX"), {"ID", "ID", "", false}));
    t.GoTo(3);
    EXPECT_THROW(t.Put(1, 999999999999.0), TableError);
    t.Put(2, std::string("CHANGED"));
    EXPECT_EQ(std::get<double>(t.Get(1)), 40.0);
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{2, 4, 5, 3, 1}));
    EXPECT_EQ(WalkBack(t), (std::vector<uint32_t>{1, 3, 5, 4, 2}));
}

TEST_F(Orders, AnOrderWhoseNewBagCannotBeWrittenIsForgotten) {
    WorkArea& t = Members();
    Create(t, "ID", "ID");
    EXPECT_THROW(t.CreateOrder(PathOf("MISSING/MEMBER2.CDX"), {"NAMA", "NAMA", "", false}), TableError);
    EXPECT_EQ(t.OrderCount(), 1);
    EXPECT_EQ(t.OrderName(1), "ID");
    t.Append(false);  // the table and its own bag are still written
    t.Put(1, 5.0);
    EXPECT_NO_THROW(areas_.Close(t.Number())) << "the failed bag is not written again at close";
    WorkArea& u = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    EXPECT_EQ(u.OrderCount(), 1);
    EXPECT_EQ(u.LastRec(), 6u);
}

// The bag is there but cannot be replaced now (its temporary file is taken): the new order is not kept.
TEST_F(Orders, AnOrderWhoseBagCannotBeRewrittenIsForgotten) {
    WorkArea& t = Members();
    Create(t, "ID", "ID");
    std::filesystem::create_directory(IndexBag::WriterTempPath(Bag()));
    EXPECT_THROW(t.CreateOrder(Bag(), {"NAMA", "NAMA", "", false}), TableError);
    EXPECT_EQ(t.OrderCount(), 1);
    EXPECT_THROW(t.CreateOrder(Bag(), {"ID", "NAMA", "", false}), TableError) << "a tag replaced in place";
    t.SetOrder(1);
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{2, 3, 5, 1, 4})) << "the old ID order stays";
    std::filesystem::remove(IndexBag::WriterTempPath(Bag()));
    EXPECT_NO_THROW(areas_.Close(t.Number())) << "the failed tags are not written again at close";
    WorkArea& u = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    u.OrdListAdd(Bag());
    EXPECT_EQ(u.OrderCount(), 1);
    EXPECT_EQ(Walk(u), (std::vector<uint32_t>{2, 3, 5, 1, 4}));
}

// A commit writes the changed keys of a pending bag in place and marks it in step last: a kill in
// between leaves a pending bag cut anywhere after its definitions, which opens and is built anew.
TEST_F(Orders, PendingBagCutInItsKeysIsRebuiltFromItsDefinitions) {
    {
        WorkArea& t = Members();
        Create(t, "ID", "ID");
        Create(t, "NAMA", "NAMA", "AKTIF");
        areas_.CloseAll();
    }
    std::string bag = ReadBytes("MEMBER.CDX");
    bag[7] = 2;  // pending
    WriteBytes("MEMBER.CDX", bag.substr(0, bag.size() - 20));
    WorkArea& t = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    ASSERT_EQ(t.OrderCount(), 2);
    t.SetOrder("NAMA");
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{4, 3, 1}));
    t.SetOrder("ID");
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{2, 3, 5, 1, 4}));
    areas_.CloseAll();
    EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 1) << "saved whole and in step at the close";
}

// The bag is marked pending before the table changes even when no key changes: the commit marks
// it in step again, or the next open would build every key anew.
TEST_F(Orders, CommitThatChangesNoKeyLeavesTheBagInStep) {
    WorkArea& t = Members();
    Create(t, "ID", "ID");
    t.GoTo(2);
    t.Put(3, DbfDate::FromText("20250101"));
    t.Commit();
    EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 1);
    t.GoTo(3);
    t.Put(2, std::string("BUDIMAN"));
    areas_.CloseAll();
    EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 1) << "at the close";
}

// Each commit, whether it adds a key, changes one or takes one out of a FOR condition, only
// appends its changes to the bag, which another program then reads as the same orders; once the
// log has grown long, a commit writes the bag whole again and cuts it back.
TEST_F(Orders, BagWrittenInPlaceAtEachCommitReadsBackAsTheOrders) {
    {
        WorkArea& t = Members();
        Create(t, "ID", "ID");
        Create(t, "AKTIF", "NAMA", "AKTIF");
        areas_.CloseAll();
    }
    // Shared, so that another program may read the table meanwhile.
    WorkArea& t = areas_.Use(PathOf("MEMBER.DBF"), "", true, false);
    ASSERT_TRUE(t.LockFile());
    const auto readsTheSame = [&](const std::string& what) {
        WorkAreas other;
        WorkArea& u = other.Use(PathOf("MEMBER.DBF"), "", true, true);
        for (const char* order : {"ID", "AKTIF"}) {
            ASSERT_TRUE(t.SetOrder(order) && u.SetOrder(order)) << what;
            EXPECT_EQ(Walk(u), Walk(t)) << what << ", " << order;
        }
    };
    struct Step {
        const char* what;
        void (*change)(WorkArea&);
    };
    const Step steps[] = {
        {"append",
         [](WorkArea& a) {
             a.Append(false);
             a.Put(1, 25.0);
             a.Put(2, std::string("DEWI"));
             a.Put(4, true);
         }},
        {"key changed",
         [](WorkArea& a) {
             a.GoTo(2);
             a.Put(1, 50.0);
         }},
        {"out of the condition",
         [](WorkArea& a) {
             a.GoTo(1);
             a.Put(4, false);
         }},
        {"back into it",
         [](WorkArea& a) {
             a.GoTo(1);
             a.Put(4, true);
         }},
    };
    for (const Step& step : steps) {
        const std::string before = ReadBytes("MEMBER.CDX");
        step.change(t);
        t.Commit();
        const std::string after = ReadBytes("MEMBER.CDX");
        EXPECT_GT(after.size(), before.size()) << step.what;
        EXPECT_EQ(after.substr(0, before.size()), before) << step.what << ": only appended, and in step";
        readsTheSame(step.what);
    }
    const auto grown = std::filesystem::file_size(Bag());
    int commits = 0;
    for (auto size = grown; size >= grown && commits < 10000; ++commits) {
        t.GoTo(3);
        t.Put(1, double(commits % 2 ? 20 : 21));
        t.Commit();
        size = std::filesystem::file_size(Bag());
    }
    EXPECT_LT(commits, 10000) << "the key log is never written back into the keys";
    EXPECT_EQ(ReadBytes("MEMBER.CDX")[7], 1);
    readsTheSame("written whole");
}

// A bag larger than the blocks it is read and written in: made by a new
// order, read back, with a key log, written whole in place, and refused
// when a byte past its first block is damaged.
TEST_F(Orders, BagOfManyBlocksReadsBackAsWritten) {
    constexpr uint32_t kRecords = 6000;  // keys of 100 bytes: a bag of about 600 KB
    WorkArea& t = CreateAndOpen("MEMBER", {{"NAMA", 'C', 100, 0}});
    for (uint32_t i = 1; i <= kRecords; ++i) {
        t.Append(false);
        t.Put(1, "Member " + std::to_string(100000 - i));
    }
    Create(t, "NAMA", "NAMA");
    ASSERT_GT(std::filesystem::file_size(Bag()), 2u * 256 * 1024);
    std::vector<uint32_t> expected;
    for (uint32_t recno = kRecords; recno >= 1; --recno) expected.push_back(recno);
    const auto readsBack = [&](const char* what) {
        areas_.CloseAll();
        WorkArea& u = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
        EXPECT_TRUE(u.SetOrder("NAMA")) << what;
        EXPECT_EQ(Walk(u), expected) << what;
        return &u;
    };
    WorkArea* u = readsBack("made by the order");
    u->GoTo(kRecords / 2);
    u->Put(1, std::string("Member 000000"));  // first in the order
    u->Commit();
    expected.erase(std::find(expected.begin(), expected.end(), kRecords / 2));
    expected.insert(expected.begin(), kRecords / 2);
    u = readsBack("with a key log");
    u->Reindex();
    u = readsBack("written whole in place");
    areas_.CloseAll();

    std::string bytes = ReadBytes("MEMBER.CDX");
    bytes[bytes.size() - 300 * 1024] ^= 1;
    WriteBytes("MEMBER.CDX", bytes);
    try {
        areas_.Use(PathOf("MEMBER.DBF"), "", false, true);
        ADD_FAILURE() << "a damaged bag opened";
    } catch (const TableError& e) {
        EXPECT_EQ(e.Code(), TableErrorCode::CorruptIndex) << e.what();
    }
}

TEST_F(Orders, BagIsKeptOpenedWithItsTableAndRebuilt) {
    {
        WorkArea& t = Members();
        Create(t, "ID", "ID");
        Create(t, "NAMA", "NAMA");
        areas_.Close(t.Number());
    }
    WorkArea& t = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    EXPECT_EQ(t.OrderCount(), 2) << "the table's own bag opens with it";
    EXPECT_EQ(t.Order(), 0);
    ASSERT_TRUE(t.SetOrder("NAMA"));
    t.Append(false);
    t.Put(2, std::string("AB"));
    areas_.Close(t.Number());
    WorkArea& u = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    u.SetOrder(2);
    EXPECT_EQ(Walk(u), (std::vector<uint32_t>{6, 4, 2, 5, 3, 1}));
    u.Reindex();
    EXPECT_EQ(Walk(u), (std::vector<uint32_t>{6, 4, 2, 5, 3, 1}));
    EXPECT_EQ(u.OrderBag(2), Bag());
    Create(u, "nama", "NAMA", "", true);  // the same tag again replaces it in place
    EXPECT_EQ(u.OrderCount(), 2);
    EXPECT_EQ(u.Order(), 2);
    EXPECT_EQ(Walk(u), (std::vector<uint32_t>{1, 3, 5, 2, 4, 6}));
}

TEST_F(Orders, DamagedOrStaleBagIsACorruptIndex) {
    {
        WorkArea& t = Members();
        Create(t, "ID", "ID");
        ASSERT_TRUE(t.CreateOrder(PathOf("EXTRA.CDX"), {"NAMA", "NAMA", "", false}));
        areas_.Close(t.Number());
    }
    const std::string good = ReadBytes("MEMBER.CDX");
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[good.size() - 10] ^= 0x01;
    const Case cases[] = {{"empty", ""},
                          {"truncated", good.substr(0, good.size() / 2)},
                          {"flipped key byte", flipped},
                          {"foreign file", std::string(64, 'x')}};
    for (const Case& c : cases) {
        WriteBytes("MEMBER.CDX", c.bytes);
        try {
            areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
            ADD_FAILURE() << c.what;
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::CorruptIndex) << c.what;
        }
    }
    // A bag that missed appends made without it is stale.
    std::filesystem::remove(PathOf("MEMBER.CDX"));
    WorkArea& t = areas_.Use(PathOf("MEMBER.DBF"), "", false, false);
    t.Append(false);
    try {
        t.OrdListAdd(PathOf("EXTRA.CDX"));
        ADD_FAILURE() << "stale bag accepted";
    } catch (const TableError& e) {
        EXPECT_EQ(e.Code(), TableErrorCode::CorruptIndex);
    }
    // Building a tag into a damaged bag starts the bag afresh.
    WriteBytes("EXTRA.CDX", "garbage");
    EXPECT_TRUE(t.CreateOrder(PathOf("EXTRA.CDX"), {"ID", "ID", "", false}));
    EXPECT_EQ(t.KeyCount(), 6u);
}

}  // namespace
}  // namespace brinsolate::tables::testing
