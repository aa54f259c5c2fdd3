// The two sides of a cell edit that the grid and an editor with a choice
// window (the framework's combo edit) speak across layers.
//
// CellEditHost: what the editor asks of the grid it edits a cell of, when its
// choice window closes: an accepted choice ends the cell edit and moves on to
// the next selectable cell; a cancelled one cancels the cell edit where the
// grid starts editing by itself (#SENSITIVE). The grid is the editor's parent
// window; the grid component implements it.
//
// ChoosingCellEditor: an editor whose choice window is open keeps the cell
// edit although the focus left it for that window.
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class CellEditHost {
public:
    virtual ~CellEditHost() = default;
    // Ends the open cell edit, writing the editor's value back.
    virtual void EDITCLOSE() = 0;
    // The grid component's arguments (#NEXT, #SELECTABLE, 5, FALSE, ...).
    virtual bool SKIPTOCELL(Symbol direction, Symbol kind, int mode = 5, bool wrap = false, bool show = true,
                            bool edit = false) = 0;
    // Ends the open cell edit without writing.
    virtual void EDITCANCEL() = 0;
    // The automatic editing mode (#SENSITIVE, ...).
    virtual Symbol AUTOEDIT() const = 0;
    virtual void REDRAW(Symbol area = {}) = 0;
};

class ChoosingCellEditor {
public:
    virtual ~ChoosingCellEditor() = default;
    virtual bool ISCHOICEOPEN() const = 0;
};

}  // namespace brinsolate
