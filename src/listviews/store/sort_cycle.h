// The direction cycle of header-click sorting: the first click on a column
// sorts it in the list's WORDER direction, each further click on the same
// column turns the direction round; a column whose last direction was 0
// (none) stays unsorted.
#pragma once

#include <optional>

#include "platform/runtime/symbol.h"

namespace brinsolate {

// The symbol that puts the rows back into their insertion order.
inline Symbol GoingToOriginalSymbol() { return Symbol("GOINGTOORIGINAL_99999"); }

// SYMOLDSORTCOLUMN, WOLDSORTTYPE and WORDER of a list view.
struct SortMemory {
    Symbol lastColumn;
    int lastDirection = 0;  // 1 ascending, 2 descending, 0 none
    int order = 1;          // the first direction of a column
};

struct SortStep {
    bool sort = false;  // the rows are to be sorted in `direction`
    int direction = 0;  // the arrow shown afterwards; 0 none
};

// The step for sorting by an existing column; `given` overrides the
// direction the cycle chose. Updates the memory as the sort does.
SortStep NextSort(SortMemory& memory, Symbol column, std::optional<int> given);

}  // namespace brinsolate
