/*
 * Guarded moves in the current work area run through Move. It wraps the driver call and throws a
 * bad-alias error when no table is selected, so DriverCall reports FALSE. VOGOTO checks the record
 * number after each go-to and can retry, showing a box for each failure. Top, bottom and skip show
 * one box with the alias and call stack when the driver refuses.
 */
#include "table_functions/vo_navigation.h"

#include <functional>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "platform/runtime/frame_stack.h"
#include "table_functions/table_driver.h"

namespace brinsolate {
namespace {

bool Move(const char* operation, const std::function<void(tables::WorkArea&)>& move) {
    return DriverCall(operation, [&] {
        tables::WorkArea* area = CurrentTable();
        if (!area) throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area");
        move(*area);
    });
}

// The box of a move the driver refused, with the call stack as `stack` gives it; FALSE.
bool MoveFailed(const std::string& function, std::string (*stack)(std::uint16_t)) {
    BOXERROR(nullptr, "Function " + function + " failed, alias : " + CurrentAlias() + stack(1));
    return false;
}

}  // namespace

bool VOGOTO(uint32_t nRecord, bool lRetry) {
    BRI_FRAME("VOGOTO", "Func  Database");
    // A zero skip first refreshes the current record; when it already is nRecord, TRUE comes back
    // without a go-to.
    Move("Skip", [](tables::WorkArea& a) { a.Skip(0); });
    if (CurrentTable() && CurrentTable()->RecNo() == nRecord) return true;
    // With lRetry the go-to is tried up to kGotoTries (5) times, with a box for each failure;
    // without it the first failure returns FALSE.
    for (int tries = 1;; ++tries) {
        // A driver call that succeeds but lands on another record, one past the end for instance,
        // counts as a failure.
        if (Move("Goto", [&](tables::WorkArea& a) { a.GoTo(nRecord); }) && CurrentTable()->RecNo() == nRecord)
            return true;
        BOXERROR(nullptr,
                 "Function VODBGoto(" + std::to_string(nRecord) + ") failed, alias : " + CurrentAlias() + CALLSTACK(1));
        if (!lRetry || tries >= kGotoTries) return false;
    }
}

bool VOGOTONODELETE(VOBJECT* oOwner, uint32_t nRecord, bool lRetry) {
    BRI_FRAME("VOGOTONODELETE", "Func  Database");
    if (!VOGOTO(nRecord, lRetry)) return false;
    const tables::WorkArea& area = *CurrentTable();
    // Any non-empty value in TGL_HAPUS counts as deleted, and tables without that field always
    // pass.
    if (const int pos = area.FieldPos("TGL_HAPUS"); pos && !FieldValueOf(area, pos).Empty()) {
        BOXERROR(oOwner, "[VOGotoNoDelete] Record already deleted (" + std::to_string(nRecord) + ") !");
        return false;
    }
    return true;
}

bool VOGOTOP() {
    BRI_FRAME("VOGOTOP", "Func  Database");
    // The zero skip and the move share one driver call. GoTop reports through CALLSTACK, while
    // bottom and skip use CALLSTACKEX.
    return Move("GoTop", [](tables::WorkArea& a) { a.Skip(0), a.GoTop(); }) || MoveFailed("VODBGoTop()", CALLSTACK);
}

bool VOGOBOTTOM() {
    BRI_FRAME("VOGOBOTTOM", "Func  Database");
    return Move("GoBottom", [](tables::WorkArea& a) { a.Skip(0), a.GoBottom(); }) ||
           MoveFailed("VODBGoBottom()", CALLSTACKEX);
}

bool VOSKIP(int32_t nRecords) {
    BRI_FRAME("VOSKIP", "Func  Database");
    return Move("Skip", [&](tables::WorkArea& a) { a.Skip(nRecords); }) || MoveFailed("VODBSkip()", CALLSTACKEX);
}

}  // namespace brinsolate
