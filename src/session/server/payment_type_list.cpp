// The payment types offered by the top-up and deduct dialogs.
#include "core/boxes/message_boxes.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"
#include "session/server/answer_kind.h"
#include "session/server/qzhttp.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

// The answer's rows as {name, id}; FALSE after the owner's error box.
bool AppendPaymentTypeRows(WINDOW* oOwner, const std::string& answer, Array& aList) {
    // A non-JSON answer is the server's message, shown as it came.
    if (!IsJsonAnswer(answer)) {
        BOXERROR(oOwner, answer);
        return false;
    }
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    // A parse failure shows the parser's message followed by the raw answer.
    if (!parser.CERRMSG.empty()) {
        BOXERROR(oOwner, parser.CERRMSG + "\r\n" + answer);
        return false;
    }
    const auto root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    const auto rows = root ? root->GETJSONVALUE("rows") : nullptr;
    const auto list = rows ? rows->VALASARRAY() : nullptr;
    // No root object, no "rows" or rows that are no array add nothing and still count as success.
    if (!list) return true;
    for (const JsonValueRef& element : list->AVALUES()) {
        // A row that is no object names no payment type.
        const auto row = element ? element->VALASOBJECT() : nullptr;
        // Rows are appended to aList, which is not cleared first; the pair is {"lunastipe" text,
        // "id"}.
        if (row) aList.Add(Value(Array{Value(row->GETSTRING("lunastipe")), Value(row->GETDWORD("id"))}));
    }
    return true;
}

}  // namespace

bool QZHTTP::LISTLUNTIP(WINDOW* oOwner, Array& aList) {
    // Without an owner there is no pointer to change; the wait window still gets a null owner.
    if (oOwner) oOwner->POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    std::string answer;
    {
        WINTUNGGU wait;
        const bool shown = wait.INIT(oOwner);
        if (shown) wait.SHOW();
        DATARESET();
        answer = GETDOCUMENT("/jsphp/luntiplistall.php");
        if (shown) wait.ENDDIALOG();
    }
    // The wait window is closed before parsing, so an error box does not open under it.
    const bool result = AppendPaymentTypeRows(oOwner, answer, aList);
    if (oOwner) oOwner->POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    return result;
}

}  // namespace brinsolate
