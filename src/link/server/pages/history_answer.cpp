/*
 * Reads the JSON answer of a member's bookings into HistoryRow values, then into the history
 * table. ReadHistoryRows checks that the answer is JSON, parses it and finds the root's "rows"
 * array. It reads each element through ReadHistoryRow, which reads the id and the three amounts
 * strictly and the texts and the date leniently. The first unreadable number ends the read, with
 * no rows kept. ReadHistoryAnswer empties the table and appends one record per row.
 */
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
    // The member of HistoryRow the value is stored into, so that one loop fills all three amounts.
    double HistoryRow::*field;
    const char* what;
};
// Debit and credit share the box's word "amount"; the table's order is the order checked, so an
// unreadable debit is reported before an unreadable credit.
constexpr HistoryNumber kHistoryAmounts[] = {{"debet", &HistoryRow::debit, "amount"},
                                             {"kredit", &HistoryRow::credit, "amount"},
                                             {"saldo", &HistoryRow::balance, "balance"}};

// One booking, each field from its key; a row that is no object gives an
// empty row. The text of the box when a number of the row is unreadable,
// else "".
std::string ReadHistoryRow(const JSONOBJECT* element, HistoryRow& row) {
    // The static empty object lets a null or non-object element go through the same reads, which
    // gives the empty row.
    static const JSONOBJECT kNoBooking;
    const JSONOBJECT& r = element ? *element : kNoBooking;
    const std::optional<std::int32_t> id = AsInt32(JsonWholeNumber(r, "id"));
    // The id is checked before the amounts, so a row with both unreadable reports the id.
    if (!id) return InvalidAnswerText("booking id", JsonAsWritten(r, "id"));
    row.id = *id;
    for (const HistoryNumber& number : kHistoryAmounts) {
        const std::optional<double> amount = JsonAmount(r, number.key);
        if (!amount) return InvalidAnswerText(number.what, JsonAsWritten(r, number.key));
        // Stored only once read whole; a later failing amount leaves the rest of the row as it
        // was, and ReadHistoryRows then drops every row anyway.
        row.*number.field = *amount;
    }
    row.day = VOSTOD(r.GETSTRING("tanggal"));
    row.time = r.GETSTRING("pukul");
    row.remark = r.GETSTRING("catatan");
    row.branch = r.GETSTRING("cabang");
    row.inputIp = r.GETSTRING("inputIP");
    row.computer = r.GETSTRING("inputComputer");
    return {};
}

}  // namespace

bool ReadHistoryRows(const std::string& answer, std::vector<HistoryRow>& rows, std::string& error) {
    // Both outputs are cleared first, so a FALSE answer never carries rows or an error from an
    // earlier call.
    rows.clear();
    error.clear();
    if (!IsJsonAnswer(answer)) {
        // An answer that is no JSON is taken as the server's own text and shown as it came.
        error = answer;
        return false;
    }
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    // Failure is judged here by the reader's error message alone.
    if (!parser.CERRMSG.empty()) {
        error = parser.CERRMSG + "\r\n" + answer;
        return false;
    }
    const auto root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    const auto list = root ? root->GETJSONVALUE("rows") : nullptr;
    const auto elements = list ? list->VALASARRAY() : nullptr;
    // A missing root, a missing "rows" or a "rows" that is no array gives FALSE with `error` left
    // empty: there is nothing to show.
    if (!elements) return false;
    rows.reserve(elements->AVALUES().size());
    for (const JsonValueRef& element : elements->AVALUES()) {
        // emplace_back adds the row before it is read, so the failing row sits in `rows` until the
        // clear below.
        error = ReadHistoryRow(element ? element->VALASOBJECT().get() : nullptr, rows.emplace_back());
        if (!error.empty()) {
            // The clear also drops the rows read before the bad one, so FALSE always leaves `rows`
            // empty.
            rows.clear();
            return false;
        }
    }
    return true;
}

bool ReadHistoryAnswer(const std::string& answer, BASMUTATION& history, std::string& error) {
    // `held` lives until the function returns, so it spans ZAP, the read and every APPEND, on the
    // FALSE path as well.
    HeldFill held(&history);
    // Emptied before the read, so a FALSE answer leaves the table empty rather than holding the
    // bookings shown before.
    history.ZAP();
    std::vector<HistoryRow> rows;
    if (!ReadHistoryRows(answer, rows, error)) return false;
    for (const HistoryRow& row : rows) {
        // Each APPEND adds a record that the FIELDPUTs below fill, one column per HistoryRow
        // field.
        history.APPEND();
        history.FIELDPUT("ID", Value(row.id));
        history.FIELDPUT("DEBET", Value(row.debit));
        history.FIELDPUT("KREDIT", Value(row.credit));
        history.FIELDPUT("SALDO", Value(row.balance));
        history.FIELDPUT("TANGGAL", Value(row.day));
        history.FIELDPUT("PUKUL", Value(row.time));
        history.FIELDPUT("CATATAN", Value(row.remark));
        history.FIELDPUT("CABANG", Value(row.branch));
        history.FIELDPUT("INPUTIP", Value(row.inputIp));
        history.FIELDPUT("INPUTCOM", Value(row.computer));
    }
    return true;
}

}  // namespace brinsolate
