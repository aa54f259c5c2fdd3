/*
 * Posts the branch list page with no fields and reads its JSON object into branches. The record
 * count must read as a 32-bit whole number; then each object row gives a name and an id.
 */
#include "link/server/pages/branch_list.h"

#include <memory>
#include <optional>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"
#include "link/server/answer_numbers.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<std::vector<Branch>> Branches(PageLink& link) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(PostPage(link, "/jsphp/getlistcabang.php"));
    if (!root.Ok()) return root.With(std::vector<Branch>{});
    const JSONOBJECT& answer = *root.value;
    const std::optional<std::int32_t> records = AsInt32(JsonWholeNumber(answer, "records"));
    if (!records) return {AnswerKind::Refused, {}, InvalidAnswerText("record count", JsonAsWritten(answer, "records"))};
    std::vector<Branch> branches;
    // With "records" 0 or below, "rows" is not read at all, so {"records": 0, "rows": [...]} gives
    // no branches.
    const auto rowsValue = *records > 0 ? answer.GETJSONVALUE("rows") : nullptr;
    const auto rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    if (rows)
        for (const JsonValueRef& element : rows->AVALUES()) {
            const auto row = element ? element->VALASOBJECT() : nullptr;
            // A null element, or one that is no object, is skipped rather than refused.
            if (!row) continue;
            const std::optional<std::int32_t> id = AsInt32(JsonWholeNumber(*row, "id"));
            // One unreadable id refuses the whole list, and the branches read before it are
            // dropped.
            if (!id) return {AnswerKind::Refused, {}, InvalidAnswerText("branch id", JsonAsWritten(*row, "id"))};
            branches.push_back({row->GETSTRING("nama"), *id});
        }
    return {AnswerKind::Ok, std::move(branches), {}};
}

}  // namespace brinsolate
