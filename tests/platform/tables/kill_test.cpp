// A program killed at any moment while it commits into a table with a bag
// (appending, rewriting and removing keys, writing the bag whole) leaves a
// table and a bag that open, holding every record it committed, and orders
// that agree with the table. The child (commit_child.cpp) is killed with
// SIGKILL at a random point, a bounded number of times.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "platform/tables/table_error.h"
#include "table_fixture.h"

extern char** environ;

namespace brinsolate::tables::testing {
namespace {

constexpr int kRuns = 12;
constexpr int kMostCommitsFirst = 20;
constexpr int kLongestDelayMs = 20;

struct ChildRun {
    uint32_t lastCommitted = 0;  // the last number the child reported after its commit
    int status = 0;
};

// The record numbers of the order's walk from the top; an order out of step
// with its table could walk in a circle, so the walk stops past the record count.
std::vector<uint32_t> Walk(WorkArea& t) {
    std::vector<uint32_t> seen;
    for (t.GoTop(); !t.Eof() && seen.size() <= t.LastRec(); t.Skip(1)) seen.push_back(t.RecNo());
    return seen;
}

// What the walk of the NAME order must be: the AKTIF records by name, then record number.
std::vector<uint32_t> ActiveByName(WorkArea& t) {
    std::vector<std::pair<std::string, uint32_t>> active;
    t.SetOrder(0);
    for (t.GoTop(); !t.Eof(); t.Skip(1))
        if (std::get<bool>(t.Get(3))) active.emplace_back(std::get<std::string>(t.Get(2)), t.RecNo());
    std::sort(active.begin(), active.end());
    std::vector<uint32_t> recnos;
    for (const auto& entry : active) recnos.push_back(entry.second);
    return recnos;
}

// The number on the last whole line: the last one may have been cut by the kill.
uint32_t LastNumber(const std::string& said) {
    const size_t end = said.rfind('\n');
    if (end == std::string::npos) return 0;
    const size_t start = end == 0 ? std::string::npos : said.rfind('\n', end - 1);
    return uint32_t(std::stoul(said.substr(start == std::string::npos ? 0 : start + 1)));
}

// Starts the child, waits until it has reported `commits` commits (however
// slowly a loaded machine runs it), waits `delay` more and kills it: the kill
// lands while it starts, opens, or commits.
ChildRun RunAndKill(const std::string& table, int commits, std::chrono::milliseconds delay) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = BRI_COMMIT_CHILD, argument = table;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    std::string said;
    char buffer[4096];
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(said.begin(), said.end(), '\n') < commits && std::chrono::steady_clock::now() < giveUp) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child ended
        said.append(buffer, size_t(n));
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    ChildRun run;
    waitpid(pid, &run.status, 0);
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
    close(out[0]);
    run.lastCommitted = LastNumber(said);
    return run;
}

using KillTest = TableTest;

TEST_F(KillTest, TableAndBagOpenWithEveryCommittedRecord) {
    const std::string path = PathOf("TILL.DBF");
    areas_.Create(path, {{"ID", 'N', 8, 0}, {"NAME", 'C', 30, 0}, {"AKTIF", 'L', 1, 0}});
    {
        WorkArea& t = areas_.Use(path, "", false, false);
        ASSERT_TRUE(t.CreateOrder(WorkArea::StructuralBagPath(path), {"ID", "ID", "", true}));
        ASSERT_TRUE(t.CreateOrder(WorkArea::StructuralBagPath(path), {"NAME", "NAME", "AKTIF", false}));
    }
    areas_.CloseAll();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> commits(0, kMostCommitsFirst), delay(0, kLongestDelayMs);
    uint32_t committed = 0;
    for (int run = 1; run <= kRuns; ++run) {
        const ChildRun child = RunAndKill(path, commits(random), std::chrono::milliseconds(delay(random)));
        ASSERT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGKILL)
            << "run " << run << ": the child ended by itself, status " << child.status;
        committed = std::max(committed, child.lastCommitted);

        WorkArea& t = areas_.Use(path, "", true, false);  // throws when the bag cannot be read
        ASSERT_EQ(t.OrderCount(), 2) << "run " << run;
        ASSERT_GE(t.LastRec(), committed) << "run " << run << ": a committed record is lost";
        ASSERT_TRUE(t.SetOrder("ID"));
        EXPECT_EQ(t.KeyCount(), t.LastRec()) << "run " << run;
        // Descending by ID, and each record's ID is its number: the walk meets every record, last first.
        uint32_t expected = t.LastRec();
        for (t.GoTop(); !t.Eof() && expected > 0; t.Skip(1), --expected) {
            ASSERT_EQ(t.RecNo(), expected) << "run " << run;
            ASSERT_EQ(std::get<double>(t.Get(1)), double(expected)) << "run " << run;
            const std::string name = std::get<std::string>(t.Get(2));
            ASSERT_TRUE(name.starts_with("Member ") || name.starts_with("Renamed ")) << "run " << run << ": " << name;
        }
        EXPECT_EQ(expected, 0u) << "run " << run;
        if (committed > 0) {
            EXPECT_TRUE(t.Seek(double(committed), false, false)) << "run " << run;
        }
        const std::vector<uint32_t> byName = ActiveByName(t);
        ASSERT_TRUE(t.SetOrder("NAME"));
        EXPECT_EQ(Walk(t), byName) << "run " << run;
        EXPECT_EQ(t.KeyCount(), byName.size()) << "run " << run;
        areas_.CloseAll();
    }
    EXPECT_GT(committed, 0u) << "no run lived long enough to commit";
}

