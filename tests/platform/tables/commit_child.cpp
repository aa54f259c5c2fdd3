// The child of the kill test: commits into a table whose bag holds an order
// on ID (descending) and one on NAME for AKTIF records, changing the bag
// every way a commit can: it appends members (the bag grows), renames one (a
// key rewritten), takes one out of the condition or back in (the bag shrinks
// or grows), and now and then renames every member, which writes the bag
// whole. After each commit it writes the table's record count to standard
// output. It runs until it is killed.
//   table_commit_child TABLE.DBF
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

namespace {

// Locks the record (every record for 0) and goes to it; false when another area holds it.
bool LockAndGo(WorkArea& t, uint32_t recno) {
    if (!(recno == 0 ? t.LockFile() : t.LockRecord(recno))) return false;
    t.GoTo(recno == 0 ? 1 : recno);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        WorkAreas areas;
        WorkArea& t = areas.Use(argv[1], "", true, false);
        for (uint32_t step = 0;; ++step) {
            const uint32_t count = t.LastRec();
            const uint32_t some = count == 0 ? 0 : step * 7 % count + 1;
            if (step % 2 == 0 || count == 0) {
                if (!t.Append(true)) return 3;
                t.Put(1, double(t.RecNo()));
                t.Put(2, "Member " + std::to_string(t.RecNo()));
                t.Put(3, true);
            } else if (step % 8 == 7) {
                if (!LockAndGo(t, 0)) return 3;
                for (; !t.Eof(); t.Skip(1))
                    t.Put(2, "Member " + std::to_string(t.RecNo()) + " " + std::to_string(step));
            } else if (step % 4 == 1) {
                if (!LockAndGo(t, some)) return 3;
                t.Put(2, "Renamed " + std::to_string(step));
            } else {
                if (!LockAndGo(t, some)) return 3;
                t.Put(3, !std::get<bool>(t.Get(3)));
            }
            t.Commit();
            t.UnlockAll();
            const std::string line = std::to_string(t.LastRec()) + "\n";
            if (write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
        }
    } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
