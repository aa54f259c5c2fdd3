// Two programs holding one table: each append follows the last one either
// program committed, an exclusive open keeps the other program out, record
// and file locks hold between them, and a shared reader sees what the other
// committed. The other program is share_child.cpp, started as a process of
// its own; every wait of it is bounded, so it always ends by itself.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "child_program.h"
#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

constexpr int kDone = 0, kRefused = 3;

Child Start(const std::vector<std::string>& arguments) { return StartChild(BRI_SHARE_CHILD, arguments); }

// The child's exit code once it has ended.
int RunChild(const std::vector<std::string>& arguments) { return ExitCode(Start(arguments)); }

// Waits for a child to make the file; false when it has not within a minute.
bool WaitFor(const std::filesystem::path& file) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class TwoPrograms : public TableTest {
protected:
    // A till (TILL.DBF unless named) with ID and TEXT, its own bag ordered by ID, and the records given.
    std::string Till(const std::vector<std::string>& texts, const std::string& name = "TILL.DBF") {
        const std::string path = PathOf(name);
        areas_.Create(path, {{"ID", 'N', 8, 0}, {"TEXT", 'C', 20, 0}});
        WorkArea& t = areas_.Use(path, "", false, false);
        for (const std::string& text : texts) {
            EXPECT_TRUE(t.Append(false));
            t.Put(1, double(t.RecNo()));
            t.Put(2, text);
        }
        EXPECT_TRUE(t.CreateOrder(WorkArea::StructuralBagPath(path), {"ID", "ID", "", false}));
        areas_.CloseAll();
        return path;
    }
    static std::string Text(WorkArea& t) {
        const std::string text = std::get<std::string>(t.Get(2));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // The texts of a till's records in record order, as another program reads
    // them; each record's ID is its number, and the order ID holds them all.
    std::vector<std::string> Texts(const std::string& path, const std::string& when) {
        WorkAreas reader;
        WorkArea& t = reader.Use(path, "", true, true);
        std::vector<std::string> texts;
        for (t.GoTop(); !t.Eof(); t.Skip(1)) {
            EXPECT_EQ(std::get<double>(t.Get(1)), double(t.RecNo())) << when << ": record " << t.RecNo();
            texts.push_back(Text(t));
        }
        EXPECT_TRUE(t.SetOrder("ID")) << when;
        EXPECT_EQ(t.KeyCount(), t.LastRec()) << when << ": a record without its key";
        return texts;
    }
};

TEST_F(TwoPrograms, AppendingTogetherLoseNoRecord) {
    constexpr int kEach = 300;
    const std::string path = Till({});
    const Child first = Start({"append", path, std::to_string(kEach), "FIRST", folder_.Path()});
    const Child second = Start({"append", path, std::to_string(kEach), "SECOND", folder_.Path()});
    // Both hold the table open before either appends, each with the record count it read at its open.
    EXPECT_TRUE(WaitFor(folder_ / "FIRST.ready") && WaitFor(folder_ / "SECOND.ready"))
        << "the children did not open the table within a minute";
    WriteBytes("go", "1");
    ASSERT_EQ(ExitCode(first), kDone);
    ASSERT_EQ(ExitCode(second), kDone);

    WorkArea& t = areas_.Use(path, "", false, true);  // throws when the bag does not agree with the table
    EXPECT_EQ(t.LastRec(), uint32_t(2 * kEach));
    std::vector<int> seen(2 * kEach, 0);
    for (t.GoTop(); !t.Eof(); t.Skip(1)) {
        ASSERT_EQ(std::get<double>(t.Get(1)), double(t.RecNo())) << "each record as its program wrote it";
        const std::string text = Text(t);
        const bool byFirst = text.rfind("FIRST ", 0) == 0;
        const int i = std::stoi(text.substr(text.find(' ') + 1));
        ++seen[size_t((byFirst ? 0 : kEach) + i - 1)];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 2 * kEach) << "every committed record, once";
    ASSERT_TRUE(t.SetOrder("ID"));
    EXPECT_EQ(t.KeyCount(), uint32_t(2 * kEach));
    for (uint32_t recno : {1u, 299u, 300u, 301u, 600u}) {
        EXPECT_TRUE(t.Seek(double(recno), false, false)) << recno;
        EXPECT_EQ(t.RecNo(), recno);
    }
}

TEST_F(TwoPrograms, AnExclusiveOpenKeepsTheOtherProgramOut) {
    const std::string path = Till({"ONE"});
    const struct {
        bool shared;         // how this program holds the table, if at all
        const char* theirs;  // how the other opens it
        int answer;
    } cases[] = {
        {false, "shared", kRefused},
        {false, "exclusive", kRefused},
        {true, "exclusive", kRefused},
        {true, "shared", kDone},
    };
    for (const auto& c : cases) {
        areas_.Use(path, "", c.shared, false);
        EXPECT_EQ(RunChild({"open", path, c.theirs}), c.answer)
            << (c.shared ? "shared here, " : "exclusive here, ") << c.theirs << " there";
        areas_.CloseAll();
    }
    EXPECT_EQ(RunChild({"open", path, "exclusive"}), kDone) << "once this program has closed it";
}

TEST_F(TwoPrograms, RecordAndFileLocksHoldBetweenThem) {
    const std::string path = Till({"ONE", "TWO"});
    WorkArea& t = areas_.Use(path, "", true, false);
    ASSERT_TRUE(t.LockRecord(1));
    EXPECT_EQ(RunChild({"lock", path, "1"}), kRefused);
    EXPECT_EQ(RunChild({"lock", path, "2"}), kDone);
    EXPECT_EQ(RunChild({"lock", path, "file"}), kRefused) << "a record is locked here";
    ASSERT_TRUE(t.LockFile());
    EXPECT_EQ(RunChild({"lock", path, "2"}), kRefused) << "the file is locked here";
    t.UnlockAll();
    EXPECT_EQ(RunChild({"lock", path, "file"}), kDone);
}

TEST_F(TwoPrograms, ASharedReaderSeesWhatTheOtherCommitted) {
    const std::string path = Till({"ONE", "TWO", "THREE"});
    WorkArea& t = areas_.Use(path, "", true, true);
    ASSERT_TRUE(t.SetOrder("ID"));
    // Read every way first: the records are kept and read ahead.
    ASSERT_TRUE(t.Seek(1.0, false, false));
    EXPECT_EQ(Text(t), "ONE");
    for (t.GoTop(); !t.Eof(); t.Skip(1)) Text(t);
    t.GoTo(1);
    t.Skip(0);
    EXPECT_EQ(Text(t), "ONE");

    ASSERT_EQ(RunChild({"change", path, "CHANGED BY B"}), kDone);
    ASSERT_TRUE(t.Seek(1.0, false, false));
    EXPECT_EQ(Text(t), "CHANGED BY B") << "after a seek";
    t.GoTo(2);
    t.GoTo(1);
    EXPECT_EQ(Text(t), "CHANGED BY B") << "after a go-to";
    t.Skip(0);
    EXPECT_EQ(Text(t), "CHANGED BY B") << "after skip(0)";
    EXPECT_EQ(t.LastRec(), 4u);
    EXPECT_TRUE(t.Seek(99.0, false, false)) << "the key of the other's new record";
    EXPECT_EQ(t.RecNo(), 4u);
}

// A step of a walk, in the record order and in an order, both ways: each
// lands on the record as the other program last committed it, though the
// walk read and kept it before.
TEST_F(TwoPrograms, ASharedReadersSkipSeesWhatTheOtherCommitted) {
    const std::string path = Till({"ONE", "TWO", "THREE"});
    WorkArea& t = areas_.Use(path, "", true, true);
    int changes = 0;
    for (const int order : {0, 1}) {
        ASSERT_TRUE(t.SetOrder(order));
        for (const int step : {1, -1}) {
            for (t.GoTop(); !t.Eof(); t.Skip(1)) Text(t);  // read ahead and kept
            t.GoTo(uint32_t(2 - step));
            Text(t);
            const std::string text = "CHANGED " + std::to_string(++changes);
            ASSERT_EQ(RunChild({"put", path, "2", text}), kDone);
            t.Skip(step);
            ASSERT_EQ(t.RecNo(), 2u);
            EXPECT_EQ(Text(t), text) << "skip(" << step << ") in order " << order;
        }
    }
}

// Two work areas of the other program append: the first area's record is not
// written yet when the second commits. This program never sees a blank record
// or one the orders do not hold, while the other runs or after it is killed.
TEST_F(TwoPrograms, AnotherAreasUnwrittenAppendIsNeitherSeenNorLeftByAKill) {
    const std::string path = Till({"ONE", "TWO"});
    const auto expectWhole = [&](const char* when) {
        const std::vector<std::string> texts = Texts(path, when);
        ASSERT_FALSE(texts.empty()) << when;
        EXPECT_EQ(texts[0], "CHANGED BY B") << when << ": the second area's commit";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 0) << when << ": a blank record";
    };
    const Child other = Start({"twoareas", path, folder_.Path()});
    ASSERT_TRUE(WaitFor(folder_ / "twoareas.ready")) << "the other program did not write within a minute";
    expectWhole("while the other program runs");
    WriteBytes("go", "1");
    ASSERT_EQ(ExitCode(other), kDone);
    expectWhole("after it was killed");
}

