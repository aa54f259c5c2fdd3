// Appends a million report rows with and without one order, writes the same
// rows with libxbase64 and the same rows and keys with SQLite (one index) for
// comparison; scans a million records summing one field, in record order
// and in the order; seeks 100,000 keys
// in tables of 10,000, 100,000 and 1,000,000 records reading one field of
// each found record, both with the records read before and read the first
// time; opens a million-record table with its order and seeks one key, in
// this process and in a fresh one; and times single-record commits one by one
// into tables of about 2,000, 10,000, 100,000 and 1,000,000 records, shared
// and exclusive, with and without their index bag, the four taking turns.
// Scans, seeks and opens do the same work on both sides (SQLite in one read
// transaction with a cache that holds the whole table) and their results are
// checked equal.
// README.md says what each side does and gives the figures.
//   build/bench/bench/tables/tables_bench [--benchmark_...]   (BRI_BENCH_RECORDS overrides the append count)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xbase64/xbase64.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../peer_ratio.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/work_areas.h"

extern char** environ;

namespace {

using namespace brinsolate::tables;

uint32_t RecordCount() {
    static const uint32_t count = [] {
        const char* n = std::getenv("BRI_BENCH_RECORDS");
        return n ? uint32_t(std::strtoul(n, nullptr, 10)) : 1'000'000u;
    }();
    return count;
}
constexpr int kSeeks = 100'000;

// The run's own scratch folder in the temporary folder, made at its first
// use and removed at the run's end: two runs at once never touch each
// other's files.
std::string Scratch(const char* name) {
    static const brinsolate::testing::ScratchFolder runFolder("tables_bench");
    return runFolder / name;
}

// A transaction-history report row; the member id is scattered so the order is not filled in sequence.
const std::vector<FieldDef> kRow = {
    {"KONTRO", 'N', 1, 0},    {"PELANG_ID", 'N', 15, 0}, {"TANGGAL", 'D', 8, 0},   {"PUKUL", 'C', 5, 0},
    {"CATATAN", 'C', 100, 0}, {"DEBET", 'N', 14, 4},     {"KREDIT", 'N', 14, 4},   {"SALDO", 'N', 16, 4},
    {"CABANG", 'C', 100, 0},  {"INPUTIP", 'C', 30, 0},   {"INPUTCOM", 'C', 30, 0}, {"ID", 'N', 15, 0},
};
double MemberId(uint32_t i) { return double((uint64_t(i) * 2654435761u) % 1000003u); }
const std::string kNote = "Top up tunai loket 1";

double engineAppendRate = 0, xbaseAppendRate = 0;  // records per second, for the closing ratio

// Runs the timed body once per iteration and answers the records per second over all of them.
template <class Body>
double Timed(benchmark::State& state, uint32_t records, Body body) {
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        spent += std::chrono::steady_clock::now() - start;
    }
    const double rate = double(records) * double(state.iterations()) / spent.count();
    state.counters["per second"] = rate;
    return rate;
}

void AppendRows(WorkArea& t, uint32_t count) {
    const DbfDate date = DbfDate::FromYmd(2024, 4, 4);
    for (uint32_t i = 1; i <= count; ++i) {
        t.Append(false);
        t.Put(1, 1.0);
        t.Put(2, MemberId(i));
        t.Put(3, date);
        t.Put(4, std::string("13:05"));
        t.Put(5, kNote);
        t.Put(6, 150000.5);
        t.Put(7, 0.0);
        t.Put(8, 1234567.8912);
        t.Put(9, std::string("Cabang Pusat"));
        t.Put(10, std::string("192.168.1.10"));
        t.Put(11, std::string("KASIR-01"));
        t.Put(12, double(i));
    }
}

void EngineAppend(benchmark::State& state, bool indexed) {
    const uint32_t count = RecordCount();
    const std::string path = Scratch(indexed ? "ENGINEIX.DBF" : "ENGINE.DBF");
    const double rate = Timed(state, count, [&] {
        WorkAreas areas;
        std::filesystem::remove(WorkArea::StructuralBagPath(path));
        areas.Create(path, kRow);
        WorkArea& t = areas.Use(path, "", false, false);
        if (indexed) t.CreateOrder(WorkArea::StructuralBagPath(path), {"PELANG_ID", "PELANG_ID", "", false});
        AppendRows(t, count);
        areas.CloseAll();
    });
    if (!indexed) engineAppendRate = rate;
}

