// What the error handling needs of the table driver: closing every table
// before index files are erased, and the current work area for the report.
// The table layer installs its link at start-up; without one there is no
// table to close and no work area to name.
#pragma once

#include <functional>

#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

struct TableDriverLink {
    std::function<void()> closeAllTables;
    std::function<WorkAreaState()> currentWorkArea;
};

void SetTableDriverLink(TableDriverLink link);
void CloseAllTables();
WorkAreaState CurrentWorkArea();

}  // namespace brinsolate