// What a program stopped in a shared table's commit leaves when it had
// written record `recno` in place and marked the bag pending, before the
// header that tells the others: `name` in the record's NAME, the bag's state
// byte pending. Written by a child process, as by another program (a close in
// this process would let go of its locks).
void LeaveStoppedCommit(const std::string& table, const std::string& bag, uint64_t nameAt, const std::string& name) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int dbf = open(table.c_str(), O_RDWR), cdx = open(bag.c_str(), O_RDWR);
        const char pending = 2;
        const bool written = dbf >= 0 && cdx >= 0 &&
                             pwrite(dbf, name.data(), name.size(), off_t(nameAt)) == ssize_t(name.size()) &&
                             pwrite(cdx, &pending, 1, 7) == 1;
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_GT(pid, 0);
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the stopped program's writes";
}

// TILL.DBF with ten active members, "Member 1" to "Member 10", and its own
// bag ordered by NAME for AKTIF; closed.
void CreateMembers(WorkAreas& areas, const std::string& path) {
    areas.Create(path, {{"ID", 'N', 8, 0}, {"NAME", 'C', 30, 0}, {"AKTIF", 'L', 1, 0}});
    WorkArea& t = areas.Use(path, "", false, false);
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(t.Append(false));
        t.Put(1, double(i));
        t.Put(2, "Member " + std::to_string(i));
        t.Put(3, true);
    }
    ASSERT_TRUE(t.CreateOrder(WorkArea::StructuralBagPath(path), {"NAME", "NAME", "AKTIF", false}));
    areas.CloseAll();
}

// Where record `recno`'s NAME lies in TILL.DBF: past the header (32 bytes, 32
// a field and the terminator) and the records before it, past its deletion
// byte and its ID.
uint64_t NameAt(uint32_t recno) { return 32 + 32 * 3 + 1 + (recno - 1) * uint64_t(1 + 8 + 30 + 1) + 1 + 8; }

std::string Padded(const std::string& name) { return name + std::string(30 - name.size(), ' '); }

// Opened afresh by another program, the table's NAME order walks the active
// records by name, and a seek of `name` finds record `recno`.
void ExpectOpensWhole(const std::string& path, const std::string& name, uint32_t recno) {
    WorkAreas other;
    try {
        WorkArea& o = other.Use(path, "", true, false);
        const std::vector<uint32_t> byName = ActiveByName(o);
        ASSERT_TRUE(o.SetOrder("NAME"));
        EXPECT_EQ(Walk(o), byName);
        EXPECT_TRUE(o.Seek(name, false, false));
        EXPECT_EQ(o.RecNo(), recno);
    } catch (const TableError& e) {
        ADD_FAILURE() << "the table does not open whole: " << e.what();
    }
}

// A program that holds the bag in step and commits after that does not save
// it in step without the stopped program's key: the table would never open
// whole again (a seek misses the record, a walk finds the order corrupt). One
// that only reads the table walks it without finding the order corrupt.
TEST_F(KillTest, AProgramStoppedBeforeItsHeaderLeavesNoBagInStepWithoutItsRecord) {
    const std::string path = PathOf("TILL.DBF");
    CreateMembers(areas_, path);

    WorkArea& t = areas_.Use(path, "", true, false);
    ASSERT_TRUE(t.SetOrder("NAME"));
    ASSERT_EQ(Walk(t).size(), 10u);  // the bag held, and the records read
    WorkAreas reading;               // a program that only reads, its bag held before the stop
    WorkArea& r = reading.Use(path, "", true, true);
    ASSERT_TRUE(r.SetOrder("NAME"));
    ASSERT_TRUE(r.Seek(std::string("Member 3"), false, false));
    LeaveStoppedCommit(path, WorkArea::StructuralBagPath(path), NameAt(5), Padded("Renamed 5"));

    try {
        Walk(r);  // meets record 5 renamed, and goes on from its key as it is now
        const std::vector<uint32_t> byName = ActiveByName(r);
        ASSERT_TRUE(r.SetOrder("NAME"));
        EXPECT_EQ(Walk(r), byName) << "the reading program's walk";
    } catch (const TableError& e) {
        ADD_FAILURE() << "the reading program's walk: " << e.what();
    }
    reading.CloseAll();

    t.GoTo(7);
    ASSERT_TRUE(t.LockRecord(7));
    t.Put(2, std::string("Renamed 7"));
    EXPECT_NO_THROW(t.Commit());
    ASSERT_TRUE(t.SetOrder("NAME"));
    EXPECT_NO_THROW(Walk(t)) << "a walk after the commit";
    areas_.CloseAll();
    ExpectOpensWhole(path, "Renamed 5", 5);
}

// A program that holds the bag pending itself (it read it so after a program
// stopped, and has not saved it since) cannot tell by the bag's state that
// another program stopped in a commit after that: its commit does not save
// the bag in step without that program's key either.
TEST_F(KillTest, AProgramHoldingThePendingBagSavesNoneWithoutALaterStoppedRecord) {
    const std::string path = PathOf("TILL.DBF"), bag = WorkArea::StructuralBagPath(path);
    CreateMembers(areas_, path);
    LeaveStoppedCommit(path, bag, NameAt(5), Padded("Renamed 5"));
    WorkArea& t = areas_.Use(path, "", true, false);  // the bag read pending: its keys built from the table
    LeaveStoppedCommit(path, bag, NameAt(7), Padded("Renamed 7"));

    t.GoTo(2);
    ASSERT_TRUE(t.LockRecord(2));
    t.Put(2, std::string("Renamed 2"));
    EXPECT_NO_THROW(t.Commit());
    areas_.CloseAll();
    ExpectOpensWhole(path, "Renamed 7", 7);
}

}  // namespace
}  // namespace brinsolate::tables::testing
