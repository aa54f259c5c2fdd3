// The repair's check and rebuild of a 1,000,000-record table written by the
// engine (ten fields with DBF_VLD, one record in 1000 never validated),
// against two peers on the same file in the same run, each starting from a
// table just written (in the page cache, as the repair's): dbfdump (shapelib)
// reading every record and counting the validated ones, which must be the
// repair's good records; and cp moving the same bytes the rebuild moves (the
// new file written, the table copied to its backup, the new file copied over
// it), the floor of any rewrite. Each is run three times; the best wall and
// CPU times count.
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/repair/driver_values.h"
#include "data/repair/table_repair.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace {

using namespace brinsolate;
namespace fs = std::filesystem;

constexpr uint32_t kRecords = 1000000;
constexpr int kRuns = 3;

class PlainFiles : public RepairFiles {
public:
    bool Erase(const std::string& path, int) override {
        std::error_code ec;
        fs::remove(path, ec);
        return !fs::exists(path);
    }
    bool Copy(const std::string& source, const std::string& target) override {
        std::error_code ec;
        return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    }
};

class NoProgress : public RepairProgress {
public:
    bool Record(uint32_t, uint32_t) override { return true; }
};

double CpuSeconds() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) + seconds(children.ru_stime);
}

struct Best {
    double wall = 1e9, cpu = 1e9;
};

// `prepare` runs untimed before each timed run of `work`.
Best Measure(const char* name, const std::function<void()>& prepare, const std::function<void()>& work) {
    Best best;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best.wall = std::min(best.wall, wall);
        best.cpu = std::min(best.cpu, CpuSeconds() - cpu);
    }
    std::printf("%-28s %7.3f s wall  %7.3f s CPU\n", name, best.wall, best.cpu);
    return best;
}

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
}

void WriteTable(const std::string& path) {
    tables::WorkAreas areas;
    areas.Create(path, {{"PELANG_ID", 'C', 10, 0},
                        {"NAMA", 'C', 30, 0},
                        {"TANGGAL", 'D', 8, 0},
                        {"JAM", 'C', 8, 0},
                        {"DEBET", 'N', 15, 2},
                        {"KREDIT", 'N', 15, 2},
                        {"SALDO", 'N', 15, 2},
                        {"LUNAS", 'L', 1, 0},
                        {"KASIR", 'C', 10, 0},
                        {"DBF_VLD", 'C', 4, 0}});
    tables::WorkArea& area = areas.Use(path, "", false, false);
    for (uint32_t i = 1; i <= kRecords; ++i) {
        area.Append(false);
        area.Put(1, "M" + std::to_string(1000000 + i));
        area.Put(2, "Member Number " + std::to_string(i));
        area.Put(3, tables::DbfDate::FromYmd(2024, 1 + int(i % 12), 1 + int(i % 28)));
        area.Put(4, std::string("10:11:12"));
        area.Put(5, double(i % 100000) + 0.5);
        area.Put(6, 0.0);
        area.Put(7, double(i) * 3.25);
        area.Put(8, i % 2 == 0);
        area.Put(9, std::string("KASIR01"));
        area.Put(10, std::string(i % 1000 == 0 ? "    " : "MTST"));
    }
    areas.CloseAll();
}

}  // namespace

int main() {
    const brinsolate::testing::ScratchFolder scratch("repair_bench");
    const std::string folder = scratch.Folder(), original = folder + "ORIGINAL.MC2", table = folder + "PAYMENT.MC2";
    WriteTable(original);
    std::printf("table: %u records, %ju bytes\n", kRecords, std::uintmax_t(fs::file_size(original)));

    tables::WorkAreas areas;
    PlainFiles files;
    NoProgress progress;
    TableRepairResult result;
    const auto restore = [&] { files.Copy(original, table); };
    const Best ours = Measure("repair (check + rebuild)", restore, [&] {
        result = RepairTable({folder, "PAYMENT.MC2", ReadDriverValues(areas, table), true}, progress, files);
    });
    std::printf("  status: %s, %u good records\n", result.status.c_str(), result.goodRecords);

    // dbfdump opens only files named ".dbf".
    const std::string peer = folder + "PEER.dbf", counted = folder + "COUNT.TXT";
    const Best dump = Measure(
        "dbfdump, validated counted", [&] { files.Copy(original, peer); },
        [&] { Shell("dbfdump '" + peer + "' | grep -c MTST > '" + counted + "'"); });
    std::ifstream countFile(counted);
    uint32_t validated = 0;
    countFile >> validated;
    if (validated != result.goodRecords)
        std::printf("  DIFFERENT: dbfdump counts %u validated records, the repair %u good ones\n", validated,
                    result.goodRecords);
    const std::string copy = folder + "COPY.MC2", copyNew = folder + "COPY.NEW", copyOld = folder + "COPY.OLD";
    const Best cp = Measure(
        "cp, the rebuild's three files", [&] { files.Copy(original, copy); },
        [&] {
            Shell("cp '" + copy + "' '" + copyNew + "' && cp '" + copy + "' '" + copyOld + "' && cp '" + copyNew +
                  "' '" + copy + "'");
        });
    std::printf("repair / dbfdump: %.2f wall, %.2f CPU; repair / cp: %.2f wall\n", ours.wall / dump.wall,
                ours.cpu / dump.cpu, ours.wall / cp.wall);
    return 0;
}
