// What the table driver makes of a table file: opened the way the repair
// opens it, and never through the error block, so a table the driver
// refuses is shown as failed instead of ending the program.
#pragma once

#include <string>

#include "data/repair/table_repair.h"
#include "platform/tables/work_areas.h"

namespace brinsolate {

// Opens the table exclusively under the alias TABLEDBF, reads its record
// count and lengths and closes it again; the current work area stays. A
// table whose index bag is damaged is read without the bag.
DriverValues ReadDriverValues(tables::WorkAreas& areas, const std::string& path);

}  // namespace brinsolate
