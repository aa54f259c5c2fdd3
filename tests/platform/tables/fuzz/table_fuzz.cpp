// Hostile table files, with or without their own bag: an open either fails
// with a TableError or gives a table that reads in every order, seeks, builds
// a new order, and takes a new record that reads back the same after a reopen.
// Anything else (a crash, undefined behaviour, another exception) is a find.
//
// An input is the table's bytes, followed by its bag's from the bag's magic on.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

namespace {

constexpr std::string_view kBagMagic("BRIBAG\x1A", 7);
constexpr int kRecordsWalked = 64;

// In memory where there is such a folder: each run saves a bag twice, and a
// rename over a file waits for its data on ext4.
struct Files {
    static std::filesystem::path Root() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    }
    const brinsolate::testing::ScratchFolder folder{"table_fuzz", Root()};
    const std::string table = folder / "T.DBF";
    const std::string bag = folder / "T.CDX";
};

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

void ReadEveryField(WorkArea& t) {
    for (int pos = 1; pos <= t.FieldCount(); ++pos) t.Get(pos);
}

void WalkEveryOrder(WorkArea& t) {
    for (int order = 0; order <= t.OrderCount(); ++order) {
        t.SetOrder(order);
        int walked = 0;
        for (t.GoTop(); !t.Eof() && walked < kRecordsWalked; t.Skip(1), ++walked) {
            ReadEveryField(t);
            t.KeyNo();
            if (const auto key = t.KeyValue()) t.Seek(*key, true, false);
        }
        for (t.GoBottom(); !t.Bof() && !t.Eof() && walked > 0; t.Skip(-1), --walked) ReadEveryField(t);
        t.KeyCount();
    }
}

// Appends a record holding record 1's values (blank ones when there is none) and answers them as read back.
std::vector<FieldValue> AppendCopy(WorkArea& t) {
    t.GoTo(1);
    std::vector<FieldValue> values;
    for (int pos = 1; pos <= t.FieldCount(); ++pos) values.push_back(t.Get(pos));
    if (!t.Append(false)) std::abort();  // nobody else holds a lock
    for (int pos = 1; pos <= t.FieldCount(); ++pos) t.Put(pos, values[size_t(pos - 1)]);
    for (int pos = 1; pos <= t.FieldCount(); ++pos) values[size_t(pos - 1)] = t.Get(pos);
    t.Commit();
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Files files;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t bagAt = input.find(kBagMagic);
    Write(files.table, input.substr(0, bagAt));
    std::filesystem::remove(files.bag);
    if (bagAt != std::string_view::npos) Write(files.bag, input.substr(bagAt));

    std::vector<FieldValue> appended;
    uint32_t count = 0;
    int orders = 0;
    try {
        WorkAreas areas;
        WorkArea& t = areas.Use(files.table, "", false, false);
        WalkEveryOrder(t);
        try {
            t.CreateOrder(files.bag, {"FUZZ", t.Field(1).name, "", true});  // a stored name may be no expression
            WalkEveryOrder(t);
        } catch (const TableError&) {}
        appended = AppendCopy(t);
        count = t.LastRec();
        orders = t.OrderCount();
    } catch (const TableError&) {
        return 0;
    }
    // What was committed opens again, with its bag, and reads back unchanged.
    WorkAreas areas;
    WorkArea& t = areas.Use(files.table, "", true, true);
    if (t.LastRec() != count || t.OrderCount() != orders) std::abort();
    t.GoTo(count);
    for (int pos = 1; pos <= t.FieldCount(); ++pos)
        if (t.Get(pos) != appended[size_t(pos - 1)]) std::abort();
    return 0;
}
