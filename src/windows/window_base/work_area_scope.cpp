/*
 * Resolves a work-area value to an alias and runs the call in that area through InArea.
 */
#include "windows/window_base/work_area_scope.h"

#include "platform/runtime/value_text.h"
#include "table_functions/table_driver.h"

namespace brinsolate {

bool InWorkArea(const Value& uAlias, const std::function<void(tables::WorkArea&)>& call) {
    std::string alias = ValueText(uAlias);
    if (uAlias.IsNumeric()) {
        const tables::WorkArea* area = TableAreas().Area(uAlias.AsLong());
        // A number with no open area keeps its text form as the alias.
        alias = area ? area->Alias() : alias;
    }
    return InArea(alias, call);
}

}  // namespace brinsolate
