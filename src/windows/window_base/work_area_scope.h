// The work area a dialog's table operation runs in, named by alias (text
// or symbol) or by number; selected for the operation only.
#pragma once

#include <functional>

#include "platform/runtime/value.h"
#include "platform/tables/work_area.h"

namespace brinsolate {

// Runs `call` with the work area of `uAlias` selected, then selects the
// previous area again. An alias without a table is a runtime error (raised
// by the table driver); answers FALSE then.
bool InWorkArea(const Value& uAlias, const std::function<void(tables::WorkArea&)>& call);

}  // namespace brinsolate
