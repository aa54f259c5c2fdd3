// The table driver as the table functions see it: the program's work areas,
// field values as runtime values, and engine errors raised through the
// runtime's error block.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"
#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

namespace brinsolate {

// The work areas of the program.
tables::WorkAreas& TableAreas();
// The current work area, or null when it holds no table.
tables::WorkArea* CurrentTable();
// The current work area's alias, "" when empty.
std::string CurrentAlias();

// A field of the current record as a runtime value, and back. Numbers keep the field's decimals.
Value FieldValueOf(const tables::WorkArea& area, int pos);
tables::FieldValue ToFieldValue(const Value& value);

// Runs a driver operation. An engine error goes to the error block as a
// "DBFCDX" error of `operation`; a retryable one (a table held elsewhere) is
// repeated while the block asks for it. Answers TRUE when the operation ran.
bool DriverCall(const char* operation, const std::function<void()>& call);

// Runs `call` with the work area of `alias` selected and selects the previous
// area again. An alias without a table is a runtime error; answers FALSE then.
bool InArea(const std::string& alias, const std::function<void(tables::WorkArea&)>& call);

}  // namespace brinsolate
