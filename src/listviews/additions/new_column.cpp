/*
 * Adds a column from name, caption, width and alignment code, and returns those four arguments as
 * an array.
 */
#include "platform/gui/lists/list_view.h"

namespace brinsolate {

Array LISTVIEW::NEWLVCOLUMN(Symbol symName, const std::string& cCaption, int nWidth, int nAlignment) {
    // Alignment 1 is left, 2 is centre, and any other value is right.
    const int format = nAlignment == 1 ? LVCFMT_LEFT : nAlignment == 2 ? LVCFMT_CENTER : LVCFMT_RIGHT;
    ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(nWidth, cCaption, symName, format));
    return Array{Value(symName), Value(cCaption), Value(nWidth), Value(nAlignment)};
}

}  // namespace brinsolate
