// A list-view row's own colours.
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate {
namespace {

// Packs the parts as 0x00BBGGRR, each masked to 8 bits. For example, 255, 128, 0 gives 255 +
// 128·256 = 33023. The value -1 is passed through unchanged as the signal to use the list's own
// colour.
Value RowColor(int red, std::optional<int> green, int blue) {
    if (red == -1) return Value(-1);
    if (!green) return Value(red);
    return Value(int64_t((red & 0xFF) | ((*green & 0xFF) << 8) | ((blue & 0xFF) << 16)));
}

}  // namespace

void LISTVIEWITEM::TEXTCOLORRGB(int red, std::optional<int> green, int blue) {
    // The colours are stored as ordinary cells under reserved column symbols, so GETVALUE reads
    // them back.
    SETVALUE(RowColor(red, green, blue), "LVITEMTEXTCOLOR"_sym);
}

void LISTVIEWITEM::BKCOLORRGB(int red, std::optional<int> green, int blue) {
    SETVALUE(RowColor(red, green, blue), "LVITEMBKCOLOR"_sym);
}

}  // namespace brinsolate
