// The record buttons of a form that shows one record at a time: first,
// previous, next and last, skipping records the dialog's filter refuses.
#include <cctype>
#include <string>

#include "platform/gui/pointer.h"
#include "platform/runtime/text_case.h"
#include "platform/runtime/value_text.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

enum class RecordButton { None, Top, Previous, Next, Bottom };

RecordButton ButtonOf(Symbol name) {
    if (name == "PBGOTOP"_sym) return RecordButton::Top;
    if (name == "PBGOPREVIOUS"_sym) return RecordButton::Previous;
    if (name == "PBGONEXT"_sym) return RecordButton::Next;
    if (name == "PBGOBOTTOM"_sym) return RecordButton::Bottom;
    return RecordButton::None;
}

// Whether the area's controlling order is the one the form browses in
// (named, or numbered).
bool InOrder(const tables::WorkArea& area, const Value& uOrder) {
    if (uOrder.IsNumeric()) return area.Order() == uOrder.AsLong();
    return UpperText(area.OrderName(area.Order())) == UpperText(ValueText(uOrder));
}

}  // namespace

void _DIALOGWINDOW::PBMOVERECORD(Symbol symButton, const Value& uAlias, bool lNewRecord, const Value& uOrder) {
    const RecordButton button = ButtonOf(symButton);
    if (button == RecordButton::None || LMOVINGRECORD) return;
    // A new record is not in the table: nothing follows it.
    if (lNewRecord && (button == RecordButton::Next || button == RecordButton::Bottom)) return;
    LMOVINGRECORD = true;
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));

    InWorkArea(uAlias, [&](tables::WorkArea& area) {
        const uint32_t started = area.RecNo();
        if (!InOrder(area, uOrder)) {
            VOSETORDER(uOrder);
            VOGOTO(started, false);
        }
        bool forward = true;
        switch (button) {
            case RecordButton::Top: VOGOTOP(); break;
            case RecordButton::Previous:
                if (lNewRecord) VOGOBOTTOM();
                else VOSKIP(-1);
                forward = false;
                break;
            case RecordButton::Next: VOSKIP(1); break;
            default: VOGOBOTTOM(); forward = false;
        }
        if (forward) {
            // None accepted: the area stays at the end of the file.
            while (!area.Eof() && !PBMOVERECORDPRE()) VOSKIP(1);
        } else {
            bool found = false;
            while (!area.Bof() && !(found = PBMOVERECORDPRE())) VOSKIP(-1);
            if (!found) VOGOTO(started, false);
        }
        REFRESHDATA();
    });

    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    LMOVINGRECORD = false;
}

}  // namespace brinsolate
