// The other program of the two-program tests (two_programs_test.cpp). The
// table has the fields ID (N) and TEXT (C). Exit codes: 0 done, 3 refused
// (the table or lock is held elsewhere), 1 failed (the reason on standard error).
//   table_share_child append TABLE COUNT NAME FOLDER
//       opens TABLE shared, makes FOLDER/NAME.ready, waits for FOLDER/go, then
//       appends COUNT records, each committed: ID its record number, TEXT "NAME i"
//   table_share_child open TABLE shared|exclusive
//   table_share_child lock TABLE RECNO|file    (opens TABLE shared)
//   table_share_child change TABLE TEXT
//       opens TABLE shared, puts TEXT into record 1 and appends record ID 99 with TEXT
//   table_share_child add TABLE TEXT
//       opens TABLE (whose TEXT is a text or a memo) shared and appends a
//       record: ID its record number, TEXT
//   table_share_child put TABLE RECNO TEXT
//       opens TABLE shared and puts TEXT into record RECNO
//   table_share_child twoareas TABLE FOLDER
//       opens TABLE shared in two work areas A and B. A appends a record and
//       puts its fields without writing it; B appends a record of its own,
//       when it may, and commits it, then puts "CHANGED BY B" into record 1
//       and commits. Then it makes FOLDER/twoareas.ready, waits for FOLDER/go
//       and ends as a kill ends it: nothing more written, no table closed
//   table_share_child rename TABLE COUNT FOLDER
//       opens TABLE shared, makes FOLDER/rename.ready, then COUNT times gives
//       one of the first eight records a new TEXT (lock, put, commit, unlock),
//       every fiftieth time appends one instead; makes FOLDER/rename.done at the end
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

namespace {

constexpr int kDone = 0, kFailed = 1, kRefused = 3;
constexpr auto kPatience = std::chrono::seconds(60);

bool WaitForFile(const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int Append(const std::string& table, int count, const std::string& name, const std::string& folder) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    std::ofstream(folder + "/" + name + ".ready").put('1');
    if (!WaitForFile(folder + "/go")) {
        std::fprintf(stderr, "no go\n");
        return kFailed;
    }
    for (int i = 1; i <= count; ++i) {
        if (!t.Append(true)) {
            std::fprintf(stderr, "append %d refused\n", i);
            return kFailed;
        }
        t.Put(1, double(t.RecNo()));
        t.Put(2, name + " " + std::to_string(i));
        t.Commit();
    }
    areas.CloseAll();
    return kDone;
}

int Lock(const std::string& table, const std::string& what) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    return (what == "file" ? t.LockFile() : t.LockRecord(uint32_t(std::stoul(what)))) ? kDone : kRefused;
}

int Change(const std::string& table, const std::string& text) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    t.GoTo(1);
    if (!t.LockRecord(1)) return kRefused;
    t.Put(2, text);
    if (!t.Append(true)) return kRefused;
    t.Put(1, 99.0);
    t.Put(2, text);
    areas.CloseAll();
    return kDone;
}

int Put(const std::string& table, uint32_t recno, const std::string& text) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    t.GoTo(recno);
    if (!t.LockRecord(recno)) return kRefused;
    t.Put(2, text);
    areas.CloseAll();
    return kDone;
}

int TwoAreas(const std::string& table, const std::string& folder) {
    WorkAreas areas;
    WorkArea& a = areas.Use(table, "A", true, false);
    WorkArea& b = areas.Use(table, "B", true, false);
    if (!a.Append(false)) return kRefused;
    a.Put(1, double(a.RecNo()));
    a.Put(2, std::string("BY A"));
    if (b.Append(false)) {
        b.Put(1, double(b.RecNo()));
        b.Put(2, std::string("BY B"));
        b.Commit();
    }
    b.GoTo(1);
    if (!b.LockRecord(1)) return kRefused;
    b.Put(2, std::string("CHANGED BY B"));
    b.Commit();
    std::ofstream(folder + "/twoareas.ready").put('1');
    if (!WaitForFile(folder + "/go")) return kFailed;
    std::_Exit(kDone);
}

int Rename(const std::string& table, int count, const std::string& folder) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    std::ofstream(folder + "/rename.ready").put('1');
    for (int i = 1; i <= count; ++i) {
        const std::string text = "NAME " + std::to_string((i * 7919) % 1000);
        if (i % 50 == 0) {
            if (!t.Append(true)) continue;
            t.Put(1, double(t.RecNo()));
        } else {
            const uint32_t recno = 1 + uint32_t(i) % 8;
            t.GoTo(recno);
            if (!t.LockRecord(recno)) continue;
        }
        t.Put(2, text);
        t.Commit();
        t.UnlockAll();
    }
    areas.CloseAll();
    std::ofstream(folder + "/rename.done").put('1');
    return kDone;
}

int Add(const std::string& table, const std::string& text) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    if (!t.Append(true)) return kRefused;
    t.Put(1, double(t.RecNo()));
    t.Put(2, text);
    areas.CloseAll();
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[1] : "", table = argc > 2 ? argv[2] : "";
    try {
        if (command == "append" && argc == 6) return Append(table, std::stoi(argv[3]), argv[4], argv[5]);
        if (command == "open" && argc == 4) {
            WorkAreas areas;
            areas.Use(table, "", std::string(argv[3]) == "shared", false);
            return kDone;
        }
        if (command == "lock" && argc == 4) return Lock(table, argv[3]);
        if (command == "change" && argc == 4) return Change(table, argv[3]);
        if (command == "add" && argc == 4) return Add(table, argv[3]);
        if (command == "put" && argc == 5) return Put(table, uint32_t(std::stoul(argv[3])), argv[4]);
        if (command == "twoareas" && argc == 4) return TwoAreas(table, argv[3]);
        if (command == "rename" && argc == 5) return Rename(table, std::stoi(argv[3]), argv[4]);
    } catch (const TableError& e) {
        if (e.CanRetry()) return kRefused;
        std::fprintf(stderr, "%s\n", e.what());
        return kFailed;
    }
    std::fprintf(stderr, "usage: see share_child.cpp\n");
    return kFailed;
}
