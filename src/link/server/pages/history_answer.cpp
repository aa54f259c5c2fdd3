#include "link/server/pages/history_answer.h"

#include <optional>

#include "core/helpers/date_parts.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "link/records/history_table.h"
#include "link/server/answer_kind.h"
#include "link/server/answer_numbers.h"
#include "platform/runtime/held_fill.h"

namespace brinsolate {
namespace {

// The numbers of a booking and what the operator's box calls each.
struct HistoryNumber {
    const char* key;
    const char* field;
    const char* what;
};
constexpr HistoryNumber kHistoryAmounts[] = {
    {"debet", "DEBET", "amount"}, {"kredit", "KREDIT", "amount"}, {"saldo", "SALDO", "balance"}};

// One booking, each field from its key; a row that is no object gives an
// empty row. The text of the box when a number of the row is unreadable
// (the row is then left half filled), else "".
std::string AppendHistoryRow(BASMUTATION& history, const JSONOBJECT* row) {
    static const JSONOBJECT kNoBooking;
    const JSONOBJECT& r = row ? *row : kNoBooking;
    history.APPEND();
    const std::optional<std::int32_t> id = AsInt32(JsonWholeNumber(r, "id"));
    if (!id) return InvalidAnswerText("booking id", JsonAsWritten(r, "id"));
    history.FIELDPUT("ID", Value(*id));
    for (const HistoryNumber& number : kHistoryAmounts) {
        const std::optional<double> amount = JsonAmount(r, number.key);
        if (!amount) return InvalidAnswerText(number.what, JsonAsWritten(r, number.key));
        history.FIELDPUT(number.field, Value(*amount));
    }
    history.FIELDPUT("TANGGAL", Value(VOSTOD(r.GETSTRING("tanggal"))));
    history.FIELDPUT("PUKUL", Value(r.GETSTRING("pukul")));
    history.FIELDPUT("CATATAN", Value(r.GETSTRING("catatan")));
    history.FIELDPUT("CABANG", Value(r.GETSTRING("cabang")));
    history.FIELDPUT("INPUTIP", Value(r.GETSTRING("inputIP")));
    history.FIELDPUT("INPUTCOM", Value(r.GETSTRING("inputComputer")));
    return {};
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
    for (const JsonValueRef& element : list->AVALUES()) {
        error = AppendHistoryRow(history, element ? element->VALASOBJECT().get() : nullptr);
        if (!error.empty()) {
            // No row of a history with an unreadable number is shown: one
            // could be its balance.
            history.ZAP();
            return false;
        }
    }
    return true;
}

}  // namespace brinsolate
