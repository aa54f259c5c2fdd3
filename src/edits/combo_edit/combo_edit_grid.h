// What a combo edit asks of the grid it edits a cell of, when its choice
// window closes: an accepted choice ends the cell edit and moves on to the
// next selectable cell; a cancelled one cancels the cell edit where the
// grid starts editing by itself (#SENSITIVE). The grid is the combo edit's
// parent window; the grid component implements this.
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class ComboEditGrid {
public:
    virtual ~ComboEditGrid() = default;
    virtual void EDITCLOSE() = 0;
    // The grid component's arguments, passed on unchanged (#NEXT, #SELECTABLE, 5, FALSE).
    virtual void SKIPTOCELL(Symbol symDirection, Symbol symCells, int nCount, bool lFlag) = 0;
    virtual void EDITCANCEL() = 0;
    // The automatic editing mode (#SENSITIVE, ...).
    virtual Symbol AUTOEDIT() const = 0;
    virtual void REDRAW(Symbol symWhat) = 0;
};

}  // namespace brinsolate
