#include "link/server/pages/branch_list.h"

#include <memory>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<std::vector<Branch>> Branches(QZHTTP& link) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(PostPage(link, "/jsphp/getlistcabang.php"));
    if (!root.Ok()) return root.With(std::vector<Branch>{});
    std::vector<Branch> branches;
    const auto rowsValue = root.value->GETLONGINT("records") > 0 ? root.value->GETJSONVALUE("rows") : nullptr;
    const auto rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    if (rows)
        for (const JsonValueRef& element : rows->AVALUES()) {
            const auto row = element ? element->VALASOBJECT() : nullptr;
            if (row) branches.push_back({row->GETSTRING("nama"), row->GETLONGINT("id")});
        }
    return {AnswerKind::Ok, std::move(branches), {}};
}

}  // namespace brinsolate