void BM_EngineAppendPlain(benchmark::State& state) { EngineAppend(state, false); }
void BM_EngineAppendOneOrder(benchmark::State& state) { EngineAppend(state, true); }

// SQLite as an application would use it for the same table: one indexed
// column, a prepared lookup that fetches the whole row.
struct SqliteDb {
    sqlite3* db = nullptr;
    explicit SqliteDb(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~SqliteDb() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};
struct SqliteStatement {
    sqlite3_stmt* statement = nullptr;
    SqliteStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(statement); }
};

// Makes the SQLite table of `count` rows with its index; answers whether it could.
bool MakeSqliteTable(const std::string& path, uint32_t count) {
    std::filesystem::remove(path);
    SqliteDb sql(path);
    bool made = sql.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") &&
                sql.Exec(
                    "CREATE TABLE ROWS (KONTRO REAL, PELANG_ID REAL, TANGGAL TEXT, PUKUL TEXT, CATATAN TEXT, "
                    "DEBET REAL, KREDIT REAL, SALDO REAL, CABANG TEXT, INPUTIP TEXT, INPUTCOM TEXT, ID REAL);"
                    "CREATE INDEX PELANG ON ROWS (PELANG_ID);") &&
                sql.Exec("BEGIN");
    SqliteStatement insert(sql.db,
                           "INSERT INTO ROWS VALUES (1, ?, '20240404', '13:05', ?, 150000.5, 0, "
                           "1234567.8912, 'Cabang Pusat', '192.168.1.10', 'KASIR-01', ?)");
    for (uint32_t i = 1; made && i <= count; ++i) {
        sqlite3_bind_double(insert.statement, 1, MemberId(i));
        sqlite3_bind_text(insert.statement, 2, kNote.c_str(), int(kNote.size()), SQLITE_STATIC);
        sqlite3_bind_double(insert.statement, 3, double(i));
        made = sqlite3_step(insert.statement) == SQLITE_DONE && sqlite3_reset(insert.statement) == SQLITE_OK;
    }
    return made && sql.Exec("COMMIT");
}

void BM_SqliteAppendOneIndex(benchmark::State& state) {
    const uint32_t count = RecordCount();
    bool made = true;
    Timed(state, count, [&] { made = MakeSqliteTable(Scratch("SQLITE.DB"), count); });
    if (!made) state.SkipWithError("SQLite cannot make the table");
}

// ---- scans and seeks: the same tables on both sides, made once, untimed ----

// The engine's table with its order on PELANG_ID and SQLite's with its index, of `count` rows.
struct ReadTables {
    std::string dbf, sqlite;
};
const ReadTables& TablesOf(uint32_t count) {
    static std::map<uint32_t, ReadTables> made;
    auto [it, added] = made.try_emplace(count);
    if (added) {
        it->second = {Scratch(("READ" + std::to_string(count) + ".DBF").c_str()),
                      Scratch(("READ" + std::to_string(count) + ".DB").c_str())};
        WorkAreas areas;
        areas.Create(it->second.dbf, kRow);
        WorkArea& t = areas.Use(it->second.dbf, "", false, false);
        t.CreateOrder(WorkArea::StructuralBagPath(it->second.dbf), {"PELANG_ID", "PELANG_ID", "", false});
        AppendRows(t, count);
        areas.CloseAll();
        if (!MakeSqliteTable(it->second.sqlite, count)) it->second.sqlite.clear();
        const auto size = [](const std::string& path) { return double(std::filesystem::file_size(path)) / 1e6; };
        std::printf("%u records: table %.1f MB + bag %.1f MB; SQLite %.1f MB\n", count, size(it->second.dbf),
                    size(WorkArea::StructuralBagPath(it->second.dbf)),
                    it->second.sqlite.empty() ? 0.0 : size(it->second.sqlite));
    }
    return it->second;
}

// SQLite opened for reading with a cache that holds the whole table, inside one read transaction.
struct SqliteReader {
    SqliteDb sql;
    explicit SqliteReader(const std::string& path) : sql(path) {
        sql.Exec("PRAGMA cache_size=-2000000; PRAGMA mmap_size=0;");
        sql.Exec("BEGIN");
    }
    ~SqliteReader() { sql.Exec("COMMIT"); }
};

// Runs `pass` once untimed, so both sides start warm, then times it; every
// pass must answer `expected`.
template <class Pass>
void TimedPasses(benchmark::State& state, uint32_t items, double expected, Pass pass) {
    bool same = pass() == expected;
    Timed(state, items, [&] { same = same && pass() == expected; });
    state.counters["records"] = double(state.range(0));
    if (!same) state.SkipWithError("the sum differs from the data's");
}

