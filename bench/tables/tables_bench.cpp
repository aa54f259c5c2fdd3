// Appends a million report rows with and without one order, seeks 100,000
// keys, writes the same rows with libxbase64 for comparison, and measures
// how many single-record commits a small shared table takes per second with
// and without its index bag.
//   build/bench/bench/tables/tables_bench [--benchmark_...]   (BRI_BENCH_RECORDS overrides the count)
#include <benchmark/benchmark.h>
#include <xbase64/xbase64.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/tables/work_areas.h"

namespace {

using namespace brinsolate::tables;

uint32_t RecordCount() {
    const char* n = std::getenv("BRI_BENCH_RECORDS");
    return n ? uint32_t(std::strtoul(n, nullptr, 10)) : 1'000'000u;
}
constexpr int kSeeks = 100'000;

std::string Scratch(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "bri_tables_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A transaction-history report row; the member id is scattered so the order is not filled in sequence.
const std::vector<FieldDef> kRow = {
    {"KONTRO", 'N', 1, 0},  {"PELANG_ID", 'N', 15, 0}, {"TANGGAL", 'D', 8, 0},  {"PUKUL", 'C', 5, 0},
    {"CATATAN", 'C', 100, 0}, {"DEBET", 'N', 14, 4},    {"KREDIT", 'N', 14, 4},  {"SALDO", 'N', 16, 4},
    {"CABANG", 'C', 100, 0}, {"INPUTIP", 'C', 30, 0},   {"INPUTCOM", 'C', 30, 0}, {"ID", 'N', 15, 0},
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

void BM_EngineSeek(benchmark::State& state) {
    const uint32_t count = RecordCount();
    const std::string path = Scratch("ENGINEIX.DBF");  // left by BM_EngineAppendOneOrder
    WorkAreas areas;
    WorkArea& t = areas.Use(path, "", false, true);
    t.SetOrder("PELANG_ID");
    uint64_t found = 0;
    Timed(state, kSeeks, [&] {
        for (int i = 0; i < kSeeks; ++i) found += t.Seek(MemberId(uint32_t(i) * 7 % count + 1), false, false);
    });
    if (found != uint64_t(kSeeks) * state.iterations()) state.SkipWithError("a stored key was not found");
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

// A till appending one payment line at a time and committing each, into a
// table of 150 records, with and without its bag of one order.
void EngineCommits(benchmark::State& state, bool indexed) {
    constexpr uint32_t kStart = 150, kCommits = 2000;
    const std::string path = Scratch(indexed ? "COMMITIX.DBF" : "COMMIT.DBF");
    Timed(state, kCommits, [&] {
        WorkAreas areas;
        std::filesystem::remove(WorkArea::StructuralBagPath(path));
        areas.Create(path, kRow);
        WorkArea& t = areas.Use(path, "", true, false);
        if (indexed) t.CreateOrder(WorkArea::StructuralBagPath(path), {"PELANG_ID", "PELANG_ID", "", false});
        AppendRows(t, kStart);
        t.Commit();
        for (uint32_t i = 1; i <= kCommits; ++i) {
            t.Append(true);
            t.Put(2, MemberId(i));
            t.Put(5, kNote);
            t.Commit();
        }
        areas.CloseAll();
    });
}

void BM_EngineCommitPlain(benchmark::State& state) { EngineCommits(state, false); }
void BM_EngineCommitWithBag(benchmark::State& state) { EngineCommits(state, true); }

BENCHMARK(BM_EngineAppendPlain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Xbase64AppendPlain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineAppendOneOrder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineSeek)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineCommitPlain)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineCommitWithBag)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "bri_tables_bench");
    if (engineAppendRate > 0 && xbaseAppendRate > 0)
        std::printf("plain append, engine / libxbase64: %.2f times as fast\n", engineAppendRate / xbaseAppendRate);
    return 0;
}
