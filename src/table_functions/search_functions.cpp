/*
 * Provides reading helpers for the search dialogs, working through the table driver's work areas.
 * They cover a seek wrapper, the current key cut to a text's length, field values by name, and a
 * check that a key suits the controlling order.
 */
#include "table_functions/search_functions.h"

#include <cctype>

#include "core/helpers/system_error.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/text_case.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"
#include "table_functions/vo_seek.h"

namespace brinsolate {
namespace {

// The controlling key of the current record; NIL off the records.
Value CurrentKey(tables::WorkArea& area) {
    const auto key = area.KeyValue();
    return key ? KeyValueOf(*key) : Value();
}

}  // namespace

bool VOSEEK2(const Value& uKey, bool lSoft, bool lStay, bool lLast) { return VOSEEKEX(uKey, lSoft, lStay, lLast); }

Value SEARCHGETVALUE(const std::string& cAlias, const std::string& cOrder, const Value& uValue) {
    Value answer;
    InArea(cAlias, [&](tables::WorkArea& area) {
        // The order is set before the EOF test, so it is set even when the answer is NIL.
        VOSETORDER(Value(cOrder));
        if (area.Eof()) return;
        const Value key = CurrentKey(area);
        if (!uValue.IsString() || !key.IsString()) {
            answer = key;
            return;
        }
        // A uValue of "ab" with the key "smith" gives "SM". A key shorter than uValue is kept
        // whole.
        answer = Value(UpperText(key.AsString().substr(0, uValue.AsString().size())));
    });
    return answer;
}

Value VOFIELDGET(const std::string& cField) { return VOFIELDGETEX(cField, true, Value()); }

Value VOFIELDGETEX(const std::string& cField, bool lError, const Value& uDefault) {
    BRI_FRAME("VOFIELDGETEX", "Func  Database");
    const tables::WorkArea* area = CurrentTable();
    // Without a table, pos is 0 and the field counts as missing.
    if (const int pos = area ? area->FieldPos(cField) : 0) return FieldValueOf(*area, pos);
    if (!lError) return uDefault;
    RaiseSystemError("FieldName \"" + cField + "\" not found <VOFieldGetEx> !");
    return uDefault;
}

bool FitsControllingKey(const Value& uKey) {
    tables::WorkArea* area = CurrentTable();
    if (!area || !area->Order()) return false;
    // Off the records (at the end) there is no key to compare with: the
    // first record shows the key's kind; the seek moves the table anyway.
    if (!area->KeyValue()) VOGOTOP();
    if (!area->KeyValue()) return false;
    const Value key = CurrentKey(*area);
    if (uKey.IsNumeric()) return key.IsNumeric();
    if (uKey.Kind() != key.Kind()) return false;
    // A 6-character text uKey against a 5-character key answers FALSE. A non-text uKey of the same
    // kind as the key always fits.
    return !uKey.IsString() || uKey.AsString().size() <= key.AsString().size();
}

}  // namespace brinsolate