// A record appended in one work area waits to be written while another area
// of the table writes, each way it can. Our append lock stays until our
// record is written: the other program's append waits for it (and is refused
// when it does not end) rather than take our record's number, where one of
// the two would be written over. Each case has a till of its own, and the
// other programs wait at once.
TEST_F(TwoPrograms, AnAppendWaitingInOneAreaKeepsTheOtherProgramsAppendsAfterIt) {
    const auto change = [](WorkArea& b) {
        b.GoTo(1);
        ASSERT_TRUE(b.LockRecord(1));
        b.Put(2, std::string("CHANGED BY B"));
    };
    const struct {
        const char* way;  // area B's write while A's record waits
        std::function<void(WorkArea&)> write;
        const char* first;  // record 1 afterwards
    } cases[] = {
        {"B commits a change",
         [&](WorkArea& b) {
             change(b);
             b.Commit();
         },
         "CHANGED BY B"},
        {"B unlocks a change",
         [&](WorkArea& b) {
             change(b);
             b.UnlockAll();
         },
         "CHANGED BY B"},
        {"B appends, releasing the locks",
         [&](WorkArea& b) {
             change(b);
             EXPECT_FALSE(b.Append(true)) << "an append while another area's appended record waits";
         },
         "CHANGED BY B"},
        {"B commits no change", [](WorkArea& b) { b.Commit(); }, "ONE"},
    };
    std::vector<std::string> paths;
    for (size_t i = 0; i < std::size(cases); ++i)
        paths.push_back(Till({"ONE", "TWO"}, "TILL" + std::to_string(i) + ".DBF"));
    std::vector<WorkArea*> waiting;
    for (size_t i = 0; i < std::size(cases); ++i) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        WorkArea& a = areas_.Use(paths[i], "A" + std::to_string(i), true, false);
        WorkArea& b = areas_.Use(paths[i], "B" + std::to_string(i), true, false);
#pragma GCC diagnostic pop
        ASSERT_TRUE(a.Append(false));
        a.Put(1, double(a.RecNo()));
        a.Put(2, std::string("HERE"));
        cases[i].write(b);
        waiting.push_back(&a);
    }
    const auto startEach = [&](const std::string& text) {
        std::vector<Child> others;
        for (const std::string& path : paths) others.push_back(Start({"add", path, text}));
        return others;
    };
    std::vector<int> whileOursWaits;
    for (const Child other : startEach("WHILE OURS WAITS")) whileOursWaits.push_back(ExitCode(other));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(whileOursWaits[i], kRefused) << cases[i].way << ": the other program's append did not wait for ours";
    for (WorkArea* a : waiting) a->Commit();
    const std::vector<Child> afterOurs = startEach("AFTER OURS");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].way);
        ASSERT_EQ(ExitCode(afterOurs[i]), kDone);
        std::vector<std::string> appended{cases[i].first, "TWO", "HERE"};
        if (whileOursWaits[i] == kDone) appended.push_back("WHILE OURS WAITS");
        appended.push_back("AFTER OURS");
        EXPECT_EQ(Texts(paths[i], "afterwards"), appended) << "every append reported done, whole, once, after ours";
    }
}

