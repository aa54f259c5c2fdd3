// The pop-up chooser of a byte entry: a grid of all 256 byte values, each
// as " 65 41  A", and a "-- none --" cell that empties the entry.
//
// BASASCIISELECT: the table, 52 rows of five value/text pairs; each column
// runs down its values (column 1 "-- none --" and 0 to 50, column 2 51 to
// 102, ... column 5 207 to 255 and three empty cells).
// BASCIISELECT: the grid over it; SELECTID reads and sets the byte of the
// current cell (256 for "-- none --").
// WINASCIISELECT: the choice window; a double click picks.
#pragma once

#include <cstdint>
#include <memory>

#include "data/grid/framework_array_server.h"
#include "data/grid/framework_browser.h"
#include "edits/combo_edit/choice_window.h"

namespace brinsolate {

class _SLEASCIIENTRY;

class BASASCIISELECT : public BARRAYSERVER {
    DECLARE_CLASS(BASASCIISELECT, BARRAYSERVER)
    static constexpr int kNone = 256;
    BASASCIISELECT();
    // The cell text of byte n: decimal in three, hex, the byte itself.
    static std::string TextOf(int n);
};

class BASCIISELECT : public _BBROWSER {
    DECLARE_CLASS(BASCIISELECT, _BBROWSER)
    BASCIISELECT(WINDOW* owner, int id);

    // The byte of the current cell; 256 when the table is empty.
    uint32_t SELECTID() const;
    // Goes to the cell of n (256 the "-- none --" cell); answers n.
    uint32_t SELECTID(uint32_t n);

    void BROWSERPILIH();
    void CELLDOUBLECLICK() override;
    void BROWSERGONEXTCELL() override;

    std::shared_ptr<BASASCIISELECT> OBDATASERVER;

private:
    // The first values of columns 2 to 5, from row 1.
    uint16_t firstOfColumn_[4] = {};
};

class WINASCIISELECT : public _BCOMBOEDITCHOICE {
    DECLARE_CLASS(WINASCIISELECT, _BCOMBOEDITCHOICE)
    static constexpr int kGridId = 100;

    // FALSE when the dialog cannot be made.
    bool INIT(_SLEASCIIENTRY* oEntry);
    // Hands the picked byte to the entry and closes as accepted.
    void BUTTONPILIH();

    BASCIISELECT* ODCBBROWSER1 = nullptr;
};

}  // namespace brinsolate
