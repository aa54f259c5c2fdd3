// What the core needs of the table driver: closing every table when the
// program ends and before index files are erased, and the current work area
// for the error report. The table layer installs its link when it opens its
// work areas; without one there is no table to close and no work area to name.
#pragma once

#include <functional>

#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

struct TableDriverLink {
    std::function<void()> closeAllTables;  // on the way out of a fatal error: failures are ignored
    std::function<WorkAreaState()> currentWorkArea;
    std::function<void()> commitAndCloseTables;  // a failure goes to the error block
};

void SetTableDriverLink(TableDriverLink link);
void CloseAllTables();
WorkAreaState CurrentWorkArea();
void CommitAndCloseTables();

}  // namespace brinsolate