// The other program renames records (lock, put, commit, unlock) and appends
// while this one walks the order of the names forward and back: a commit
// made between a step's reading of the order and of the record must not look
// like an order that disagrees with its table. The walks end with the other
// program's renames.
TEST_F(TwoPrograms, AWalkOverAnOrderInStepIsNeverCorruptWhileTheOtherRenames) {
    const std::string path = PathOf("NAMES.DBF");
    areas_.Create(path, {{"ID", 'N', 8, 0}, {"TEXT", 'C', 20, 0}});
    {
        WorkArea& t = areas_.Use(path, "", false, false);
        for (int i = 1; i <= 8; ++i) {
            ASSERT_TRUE(t.Append(false));
            t.Put(1, double(i));
            t.Put(2, "NAME " + std::to_string(i));
        }
        ASSERT_TRUE(t.CreateOrder(WorkArea::StructuralBagPath(path), {"NAME", "TEXT", "", false}));
        areas_.CloseAll();
    }
    WorkArea& t = areas_.Use(path, "", true, true);
    ASSERT_TRUE(t.SetOrder("NAME"));
    const Child other = Start({"rename", path, "3000", folder_.Path()});
    ASSERT_TRUE(WaitFor(folder_ / "rename.ready")) << "the other program did not open the table within a minute";
    int walks = 0;
    try {
        for (; !std::filesystem::exists(folder_ / "rename.done") && walks < 100000; ++walks) {
            // Each way at most as many steps as there could be records: a walk never goes round.
            uint32_t steps = 0;
            for (t.GoTop(); !t.Eof() && steps < 1000; t.Skip(1)) ++steps;
            for (t.GoBottom(); !t.Bof() && steps < 2000; t.Skip(-1)) ++steps;
            ASSERT_LT(steps, 2000u) << "a walk went round";
        }
    } catch (const TableError& e) {
        ADD_FAILURE() << "walk " << walks << ": " << e.what();
    }
    EXPECT_EQ(ExitCode(other), kDone);
}

TEST_F(TwoPrograms, MemosOfBothKeepTheirBlocks) {
    const std::string path = PathOf("NOTES.DBF");
    areas_.Create(path, {{"ID", 'N', 8, 0}, {"TEXT", 'M', 10, 0}});
    WorkArea& t = areas_.Use(path, "", true, false);
    const auto append = [&](const std::string& text) {
        ASSERT_TRUE(t.Append(true));
        t.Put(1, double(t.RecNo()));
        t.Put(2, text);
        t.Commit();
    };
    append("FIRST HERE");
    ASSERT_EQ(RunChild({"add", path, "THERE"}), kDone);
    append("SECOND HERE");  // its blocks follow the other's memo
    std::vector<std::string> texts;
    for (t.GoTop(); !t.Eof(); t.Skip(1)) texts.push_back(std::get<std::string>(t.Get(2)));
    EXPECT_EQ(texts, (std::vector<std::string>{"FIRST HERE", "THERE", "SECOND HERE"}));
}

}  // namespace
}  // namespace brinsolate::tables::testing
