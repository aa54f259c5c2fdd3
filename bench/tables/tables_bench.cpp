// Appends a million report rows with and without one order, writes the same
// rows with libxbase64 and the same rows and keys with SQLite (one index) for
// comparison; scans a million records summing one field; seeks 100,000 keys
// in tables of 10,000, 100,000 and 1,000,000 records reading one field of
// each found record, both with the records read before and read the first
// time; opens a million-record table with its order and seeks one key; and
// times single-record commits into shared tables of about 2,000, 10,000 and
// 100,000 records with and without their index bag, the two taking turns.
// Scans, seeks and opens do the same work on both sides (SQLite in one read
// transaction with a cache that holds the whole table) and their results are
// checked equal.
// README.md says what each side does and gives the figures.
//   build/bench/bench/tables/tables_bench [--benchmark_...]   (BRI_BENCH_RECORDS overrides the append count)
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xbase64/xbase64.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../peer_ratio.h"
#include "platform/tables/work_areas.h"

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

std::string Scratch(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "bri_tables_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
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
// SQLite reads its schema; both answer the same field.
void EngineOpenAndSeek(benchmark::State& state, const std::string& path) {
    const uint32_t count = uint32_t(state.range(0));
    const double key = MemberId(count / 2), expected = double(count / 2);
    bool same = true;
    for (auto _ : state) {
        WorkAreas areas;
        WorkArea& t = areas.Use(path, "", false, true);
        t.SetOrder("PELANG_ID");
        same = same && t.Seek(key, false, false) && std::get<double>(t.Get(12)) == expected;
    }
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
    const double key = MemberId(count / 2), expected = double(count / 2);
    bool same = true;
    for (auto _ : state) {
        SqliteReader reader(TablesOf(count).sqlite);
        SqliteStatement lookup(reader.sql.db, "SELECT ID FROM ROWS WHERE PELANG_ID = ?");
        sqlite3_bind_double(lookup.statement, 1, key);
        same = same && sqlite3_step(lookup.statement) == SQLITE_ROW &&
               sqlite3_column_double(lookup.statement, 0) == expected;
    }
    if (!same) state.SkipWithError("the record found differs from the data's");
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

// Each case ends at one of the sizes below: its table is made with kCommits
// records fewer, untimed, then takes kCommits commits.
constexpr uint32_t kCommits = 2000;
constexpr int kCommitRounds = 9;

struct CommitRun {
    double wall = 0, cpu = 0;  // seconds for the kCommits commits
    double keySum = 0;         // PELANG_ID summed over the table reopened (through the order with the bag)
    uint32_t records = 0;
};

std::string CommitTable(bool indexed, uint32_t start) {
    return Scratch(((indexed ? "COMMITIX" : "COMMIT") + std::to_string(start) + ".DBF").c_str());
}

// Makes a shared table of `start` records, with its bag of one order when
// `indexed` (untimed), then times kCommits appends committed one by one;
// reopens the table to read back what was written.
CommitRun RunCommits(bool indexed, uint32_t start) {
    const std::string path = CommitTable(indexed, start);
    const std::string bag = WorkArea::StructuralBagPath(path);
    CommitRun run;
    {
        WorkAreas areas;
        std::filesystem::remove(bag);
        areas.Create(path, kRow);
        WorkArea& t = areas.Use(path, "", true, false);
        if (indexed) t.CreateOrder(bag, {"PELANG_ID", "PELANG_ID", "", false});
        AppendRows(t, start);
        t.Commit();
        const auto wall = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        for (uint32_t i = 1; i <= kCommits; ++i) {
            t.Append(true);
            t.Put(2, MemberId(i));
            t.Put(5, kNote);
            t.Commit();
        }
        run.cpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        areas.CloseAll();
    }
    WorkAreas areas;
    WorkArea& t = areas.Use(path, "", false, true);
    if (indexed && !t.SetOrder("PELANG_ID")) return run;
    for (t.GoTop(); !t.Eof(); t.Skip(1), ++run.records) run.keySum += std::get<double>(t.Get(2));
    return run;
}

// PELANG_ID summed over the records a run writes: the first `start` rows and the committed ones.
double CommittedKeySum(uint32_t start) {
    double sum = 0;
    for (uint32_t i = 1; i <= start; ++i) sum += MemberId(i);
    for (uint32_t i = 1; i <= kCommits; ++i) sum += MemberId(i);
    return sum;
}

struct CommitFigures {
    double plainCpu = 0, plainWall = 0, bagCpu = 0, bagWall = 0;  // microseconds per commit, medians
    double tableMb = 0, bagMb = 0;
};
std::map<uint32_t, CommitFigures> commitFigures;  // by the size the table ends at

double MedianMicroseconds(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2] * 1e6 / kCommits;
}

// Both sides run kCommitRounds times, taking turns at going first so that
// neither meets the machine's load or the file cache in a better state; the
// figures are the medians, and every run must read back the same records.
void BM_EngineCommits(benchmark::State& state) {
    const uint32_t end = uint32_t(state.range(0)), start = end - kCommits;
    std::vector<double> plainCpu, plainWall, bagCpu, bagWall;
    bool same = true;
    for (auto _ : state) {
        for (int round = 0; round < kCommitRounds; ++round) {
            for (const bool indexed : {round % 2 == 1, round % 2 == 0}) {
                const CommitRun run = RunCommits(indexed, start);
                (indexed ? bagCpu : plainCpu).push_back(run.cpu);
                (indexed ? bagWall : plainWall).push_back(run.wall);
                same = same && run.records == end && run.keySum == CommittedKeySum(start);
            }
        }
    }
    if (!same) return state.SkipWithError("the tables read back differ");
    CommitFigures& c = commitFigures[end];
    c = {MedianMicroseconds(plainCpu), MedianMicroseconds(plainWall), MedianMicroseconds(bagCpu),
         MedianMicroseconds(bagWall)};
    const auto size = [](const std::string& path) { return double(std::filesystem::file_size(path)) / 1e6; };
    c.tableMb = size(CommitTable(true, start));
    c.bagMb = size(WorkArea::StructuralBagPath(CommitTable(true, start)));
    state.counters["with bag us"] = c.bagWall;
    state.counters["without us"] = c.plainWall;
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
BENCHMARK(BM_EngineSeek)->Apply(AtSeekSizes);
BENCHMARK(BM_SqliteSeek)->Apply(AtSeekSizes);
BENCHMARK(BM_EngineSeekFirstRead)->Apply(AtSeekSizes);
BENCHMARK(BM_SqliteSeekFirstRead)->Apply(AtSeekSizes);
BENCHMARK(BM_EngineOpenAndSeek)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteOpenAndSeek)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineOpenWithKeyLog)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineCommits)
    ->Arg(2'150)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    brinsolate::bench::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "bri_tables_bench");
    if (engineAppendRate > 0 && xbaseAppendRate > 0)
        std::printf("plain append, engine / libxbase64: %.2f times as fast\n", engineAppendRate / xbaseAppendRate);
    reporter.PrintRatio("scan of 1,000,000 records", "BM_EngineScan/1000000/iterations:1/repeats:5/real_time",
                        "BM_SqliteScan/1000000/iterations:1/repeats:5/real_time");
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
    for (const auto& [end, c] : commitFigures)
        std::printf(
            "single-record commit into %u-%u records (table %.2f MB + bag %.3f MB at the end), median of %d "
            "alternating runs: with the bag %.1f us CPU / %.1f us wall, without %.1f / %.1f; ratio %.2f CPU, %.2f "
            "wall\n",
            end - kCommits, end, c.tableMb, c.bagMb, kCommitRounds, c.bagCpu, c.bagWall, c.plainCpu, c.plainWall,
            c.bagCpu / c.plainCpu, c.bagWall / c.plainWall);
    return 0;
}
