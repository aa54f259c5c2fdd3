// What the application's loop asks of the browse grid, and what the grid
// asks of its owner. The grid is a control; its cell editors are child
// windows of it, and keys typed in them go to the key hook of the window
// that holds the grid.
#pragma once

namespace brinsolate {

class GridControl {
public:
    virtual ~GridControl() = default;
    // The record number of the grid's last row; 0 without rows, and Enter
    // and the cursor keys then move between controls as elsewhere.
    virtual long LASTRECNO() const = 0;
};

// An owner that acts on a double click in its grid's cell itself, in place
// of the grid's editing of the cell.
class GridDoubleClickOwner {
public:
    virtual ~GridDoubleClickOwner() = default;
    virtual void CELLDOUBLECLICK() = 0;
};

}  // namespace brinsolate
