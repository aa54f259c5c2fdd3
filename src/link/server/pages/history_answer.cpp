#include "link/server/pages/history_answer.h"

#include "core/helpers/date_parts.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "link/records/history_table.h"
#include "platform/runtime/held_fill.h"
#include "link/server/answer_kind.h"

namespace brinsolate {
namespace {

// One booking, each field from its key; a row that is no object gives an empty row.
void AppendHistoryRow(BASMUTATION& history, const JSONOBJECT* row) {
    static const JSONOBJECT kNoBooking;
    const JSONOBJECT& r = row ? *row : kNoBooking;
    history.APPEND();
    history.FIELDPUT("ID", Value(r.GETLONGINT("id")));
    history.FIELDPUT("TANGGAL", Value(VOSTOD(r.GETSTRING("tanggal"))));
    history.FIELDPUT("PUKUL", Value(r.GETSTRING("pukul")));
    history.FIELDPUT("CATATAN", Value(r.GETSTRING("catatan")));
    history.FIELDPUT("DEBET", Value(r.GETFLOAT("debet")));
    history.FIELDPUT("KREDIT", Value(r.GETFLOAT("kredit")));
    history.FIELDPUT("SALDO", Value(r.GETFLOAT("saldo")));
    history.FIELDPUT("CABANG", Value(r.GETSTRING("cabang")));
    history.FIELDPUT("INPUTIP", Value(r.GETSTRING("inputIP")));
    history.FIELDPUT("INPUTCOM", Value(r.GETSTRING("inputComputer")));
}

}  // namespace

bool ReadHistoryAnswer(const std::string& answer, BASMUTATION& history, std::string& error) {
    HeldFill held(&history);
    history.ZAP();
    error.clear();
    if (!IsJsonAnswer(answer)) {
        error = answer;
        return false;
    }
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    if (!parser.CERRMSG.empty()) {
        error = parser.CERRMSG + "\r\n" + answer;
        return false;
    }
    const auto root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    const auto rows = root ? root->GETJSONVALUE("rows") : nullptr;
    const auto list = rows ? rows->VALASARRAY() : nullptr;
    if (!list) return false;
    for (const JsonValueRef& element : list->AVALUES())
        AppendHistoryRow(history, element ? element->VALASOBJECT().get() : nullptr);
    return true;
}

}  // namespace brinsolate
