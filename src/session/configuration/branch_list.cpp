/*
 * Turns the server's answer into {name, id} pairs, showing an error box for each way it can fail.
 */
#include "session/configuration/branch_list.h"

#include <cstdint>
#include <memory>

#include "core/boxes/message_boxes.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "platform/gui/window.h"
#include "session/server/answer_kind.h"

namespace brinsolate {
namespace {

Array BranchRows(const JSONOBJECT& root) {
    Array branches;
    // When "records" is 0 or below, the rows are never read.
    if (root.GETLONGINT("records") <= 0) return branches;
    const auto rowsValue = root.GETJSONVALUE("rows");
    const auto rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    if (!rows) return branches;
    // Rows are numbered from 1 up to SIZE inclusive.
    for (std::int32_t n = 1; n <= rows->SIZE(); ++n) {
        const auto rowValue = rows->GETJSON(std::uint32_t(n));
        const auto row = rowValue ? rowValue->VALASOBJECT() : nullptr;
        if (!row) continue;
        const std::int32_t id = row->GETLONGINT("id");
        // Each entry is a two-element Array, the name first and the id second.
        if (id > 0) branches.Add(Value(Array{Value(row->GETSTRING("nama")), Value(id)}));
    }
    return branches;
}

}  // namespace

Array BranchListFromAnswer(WINDOW& owner, const std::string& answer) {
    if (!IsJsonAnswer(answer)) {
        BOXERROR(&owner, answer);
        return {};
    }
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    // A non-empty CERRMSG marks an answer that did not parse.
    if (!parser.CERRMSG.empty()) {
        BOXERROR(&owner, parser.CERRMSG + "\r\n" + answer);
        return {};
    }
    const auto root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    Array branches = root ? BranchRows(*root) : Array();
    // This box also shows when the root is no object, since branches stays empty then.
    if (branches.IsEmpty()) BOXERROR(&owner, "No Branch List found !");
    return branches;
}

}  // namespace brinsolate