// The sum of ID over every record: 1 + 2 + ... + count.
double ScanSum(uint32_t count) { return double(count) * (double(count) + 1) / 2; }

void BM_EngineScan(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    WorkAreas areas;
    WorkArea& t = areas.Use(TablesOf(count).dbf, "", false, true);
    TimedPasses(state, count, ScanSum(count), [&] {
        double sum = 0;
        for (t.GoTop(); !t.Eof(); t.Skip(1)) sum += std::get<double>(t.Get(12));
        return sum;
    });
}

void BM_SqliteScan(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    if (TablesOf(count).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    SqliteReader reader(TablesOf(count).sqlite);
    SqliteStatement scan(reader.sql.db, "SELECT ID FROM ROWS");
    TimedPasses(state, count, ScanSum(count), [&] {
        double sum = 0;
        while (sqlite3_step(scan.statement) == SQLITE_ROW) sum += sqlite3_column_double(scan.statement, 0);
        sqlite3_reset(scan.statement);
        return sum;
    });
}

// A walk of the order: every record in member-id order, summing ID; SQLite
// reads the rows through its index in the same order.
void BM_EngineWalk(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    WorkAreas areas;
    WorkArea& t = areas.Use(TablesOf(count).dbf, "", false, true);
    t.SetOrder("PELANG_ID");
    TimedPasses(state, count, ScanSum(count), [&] {
        double sum = 0;
        for (t.GoTop(); !t.Eof(); t.Skip(1)) sum += std::get<double>(t.Get(12));
        return sum;
    });
}

void BM_SqliteWalk(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    if (TablesOf(count).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    SqliteReader reader(TablesOf(count).sqlite);
    SqliteStatement walk(reader.sql.db, "SELECT ID FROM ROWS INDEXED BY PELANG ORDER BY PELANG_ID");
    TimedPasses(state, count, ScanSum(count), [&] {
        double sum = 0;
        while (sqlite3_step(walk.statement) == SQLITE_ROW) sum += sqlite3_column_double(walk.statement, 0);
        sqlite3_reset(walk.statement);
        return sum;
    });
}

// The keys looked up, in the order both sides look them up: the key of record
// i * 7 % count + 1, whose ID is that record number (the keys are distinct;
// the first `count` of them name every record once).
uint32_t SeekRecord(int i, uint32_t count) { return uint32_t(uint64_t(i) * 7 % count + 1); }
double SeekSum(uint32_t count, int seeks = kSeeks) {
    double sum = 0;
    for (int i = 0; i < seeks; ++i) sum += double(SeekRecord(i, count));
    return sum;
}

// The engine's table opened with its order set, and one pass of `seeks` lookups reading ID of each record found.
struct EngineSeeker {
    WorkAreas areas;
    WorkArea& t;
    explicit EngineSeeker(uint32_t count) : t(areas.Use(TablesOf(count).dbf, "", false, true)) {
        t.SetOrder("PELANG_ID");
    }
    double Pass(uint32_t count, int seeks) {
        double sum = 0;
        for (int i = 0; i < seeks; ++i)
            if (t.Seek(MemberId(SeekRecord(i, count)), false, false)) sum += std::get<double>(t.Get(12));
        return sum;
    }
};

// The same for SQLite: its file opened for reading, the lookup prepared.
struct SqliteSeeker {
    SqliteReader reader;
    SqliteStatement lookup;
    explicit SqliteSeeker(uint32_t count)
        : reader(TablesOf(count).sqlite), lookup(reader.sql.db, "SELECT ID FROM ROWS WHERE PELANG_ID = ?") {}
    double Pass(uint32_t count, int seeks) {
        double sum = 0;
        for (int i = 0; i < seeks; ++i) {
            sqlite3_bind_double(lookup.statement, 1, MemberId(SeekRecord(i, count)));
            if (sqlite3_step(lookup.statement) == SQLITE_ROW) sum += sqlite3_column_double(lookup.statement, 0);
            sqlite3_reset(lookup.statement);
        }
        return sum;
    }
};

void BM_EngineSeek(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    EngineSeeker seeker(count);
    TimedPasses(state, kSeeks, SeekSum(count), [&] { return seeker.Pass(count, kSeeks); });
}

void BM_SqliteSeek(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    if (TablesOf(count).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    SqliteSeeker seeker(count);
    TimedPasses(state, kSeeks, SeekSum(count), [&] { return seeker.Pass(count, kSeeks); });
}

// Seeks whose records neither side has read since it opened the file (the
// file itself is in the system's cache): each pass opens afresh, untimed,
// and looks up each record at most once, up to 100,000 of them.
template <class Seeker>
void FirstReadSeeks(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    const int seeks = int(std::min<uint32_t>(count, kSeeks));
    bool same = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto seeker = std::make_unique<Seeker>(count);
        state.ResumeTiming();
        same = same && seeker->Pass(count, seeks) == SeekSum(count, seeks);
        state.PauseTiming();
        seeker.reset();
        state.ResumeTiming();
    }
    state.counters["seeks"] = seeks;
    if (!same) state.SkipWithError("the sum differs from the data's");
}

void BM_EngineSeekFirstRead(benchmark::State& state) { FirstReadSeeks<EngineSeeker>(state); }
void BM_SqliteSeekFirstRead(benchmark::State& state) {
    if (TablesOf(uint32_t(state.range(0))).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    FirstReadSeeks<SqliteSeeker>(state);
}

// Opening a table with its order and reading the record of one key, as a
// program does when it starts: the engine reads and checks the table's bag,
// SQLite reads its schema; both answer the same field, that of the middle record.
bool EngineOpensAndFinds(const std::string& path, uint32_t count) {
    WorkAreas areas;
    WorkArea& t = areas.Use(path, "", false, true);
    t.SetOrder("PELANG_ID");
    return t.Seek(MemberId(count / 2), false, false) && std::get<double>(t.Get(12)) == double(count / 2);
}

bool SqliteOpensAndFinds(const std::string& path, uint32_t count) {
    SqliteReader reader(path);
    SqliteStatement lookup(reader.sql.db, "SELECT ID FROM ROWS WHERE PELANG_ID = ?");
    sqlite3_bind_double(lookup.statement, 1, MemberId(count / 2));
    return sqlite3_step(lookup.statement) == SQLITE_ROW && sqlite3_column_double(lookup.statement, 0) == count / 2;
}

void EngineOpenAndSeek(benchmark::State& state, const std::string& path) {
    const uint32_t count = uint32_t(state.range(0));
    bool same = true;
    for (auto _ : state) same = EngineOpensAndFinds(path, count) && same;
    if (!same) state.SkipWithError("the record found differs from the data's");
}

void BM_EngineOpenAndSeek(benchmark::State& state) { EngineOpenAndSeek(state, TablesOf(uint32_t(state.range(0))).dbf); }

// A copy of the read table whose bag ends in a key log about as long as the
// engine lets it grow before a commit writes the bag whole (and cuts it back).
// Each step changes one record's key, commits, changes it back and commits;
// the steps from one whole write to the next are counted, and after the next
// whole write as many less two are made.
std::string TableWithKeyLog(uint32_t count) {
    const std::string path = Scratch(("LOGGED" + std::to_string(count) + ".DBF").c_str());
    const std::string bag = WorkArea::StructuralBagPath(path);
    const auto copied = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(TablesOf(count).dbf, path, copied);
    std::filesystem::copy_file(WorkArea::StructuralBagPath(TablesOf(count).dbf), bag, copied);
    WorkAreas areas;
    WorkArea& t = areas.Use(path, "", false, false);
    int steps = 0;
    // Answers whether a commit of the step wrote the bag whole: it became smaller.
    const auto step = [&] {
        const uint32_t recno = SeekRecord(steps++, count);
        bool whole = false;
        for (const double id : {MemberId(recno) + 1, MemberId(recno)}) {
            const auto before = std::filesystem::file_size(bag);
            t.GoTo(recno);
            t.Put(2, id);
            t.Commit();
            whole = whole || std::filesystem::file_size(bag) < before;
        }
        return whole;
    };
    while (!step()) {}
    int cycle = 1;
    while (!step()) ++cycle;
    for (int i = 0; i < cycle - 2; ++i) step();
    return path;
}

void BM_EngineOpenWithKeyLog(benchmark::State& state) {
    static std::map<uint32_t, std::string> made;
    const uint32_t count = uint32_t(state.range(0));
    auto [it, added] = made.try_emplace(count);
    if (added) it->second = TableWithKeyLog(count);
    EngineOpenAndSeek(state, it->second);
}

void BM_SqliteOpenAndSeek(benchmark::State& state) {
    const uint32_t count = uint32_t(state.range(0));
    if (TablesOf(count).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    bool same = true;
    for (auto _ : state) same = SqliteOpensAndFinds(TablesOf(count).sqlite, count) && same;
    if (!same) state.SkipWithError("the record found differs from the data's");
}

// ---- the same open in a fresh process ----

// A program opens its tables when it starts: all the memory the open takes is
// new to the process, where the cases above reuse what the runs before freed.
// The bench starts itself as that process (main: --fresh-open engine|sqlite
// PATH COUNT), which times the open and the seek and prints its CPU and wall
// milliseconds.
constexpr char kFreshOpen[] = "--fresh-open";

int FreshOpenChild(const std::string& kind, const std::string& path, uint32_t count) {
    const std::clock_t cpu = std::clock();
    const auto wall = std::chrono::steady_clock::now();
    const bool same = kind == "engine" ? EngineOpensAndFinds(path, count) : SqliteOpensAndFinds(path, count);
    const double cpuMs = double(std::clock() - cpu) * 1e3 / CLOCKS_PER_SEC;
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    std::printf("%.3f %.3f\n", cpuMs, wallMs);
    return same ? 0 : 1;
}

struct FreshOpen {
    double cpuMs = 0, wallMs = 0;
    bool same = false;
};
std::map<std::string, std::vector<FreshOpen>> freshOpens;  // by kind

FreshOpen RunFreshOpen(const std::string& kind, const std::string& path, uint32_t count) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string(), flag = kFreshOpen, which = kind,
                table = path, records = std::to_string(count);
    char* argv[] = {self.data(), flag.data(), which.data(), table.data(), records.data(), nullptr};
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    FreshOpen open;
    if (!started || waitpid(pid, &status, 0) != pid) return open;
    open.same = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                std::sscanf(said.c_str(), "%lf %lf", &open.cpuMs, &open.wallMs) == 2;
    return open;
}

void FreshOpens(benchmark::State& state, const std::string& kind, const std::string& path) {
    const uint32_t count = uint32_t(state.range(0));
    bool same = true;
    for (auto _ : state) {
        const FreshOpen open = RunFreshOpen(kind, path, count);
        state.SetIterationTime(open.wallMs / 1e3);
        state.counters["CPU ms"] = open.cpuMs;
        freshOpens[kind].push_back(open);
        same = same && open.same;
    }
    if (!same) state.SkipWithError("the fresh process did not find the record");
}

void BM_EngineOpenFreshProcess(benchmark::State& state) {
    FreshOpens(state, "engine", TablesOf(uint32_t(state.range(0))).dbf);
}
void BM_SqliteOpenFreshProcess(benchmark::State& state) {
    if (TablesOf(uint32_t(state.range(0))).sqlite.empty()) return state.SkipWithError("SQLite cannot make the table");
    FreshOpens(state, "sqlite", TablesOf(uint32_t(state.range(0))).sqlite);
}

void BM_Xbase64AppendPlain(benchmark::State& state) {
    const uint32_t count = RecordCount();
    const std::string path = Scratch("XBASE.DBF");
    std::vector<xbSchema> schema;
    for (const FieldDef& f : kRow) {
        xbSchema s{};
        std::snprintf(s.FieldName, sizeof s.FieldName, "%s", f.name.c_str());
        s.Type = f.type;
        s.FieldLen = uint8_t(f.length);
        s.NoOfDecs = uint8_t(f.decimals);
        schema.push_back(s);
    }
    schema.push_back(xbSchema{});
    bool created = true;
    xbaseAppendRate = Timed(state, count, [&] {
        xbXBase x;
        xbDbf dbf(&x);
        if (dbf.CreateDatabase(path.c_str(), schema.data(), XB_OVERLAY) != XB_NO_ERROR) {
            created = false;
            return;
        }
        dbf.AutoLockOff();
        for (uint32_t i = 1; i <= count; ++i) {
            dbf.BlankRecord();
            dbf.PutDoubleField(xbShort(0), 1.0);
            dbf.PutDoubleField(xbShort(1), MemberId(i));
            dbf.PutField(xbShort(2), "20240404");
            dbf.PutField(xbShort(3), "13:05");
            dbf.PutField(xbShort(4), kNote.c_str());
            dbf.PutDoubleField(xbShort(5), 150000.5);
            dbf.PutDoubleField(xbShort(6), 0.0);
            dbf.PutDoubleField(xbShort(7), 1234567.8912);
            dbf.PutField(xbShort(8), "Cabang Pusat");
            dbf.PutField(xbShort(9), "192.168.1.10");
            dbf.PutField(xbShort(10), "KASIR-01");
            dbf.PutDoubleField(xbShort(11), double(i));
            dbf.AppendRecord();
        }
        dbf.CloseDatabase();
    });
    if (!created) {
        xbaseAppendRate = 0;
        state.SkipWithError("libxbase64 cannot create the table");
    }
}

// ---- single-record commits: a till appending one payment line at a time ----

// The sizes the commit cases end at and how many commits each times: its table
// is made with that many records fewer, untimed. At 1,000,000 records a commit
// writes the bag whole about every 13,000 commits (when the key log passes a
// 32nd of the 12 MB of keys, at 29 bytes a commit), so that case times 16,000.
struct CommitSize {
    uint32_t end, commits;
};
constexpr CommitSize kCommitSizes[] = {{2'150, 2'000}, {10'000, 2'000}, {100'000, 2'000}, {1'000'000, 16'000}};
constexpr int kCommitRounds = 9;

// How a commit case holds its table: shared with other programs or exclusive, with its bag of one order or without.
struct CommitSide {
    bool shared, indexed;
    const char* Name() const {
        return shared ? (indexed ? "shared, with the bag" : "shared, without")
                      : (indexed ? "exclusive, with the bag" : "exclusive, without");
    }
};
constexpr CommitSide kCommitSides[] = {{true, true}, {true, false}, {false, true}, {false, false}};

struct CommitRun {
    std::vector<double> seconds;  // each commit's wall time
    double cpu = 0;               // CPU seconds of them all
    bool same = false;            // the table read back holds every record, and the order every key
};

std::string CommitTable(bool indexed, uint32_t start, const char* use) {
    return Scratch(((indexed ? "COMMITIX" : "COMMIT") + std::to_string(start) + use + ".DBF").c_str());
}

// The table a run starts from, made once: `start` rows appended in an exclusive
// open, with the order when `indexed`, so that no run begins holding a lock.
const std::string& CommitTemplate(bool indexed, uint32_t start) {
    static std::map<std::pair<bool, uint32_t>, std::string> made;
    auto [it, added] = made.try_emplace({indexed, start});
    if (added) {
        it->second = CommitTable(indexed, start, "T");
        WorkAreas areas;
        std::filesystem::remove(WorkArea::StructuralBagPath(it->second));
        areas.Create(it->second, kRow);
        WorkArea& t = areas.Use(it->second, "", false, false);
        if (indexed) t.CreateOrder(WorkArea::StructuralBagPath(it->second), {"PELANG_ID", "PELANG_ID", "", false});
        AppendRows(t, start);
        areas.CloseAll();
    }
    return it->second;
}

// Makes `path` the template's table again. The runs only append to it: once
// copied, it is the template again with the template's length, header (count,
// date, writes) and last byte (the end mark), without copying 343 MB a run.
void MakeTemplateCopy(const std::string& from, const std::string& path) {
    if (!std::filesystem::exists(path)) {
        std::filesystem::copy_file(from, path);
        return;
    }
    const uintmax_t length = std::filesystem::file_size(from);
    std::filesystem::resize_file(path, length);
    std::ifstream in(from, std::ios::binary);
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    char head[32], last = 0;
    in.read(head, sizeof head);
    in.seekg(std::streamoff(length - 1));
    in.get(last);
    out.write(head, sizeof head);
    out.seekp(std::streamoff(length - 1));
    out.put(last);
}

// A copy of the template, opened as the side says, takes `commits` appends
// committed one by one, each timed; then the table is read back.
CommitRun RunCommits(CommitSide side, const CommitSize& size) {
    const uint32_t start = size.end - size.commits;
    const std::string& from = CommitTemplate(side.indexed, start);
    const std::string path = CommitTable(side.indexed, start, "");
    const std::string bag = WorkArea::StructuralBagPath(path);
    MakeTemplateCopy(from, path);
    std::filesystem::remove(bag);
    if (side.indexed) std::filesystem::copy_file(WorkArea::StructuralBagPath(from), bag);
    CommitRun run;
    run.seconds.reserve(size.commits);
    {
        WorkAreas areas;
        WorkArea& t = areas.Use(path, "", side.shared, false);
        const std::clock_t cpu = std::clock();
        for (uint32_t i = start + 1; i <= size.end; ++i) {
            const auto wall = std::chrono::steady_clock::now();
            t.Append(true);
            t.Put(2, MemberId(i));
            t.Put(5, kNote);
            t.Commit();
            run.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
        }
        run.cpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        areas.CloseAll();
    }
    WorkAreas areas;
    WorkArea& t = areas.Use(path, "", false, true);
    double sum = 0, expected = 0;
    for (t.GoTop(); !t.Eof(); t.Skip(1)) sum += std::get<double>(t.Get(2));
    for (uint32_t i = 1; i <= size.end; ++i) expected += MemberId(i);
    run.same = t.LastRec() == size.end && sum == expected;
    if (side.indexed && run.same) {
        run.same = t.SetOrder("PELANG_ID") && t.KeyCount() == size.end;
        for (uint32_t i = start + 1; run.same && i <= size.end; ++i)
            run.same = t.Seek(MemberId(i), false, false) && t.RecNo() == i;
    }
    return run;
}

struct CommitFigures {
    double median = 0, p99 = 0, max = 0;  // microseconds a commit, wall time, over every run
    double cpu = 0;                       // microseconds a commit, CPU time, the median of the runs
};
std::map<uint32_t, std::map<std::string, CommitFigures>> commitFigures;  // by the size the table ends at, by side
std::map<uint32_t, std::pair<double, double>> commitFileMb;              // the table and its bag at the end

CommitFigures FiguresOf(std::vector<double> seconds, std::vector<double> cpuPerCommit) {
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuPerCommit.begin(), cpuPerCommit.end());
    const auto at = [&](double share) { return seconds[size_t(share * double(seconds.size() - 1))] * 1e6; };
    return {at(0.5), at(0.99), seconds.back() * 1e6, cpuPerCommit[cpuPerCommit.size() / 2] * 1e6};
}

// The sides run kCommitRounds times, taking turns at going first so that none
// meets the machine's load or the file cache in a better state; every run must
// read back what it wrote.
void BM_EngineCommits(benchmark::State& state) {
    const CommitSize& size = kCommitSizes[state.range(0)];
    std::map<std::string, std::vector<double>> seconds, cpu;
    bool same = true;
    for (auto _ : state) {
        for (int round = 0; round < kCommitRounds; ++round) {
            for (size_t i = 0; i < std::size(kCommitSides); ++i) {
                const CommitSide side = kCommitSides[(i + size_t(round)) % std::size(kCommitSides)];
                const CommitRun run = RunCommits(side, size);
                seconds[side.Name()].insert(seconds[side.Name()].end(), run.seconds.begin(), run.seconds.end());
                cpu[side.Name()].push_back(run.cpu / size.commits);
                same = same && run.same;
            }
        }
    }
    if (!same) return state.SkipWithError("a table read back differs from what was written");
    const std::string table = CommitTable(true, size.end - size.commits, "");
    const auto mb = [](const std::string& path) { return double(std::filesystem::file_size(path)) / 1e6; };
    commitFileMb[size.end] = {mb(table), mb(WorkArea::StructuralBagPath(table))};
    for (const CommitSide& side : kCommitSides) {
        const CommitFigures f = FiguresOf(seconds[side.Name()], cpu[side.Name()]);
        commitFigures[size.end][side.Name()] = f;
        state.counters[std::string(side.Name()) + " max ms"] = f.max / 1e3;
    }
}

// The fresh-process opens: 1,000,000 records, nine processes each, timed by the processes.
void InFreshProcesses(benchmark::internal::Benchmark* opens) {
    opens->Arg(1'000'000)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// The seek cases: 10,000, 100,000 and 1,000,000 records, five times each.
void AtSeekSizes(benchmark::internal::Benchmark* seeks) {
    seeks->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Repetitions(5);
    seeks->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_EngineAppendPlain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Xbase64AppendPlain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineAppendOneOrder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteAppendOneIndex)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineScan)->Arg(1'000'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteScan)->Arg(1'000'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineWalk)->Arg(1'000'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteWalk)->Arg(1'000'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineSeek)->Apply(AtSeekSizes);
BENCHMARK(BM_SqliteSeek)->Apply(AtSeekSizes);
BENCHMARK(BM_EngineSeekFirstRead)->Apply(AtSeekSizes);
BENCHMARK(BM_SqliteSeekFirstRead)->Apply(AtSeekSizes);
BENCHMARK(BM_EngineOpenAndSeek)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteOpenAndSeek)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineOpenWithKeyLog)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineOpenFreshProcess)->Apply(InFreshProcesses);
BENCHMARK(BM_SqliteOpenFreshProcess)->Apply(InFreshProcesses);
BENCHMARK(BM_EngineCommits)
    ->DenseRange(0, int(std::size(kCommitSizes)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == kFreshOpen)
        return FreshOpenChild(argv[2], argv[3], uint32_t(std::strtoul(argv[4], nullptr, 10)));
    benchmark::Initialize(&argc, argv);
    brinsolate::bench::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (engineAppendRate > 0 && xbaseAppendRate > 0)
        std::printf("plain append, engine / libxbase64: %.2f times as fast\n", engineAppendRate / xbaseAppendRate);
    reporter.PrintRatio("scan of 1,000,000 records", "BM_EngineScan/1000000/iterations:1/repeats:5/real_time",
                        "BM_SqliteScan/1000000/iterations:1/repeats:5/real_time");
    reporter.PrintRatio("walk of the order, 1,000,000 records",
                        "BM_EngineWalk/1000000/iterations:1/repeats:5/real_time",
                        "BM_SqliteWalk/1000000/iterations:1/repeats:5/real_time");
    for (const char* count : {"10000", "100000", "1000000"}) {
        reporter.PrintRatio((std::string("100,000 seeks in ") + count + " records").c_str(),
                            std::string("BM_EngineSeek/") + count + "/iterations:1/repeats:5/real_time",
                            std::string("BM_SqliteSeek/") + count + "/iterations:1/repeats:5/real_time");
        reporter.PrintRatio((std::string("seeks of records read the first time in ") + count + " records").c_str(),
                            std::string("BM_EngineSeekFirstRead/") + count + "/iterations:1/repeats:5/real_time",
                            std::string("BM_SqliteSeekFirstRead/") + count + "/iterations:1/repeats:5/real_time");
    }
    reporter.PrintRatio("open of 1,000,000 records with the order and one seek",
                        "BM_EngineOpenAndSeek/1000000/repeats:5/real_time",
                        "BM_SqliteOpenAndSeek/1000000/repeats:5/real_time");
    reporter.PrintRatio("the same open with the bag's key log nearly at its longest, against the open without",
                        "BM_EngineOpenWithKeyLog/1000000/repeats:5/real_time",
                        "BM_EngineOpenAndSeek/1000000/repeats:5/real_time");
    if (freshOpens["engine"].size() > 0 && freshOpens["sqlite"].size() > 0) {
        // Medians and bests of the processes' own figures.
        const auto figure = [](const std::string& kind, double FreshOpen::*which, bool best) {
            std::vector<double> values;
            for (const FreshOpen& open : freshOpens[kind]) values.push_back(open.*which);
            std::sort(values.begin(), values.end());
            return best ? values.front() : values[values.size() / 2];
        };
        std::printf(
            "open of 1,000,000 records with the order and one seek in a fresh process, median (best) of %zu: "
            "engine %.1f (%.1f) ms CPU / %.1f (%.1f) ms wall, SQLite %.1f (%.1f) ms CPU / %.1f (%.1f) ms wall\n",
            freshOpens["engine"].size(), figure("engine", &FreshOpen::cpuMs, false),
            figure("engine", &FreshOpen::cpuMs, true), figure("engine", &FreshOpen::wallMs, false),
            figure("engine", &FreshOpen::wallMs, true), figure("sqlite", &FreshOpen::cpuMs, false),
            figure("sqlite", &FreshOpen::cpuMs, true), figure("sqlite", &FreshOpen::wallMs, false),
            figure("sqlite", &FreshOpen::wallMs, true));
    }
    for (const CommitSize& size : kCommitSizes) {
        const auto it = commitFigures.find(size.end);
        if (it == commitFigures.end()) continue;
        const auto [tableMb, bagMb] = commitFileMb[size.end];
        std::printf(
            "single-record commits into %u-%u records (table %.2f MB + bag %.3f MB at the end), %u a run, %d runs:\n",
            size.end - size.commits, size.end, tableMb, bagMb, size.commits, kCommitRounds);
        for (const CommitSide& side : kCommitSides) {
            const CommitFigures& f = it->second.at(side.Name());
            std::printf("  %-24s median %7.1f us, p99 %7.1f us, max %9.1f us wall; CPU %6.1f us a commit on average\n",
                        side.Name(), f.median, f.p99, f.max, f.cpu);
        }
    }
    return 0;
}
