// The table engine's field values as the runtime's values, and back: one
// conversion for the grid's array server and the table functions (the
// engine itself knows nothing of the runtime's values).
#pragma once

#include "platform/runtime/value.h"
#include "platform/tables/dbf_layout.h"
#include "platform/tables/field_value.h"

namespace brinsolate {

// Numbers keep the field's decimals; a date field's blank date is the empty date.
Value ValueOfField(const tables::FieldDef& field, const tables::FieldValue& value);
// Throws TableError(DataType) for a value no field holds.
tables::FieldValue FieldValueOf(const Value& value);

}  // namespace brinsolate
