/*
 * Holds one page of payment types in an in-memory table and shows it in a server-paged grid. The
 * owner window writes each server row into the table through TakeRow. The grid reads the current
 * record's ID to decide whether Backspace, Delete or a double click reaches the owner's edit or
 * delete. Up and Down move the table's record pointer without leaving the page. The table is
 * created in the grid's constructor, before USE binds its columns.
 */
#include "members/payment_types/payment_type_grid.h"

#include "core/json/json_object.h"
#include "data/grid/http_load_data_param.h"
#include "link/server/answer_numbers.h"
#include "members/payment_types/payment_types_window.h"
#include "platform/grid/grid_lines.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"

namespace brinsolate {

DEFINE_CLASS(BASLISTTIPEPEMBAYARAN)

DEFINE_CLASS(BLISTTIPEPEMBAYARAN)
DECLARE_METHODS(BLISTTIPEPEMBAYARAN, BROWSERKOREKSI, BROWSERHAPUS, BROWSERCEKNEXTRECORD, BROWSERCEKPREVRECORD)
DECLARE_ACCESSES(BLISTTIPEPEMBAYARAN, ID)

namespace {

// Eleven fields, each given as name, type letter, length and a trailing 0. The two numeric user
// ids are stored, but they are not in kPaymentTypeColumns and so get no column.
Array PaymentTypeStructure() {
    const auto field = [](const char* name, const char* type, int length) {
        return Value(Array{Value(name), Value(type), Value(length), Value(0)});
    };
    return Array{field("ID", "N", 10),        field("HIDE", "L", 1),        field("LUNAS_TIPE", "C", 30),
                 field("INPUT_OLEH", "N", 8), field("INPUT_OL_C", "C", 20), field("INPUT_DT", "C", 18),
                 field("INPUT_IP", "C", 20),  field("UBAH_OLEH", "N", 8),   field("UBAH_OL_C", "C", 20),
                 field("UBAH_DT", "C", 18),   field("UBAH_IP", "C", 20)};
}

// A user id of the row (read whole before the row is taken) as its field
// (N 8) can hold it. Only a malformed answer sends a wider one; it reads as
// the empty 0 rather than raising a runtime error.
Value PaymentTypeUserId(const JSONOBJECT& row, const char* key) {
    // Eight characters hold at most 99,999,999, or -9,999,999 once a sign takes one place. So
    // 100,000,000 or -10,000,000 reads as 0.
    constexpr std::int64_t kAbove = 100'000'000;
    const std::int64_t id = JsonWholeNumber(row, key).value_or(0);
    return Value(id < kAbove && id > -kAbove / 10 ? std::int32_t(id) : 0);
}

struct PaymentTypeColumn {
    const char* field;
    const char* caption;
    int width;  // 0: the grid's default (80), which holds the short captions
};

// Drives both the captions passed to USE and the widths set after it; fields and captions go to
// USE in this order.
constexpr PaymentTypeColumn kPaymentTypeColumns[] = {
    {"ID", "ID", 50},
    {"HIDE", "HIDE", 0},
    {"LUNAS_TIPE", "TYPE OF PAYMENT", 150},  // the default cut its caption to "TYPE OF PA..."
    {"INPUT_OL_C", "ENTRY BY", 100},
    {"INPUT_DT", "ENTRY DATE", 120},
    {"INPUT_IP", "ENTRY IP", 0},
    {"UBAH_OL_C", "EDIT BY", 100},
    {"UBAH_DT", "EDIT DATE", 120},
    {"UBAH_IP", "EDIT IP", 0},
};

}  // namespace

BASLISTTIPEPEMBAYARAN::BASLISTTIPEPEMBAYARAN() : _BARRAYSERVER(PaymentTypeStructure(), Value(), Value(2), Value(1)) {
    GOTOP();
}

void BASLISTTIPEPEMBAYARAN::TakeRow(const JSONOBJECT* row) {
    static const JSONOBJECT kNoRow;
    const JSONOBJECT& r = row ? *row : kNoRow;
    FIELDPUT("ID", Value(r.GETDWORD("id")));
    FIELDPUT("HIDE", Value(r.GETLOGIC("hide")));
    FIELDPUT("LUNAS_TIPE", Value(r.GETSTRING("lunastipe")));
    FIELDPUT("INPUT_OLEH", PaymentTypeUserId(r, "inputoleh"));
    FIELDPUT("INPUT_OL_C", Value(r.GETSTRING("inputolehtext")));
    // The date texts pass through CONVERTTOVODATETIMETEXT before they are stored in the
    // 18-character date fields.
    FIELDPUT("INPUT_DT", Value(CONVERTTOVODATETIMETEXT(r.GETSTRING("inputdatetime"))));
    FIELDPUT("INPUT_IP", Value(r.GETSTRING("inputip")));
    FIELDPUT("UBAH_OLEH", PaymentTypeUserId(r, "ubaholeh"));
    FIELDPUT("UBAH_OL_C", Value(r.GETSTRING("ubaholehtext")));
    FIELDPUT("UBAH_DT", Value(CONVERTTOVODATETIMETEXT(r.GETSTRING("ubahdatetime"))));
    FIELDPUT("UBAH_IP", Value(r.GETSTRING("ubahip")));
}

// Sets the look first, then the key table, then the data table and its columns. Widths can only be
// set once USE has made the columns, and RECALCULATE and REFRESH come last.
BLISTTIPEPEMBAYARAN::BLISTTIPEPEMBAYARAN(WINDOW* owner, int id) : _BBROWSERHTTP(owner, id) {
    // One font object is shared by the cells and the caption view.
    const auto verdana = std::make_shared<class FONT>(8, "Verdana");
    FONT(verdana);
    CAPTIONVIEW()->FONT = verdana;
    ALPHABLENDRATIO = 0;
    COLUMNALIGNMENT(768);
    CAPTIONALIGNMENT(771);
    EDITABLE = false;
    GRIDINEMPTYAREA = false;
    GRID(std::make_shared<BGRID>(Value(1)));
    CAPTIONHEIGHT(28);
    ROWHEIGHT(22);
    CURRENTMODE = Value(49);
    SELECTIONINACTIVE()->FOREGROUND = COLOR(0, 0, 0);
    SELECTIONINACTIVE()->BACKGROUND = std::make_shared<BRUSH>(COLOR(192, 192, 192));
    VIEWLOGICAS(Symbol("CHECKBOX"));
    SORTCOLUMN("ID");
    SORTORDER(0);

    const std::pair<int, void (BLISTTIPEPEMBAYARAN::*)()> keys[] = {
        {VK_BACK, &BLISTTIPEPEMBAYARAN::BROWSERKOREKSI},
        {VK_DELETE, &BLISTTIPEPEMBAYARAN::BROWSERHAPUS},
        {VK_DOWN, &BLISTTIPEPEMBAYARAN::BROWSERCEKNEXTRECORD},
        {VK_UP, &BLISTTIPEPEMBAYARAN::BROWSERCEKPREVRECORD}};
    // Each key gets a lambda that calls its member through the pointer. `method` is copied into an
    // init capture because a structured binding cannot be captured before C++20.
    for (const auto& [key, method] : keys)
        KEYCOMMAND().ADD(std::make_shared<BKEYCOMMAND>(key, false, false, false, false,
                                                       [this, method = method] { (this->*method)(); }));

    OBDATASERVER = std::make_shared<BASLISTTIPEPEMBAYARAN>();
    Array fields, captions;
    for (const PaymentTypeColumn& column : kPaymentTypeColumns) {
        fields.Add(Value(column.field));
        captions.Add(Value(column.caption));
    }
    // Only the nine listed fields become columns, each with its listed caption.
    USE(OBDATASERVER, Value(fields), Value(), Value(captions));
    for (const PaymentTypeColumn& column : kPaymentTypeColumns)
        if (column.width > 0) GETCOLUMN(Value(column.field))->WIDTH = column.width;
    ENABLESORTMAKER();
    RECALCULATE();
    REFRESH();
}

// BROWSERKOREKSI and BROWSERHAPUS treat 0 as no current type and do nothing.
uint32_t BLISTTIPEPEMBAYARAN::ID() const { return OBDATASERVER->FIELDGET("ID").AsDword(); }

void BLISTTIPEPEMBAYARAN::BROWSERKOREKSI() {
    if (ID() == 0) return;
    // Only a WINTIPEPEMBAYARAN owner is reached; under any other owner the key does nothing.
    if (auto* list = dynamic_cast<WINTIPEPEMBAYARAN*>(OWNER())) list->BUTTONKOREKSI();
}

void BLISTTIPEPEMBAYARAN::BROWSERHAPUS() {
    if (ID() == 0) return;
    if (auto* list = dynamic_cast<WINTIPEPEMBAYARAN*>(OWNER())) list->BUTTONHAPUS();
}

void BLISTTIPEPEMBAYARAN::CELLDOUBLECLICK() {
    // The base's handling runs first, then the same edit as Backspace, so a double click on an
    // empty page does nothing more.
    _BBROWSERHTTP::CELLDOUBLECLICK();
    BROWSERKOREKSI();
}

void BLISTTIPEPEMBAYARAN::BROWSERCEKNEXTRECORD() {
    // On record 3 of 3, RECNO equals LASTREC and nothing moves.
    if (OBDATASERVER->RECNO() < OBDATASERVER->LASTREC()) OBDATASERVER->SKIP(1);
}

void BLISTTIPEPEMBAYARAN::BROWSERCEKPREVRECORD() {
    // On record 1 nothing moves; from record 2 it steps back to 1.
    if (OBDATASERVER->RECNO() > 1) OBDATASERVER->SKIP(-1);
}

// Moves on to the next cell that SKIPTOCELL finds selectable.
void BLISTTIPEPEMBAYARAN::BROWSERGONEXTCELL() { SKIPTOCELL(Symbol("NEXT"), Symbol("SELECTABLE"), 5, false); }

}  // namespace brinsolate
