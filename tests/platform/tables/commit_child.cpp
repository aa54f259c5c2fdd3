// The child of the kill test: appends members to a table that has its own
// bag, committing each, and after each commit writes the member's number to
// standard output. It runs until it is killed.
//   table_commit_child TABLE.DBF
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        WorkAreas areas;
        WorkArea& t = areas.Use(argv[1], "", true, false);
        for (;;) {
            if (!t.Append(true)) return 3;
            const uint32_t id = t.RecNo();
            t.Put(1, double(id));
            t.Put(2, "Member " + std::to_string(id));
            t.Commit();
            const std::string line = std::to_string(id) + "\n";
            if (write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
        }
    } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
