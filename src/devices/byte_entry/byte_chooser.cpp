/*
 * Builds the byte chooser's table and grid. BASASCIISELECT fills an array server with a first
 * record plus kByteRows more, each holding five value/text field pairs. BASCIISELECT shows only
 * the text fields, takes each column's first value from record 1, and maps between a byte and a
 * cell both ways through its two SELECTID. WINASCIISELECT hosts the grid and hands the picked byte
 * to its _SLEASCIIENTRY owner, either from its own button or from the grid's double click through
 * BROWSERPILIH.
 */
#include "devices/byte_entry/byte_chooser.h"

#include <cstdio>

#include "data/grid/grid_lines_grey.h"
#include "devices/byte_entry/byte_entry.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"

namespace brinsolate {
namespace {

constexpr int kByteColumns = 5;
constexpr int kByteRows = 51;  // below the first row

// Gives field names such as "VALUE_3" and "TEXT_3".
std::string ByteColumnField(const char* kind, int column) { return std::string(kind) + "_" + std::to_string(column); }

Array ByteTableStructure() {
    Array structure;
    for (int column = 1; column <= kByteColumns; ++column) {
        structure.Add(Value(Array{Value(ByteColumnField("VALUE", column)), Value("N"), Value(3), Value(0)}));
        structure.Add(Value(Array{Value(ByteColumnField("TEXT", column)), Value("C"), Value(10), Value(0)}));
    }
    return structure;
}

}  // namespace

// For 65 the text is " 65 41  " followed by the byte itself as a character. A negative n gives the
// empty text of the unused cells.
std::string BASASCIISELECT::TextOf(int n) {
    if (n == kNone) return "-- none --";
    if (n < 0) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%3d %02X  ", n, n);
    return std::string(text) + char(n);
}

BASASCIISELECT::BASASCIISELECT() : BARRAYSERVER(ByteTableStructure()) {
    auto putPair = [this](int column, int value) {
        FIELDPUT(Value(ByteColumnField("VALUE", column)), Value(value));
        FIELDPUT(Value(ByteColumnField("TEXT", column)), Value(TextOf(value)));
    };
    APPEND();
    putPair(1, kNone);
    // Record 1 holds the "-- none --" cell, then 51, 103, 155 and 207, the first values of columns
    // 2 to 5.
    for (int column = 2; column <= kByteColumns; ++column) putPair(column, 51 + (column - 2) * 52);
    // For i from 1, the record gets i-1 (0 to 50), i+51, i+103, i+155 and i+207. Column 5 reaches
    // 255 at i = 48, so i = 49 to 51 get -1 there, and TextOf turns -1 into an empty cell.
    for (int i = 1; i <= kByteRows; ++i) {
        APPEND();
        putPair(1, i - 1);
        putPair(2, i + 51);
        putPair(3, i + 103);
        putPair(4, i + 155);
        putPair(5, i + 207 <= 255 ? i + 207 : -1);
    }
    GOTOP();
}

BASCIISELECT::BASCIISELECT(WINDOW* owner, int id) : _BBROWSER(owner, id) {
    ALPHABLENDRATIO = 0;
    COLUMNALIGNMENT(768);
    CAPTIONALIGNMENT(771);
    EDITABLE = false;
    GRIDINEMPTYAREA = false;
    GRID(std::make_shared<_BGRID>(Value(1)));
    FONT(std::make_shared<class FONT>(8, "Courier New"));
    CAPTIONHEIGHT(0);
    ROWHEIGHT(20);
    CURRENTMODE = Value(Symbol("CELL"));
    SELECTIONINACTIVE()->FOREGROUND = COLOR(0, 0, 0);
    SELECTIONINACTIVE()->BACKGROUND = std::make_shared<BRUSH>(COLOR(192, 192, 192));

    OBDATASERVER = std::make_shared<BASASCIISELECT>();
    OBDATASERVER->GOTOP();
    // Reads the first values of columns 2 to 5 from record 1: 51, 103, 155 and 207.
    for (int column = 2; column <= kByteColumns; ++column)
        firstOfColumn_[column - 2] = OBDATASERVER->FIELDGET(Value(ByteColumnField("VALUE", column))).AsWord();
    Array texts, captions;
    for (int column = 1; column <= kByteColumns; ++column) {
        texts.Add(Value(ByteColumnField("TEXT", column)));
        captions.Add(Value("COLUMN " + std::to_string(column)));
    }
    // Only the TEXT fields become columns; the VALUE fields stay in the server for SELECTID and
    // the select condition.
    USE(OBDATASERVER, Value(texts), Value(), Value(captions));
    // The three empty cells of column 5 cannot be selected.
    if (BDATACOLUMN* last = GETCOLUMN(Value(ByteColumnField("TEXT", kByteColumns))))
        last->SELECTCONDITION("Server:VALUE_5<0", false);
    RECALCULATE();
    REFRESH();
}

// Reads the VALUE field of the current column on the current record; a column below 1 is read as
// column 1. Column 3 on record 4 gives 3 + 103 = 106.
uint32_t BASCIISELECT::SELECTID() const {
    if (!OBDATASERVER || OBDATASERVER->LASTREC() == 0) return BASASCIISELECT::kNone;
    const int column = std::max(1, CURRENTCOLUMN());
    return uint32_t(OBDATASERVER->FIELDGET(Value(ByteColumnField("VALUE", column))).AsLong());
}

// Values 256 and up go to record 1, column 1. Below 51 the value lies in column 1, two records
// down: 0 is record 2. Otherwise the first column whose first value exceeds n wins, and column 5
// is the fallback. For 120: 120 < 155, so column 3, record 120 - 103 + 1 = 18.
uint32_t BASCIISELECT::SELECTID(uint32_t n) {
    uint32_t row = 1;
    int column = 1;
    if (n >= uint32_t(BASASCIISELECT::kNone)) {
        row = 1;
    } else if (n < firstOfColumn_[0]) {
        row = n + 2;
    } else {
        column = kByteColumns;
        for (int i = 1; i < 4; ++i)
            if (n < firstOfColumn_[i]) {
                column = i + 1;
                break;
            }
        row = n - firstOfColumn_[column - 2] + 1;
    }
    SELECTIONCHANGE(0, column, 0, row);
    CELLSELECT();
    return n;
}

// Picks only when the grid sits in a WINASCIISELECT; under any other owner it does nothing.
void BASCIISELECT::BROWSERPILIH() {
    if (auto* chooser = dynamic_cast<WINASCIISELECT*>(OWNER())) chooser->BUTTONPILIH();
}

void BASCIISELECT::CELLDOUBLECLICK() {
    _BBROWSER::CELLDOUBLECLICK();
    BROWSERPILIH();
}

void BASCIISELECT::BROWSERGONEXTCELL() { SKIPTOCELL(Symbol("NEXT"), Symbol("SELECTABLE"), 5, false); }

bool WINASCIISELECT::INIT(_SLEASCIIENTRY* oEntry) {
    PREINIT();
    if (!_BCOMBOEDITCHOICE::INIT(oEntry, "WinASCIISelect")) return false;
    ODCBBROWSER1 = OwnControl(std::make_unique<BASCIISELECT>(this, kGridId));
    ODCBBROWSER1->HyperLabel(HYPERLABEL("BBROWSER1"_sym));
    CAPTION("");
    HyperLabel(HYPERLABEL("WINASCIISELECT"_sym));
    POSTINIT(Value(RefTo(static_cast<CONTROL*>(oEntry))), Value());
    return true;
}

// Picking "-- none --" hands over 256, which VALUESELECT turns into an empty entry.
void WINASCIISELECT::BUTTONPILIH() {
    const uint32_t picked = ODCBBROWSER1->SELECTID();
    // 0 is picked like any other byte: "00" can be typed too.
    if (auto* entry = dynamic_cast<_SLEASCIIENTRY*>(OWNER())) entry->VALUESELECT(picked);
    DOCLOSE(Value(true));
}

DEFINE_CLASS(BASASCIISELECT)
DEFINE_CLASS(BASCIISELECT)
DEFINE_CLASS(WINASCIISELECT)
DECLARE_METHODS(BASCIISELECT, BROWSERPILIH)
DECLARE_METHODS(WINASCIISELECT, BUTTONPILIH)

}  // namespace brinsolate
