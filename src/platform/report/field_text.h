// How a field's value shows on a report: numbers and texts by the runtime's
// pictures with the national separators, dates by a picture of D, M and Y
// runs ("DD/MM/YYYY").
#pragma once

#include <string>

#include "platform/tables/field_value.h"

namespace brinsolate::report {

// A text shows on one line, each line break as a blank. `picture` "" shows
// the value plainly: texts without trailing blanks,
// numbers with their field's decimals (stars when that is wider than the
// field), dates in the national format.
std::string FieldText(const tables::FieldDef& field, const tables::FieldValue& value, const std::string& picture);

}  // namespace brinsolate::report
