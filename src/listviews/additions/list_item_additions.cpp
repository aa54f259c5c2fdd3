// What the framework adds to every list-view row object: its own colours
// and setting a value together with its text.
#include "core/boxes/message_boxes.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {
namespace {

Value RowColor(int red, std::optional<int> green, int blue) {
    if (red == -1) return Value(-1);
    if (!green) return Value(red);
    return Value(int64_t((red & 0xFF) | ((*green & 0xFF) << 8) | ((blue & 0xFF) << 16)));
}

}  // namespace

void LISTVIEWITEM::TEXTCOLORRGB(int red, std::optional<int> green, int blue) {
    SETVALUE(RowColor(red, green, blue), "LVITEMTEXTCOLOR"_sym);
}

void LISTVIEWITEM::BKCOLORRGB(int red, std::optional<int> green, int blue) {
    SETVALUE(RowColor(red, green, blue), "LVITEMBKCOLOR"_sym);
}

void LISTVIEWITEM::SETVALUETEXT(const Value& value, const Value& column) {
    if (!column.IsSymbol()) {
        BOXERROR(nullptr, "You don't give a symbol column name !");
        return;
    }
    SETVALUE(value, column.AsSymbol());
    SETTEXT(value.IsString() ? value.AsString() : ValueText(value), column.AsSymbol());
}

}  // namespace brinsolate
