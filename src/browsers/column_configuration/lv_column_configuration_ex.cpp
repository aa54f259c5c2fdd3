/*
 * Edits the width of one row of the configuration dialog's list. On opening it takes that list's
 * selected row as OLVITEM and shows its number, column text and width. The arrow buttons move
 * OLVITEM to the neighbouring row and reload the fields through BUTTONRESET. Masuk List writes the
 * edited width back into that row and closes, so only the configuration list changes here.
 */
#include "browsers/column_configuration/lv_column_configuration.h"
#include "choices/buttons/ready_made_buttons.h"
#include "core/objects/value_range.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/group_box.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate {

LVCOLUMNCONFIGURATIONEX::LVCOLUMNCONFIGURATIONEX() = default;
LVCOLUMNCONFIGURATIONEX::~LVCOLUMNCONFIGURATIONEX() = default;

// The owner is kept before anything else because every list access goes through its LVCOLUMN; a
// null owner or a failed window creation returns false.
bool LVCOLUMNCONFIGURATIONEX::INIT(LVCOLUMNCONFIGURATION* oOwner, const Value& uExtra) {
    configuration_ = oOwner;
    PREINIT();
    if (!oOwner || !_DIALOGWINDOW::INIT(oOwner, "LVColumnConfigurationEx", true)) return false;
    brush_ = std::make_shared<BRUSH>(COLOR(7));
    ODCGROUPBOX1 = OwnControl(std::make_unique<GROUPBOX>(this, kIdGroup));
    ODCGROUPBOX1->HyperLabel(HYPERLABEL("GROUPBOX1"_sym));
    ODCCOLUMNNO = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdNumber));
    ODCCOLUMNNO->HyperLabel(HYPERLABEL("COLUMNNO"_sym));
    ODCCOLUMNNO->BACKGROUND(brush_);
    OCCPBGOPREVIOUS = OwnControl(std::make_unique<_PBGOPREVIOUS2>(this, kIdPrevious));
    OCCPBGOPREVIOUS->HyperLabel(HYPERLABEL("PBGOPREVIOUS"_sym));
    OCCPBGONEXT = OwnControl(std::make_unique<_PBGONEXT2>(this, kIdNext));
    OCCPBGONEXT->HyperLabel(HYPERLABEL("PBGONEXT"_sym));
    ODCCOLUMN = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdColumn));
    ODCCOLUMN->HyperLabel(HYPERLABEL("COLUMN"_sym));
    ODCCOLUMN->BACKGROUND(brush_);
    ODCCOLUMN->TEXTCOLOR(COLOR(1));
    ODCWIDTH = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdWidth));
    ODCWIDTH->HyperLabel(HYPERLABEL("WIDTH"_sym));
    ODCWIDTH->PICTURE("99999");
    OCCBUTTONMASUKLIST = OwnControl(std::make_unique<_PBADD2LIST1>(this, kIdMasukList));
    OCCBUTTONMASUKLIST->HyperLabel(HYPERLABEL("BUTTONMASUKLIST"_sym, "&Masuk List"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ListView Column");
    HyperLabel(HYPERLABEL("LVCOLUMNCONFIGURATIONEX"_sym, "ListView Column"));
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

void LVCOLUMNCONFIGURATIONEX::POSTINIT(const Value& oOwner, const Value& uExtra) {
    // With no selected row OLVITEM stays empty, and BUTTONRESET then leaves every field blank.
    OLVITEM = ConfigurationList().GETSELECTEDITEM();
    _DIALOGWINDOW::POSTINIT(oOwner, uExtra);
    BUTTONRESET();
}

void LVCOLUMNCONFIGURATIONEX::BUTTONRESET() {
    if (!OLVITEM) return;
    // The width accepts 0 to 65000, which fits the 16-bit width a row gives its column.
    ODCWIDTH->SLERANGE(std::make_shared<_RANGE>(Value(0), Value(65000)));
    ODCCOLUMNNO->CAPTION("Column no. " + std::to_string(OLVITEM->ITEMINDEX()));
    ODCCOLUMN->VALUE(OLVITEM->GETVALUE("LVCOLUMN"_sym));
    ODCWIDTH->VALUE(OLVITEM->GETVALUE("LVCOLUMNWIDTH"_sym));
    CHECKSTATE();
    ODCWIDTH->SETFOCUS();
}

// A row number the list has no row for leaves OLVITEM and the fields unchanged.
void LVCOLUMNCONFIGURATIONEX::StepTo(int nRow) {
    if (const auto row = ConfigurationList().GETITEMATTRIBUTES(nRow)) {
        OLVITEM = row;
        BUTTONRESET();
    }
}

void LVCOLUMNCONFIGURATIONEX::PBGOPREVIOUS() {
    // Rows count from 1, so the first row has no previous one.
    if (OLVITEM && OLVITEM->ITEMINDEX() > 1) StepTo(OLVITEM->ITEMINDEX() - 1);
}

void LVCOLUMNCONFIGURATIONEX::PBGONEXT() {
    // With 5 rows, row 5 is not below ITEMCOUNT and stays put.
    if (OLVITEM && OLVITEM->ITEMINDEX() < ConfigurationList().ITEMCOUNT()) StepTo(OLVITEM->ITEMINDEX() + 1);
}

void LVCOLUMNCONFIGURATIONEX::CHECKSTATE() {
    // Without a row this is 0, which disables both arrows.
    const int row = OLVITEM ? OLVITEM->ITEMINDEX() : 0;
    ::EnableWindow(OCCPBGOPREVIOUS->HANDLE(), row > 1);
    ::EnableWindow(OCCPBGONEXT->HANDLE(), row > 0 && row < ConfigurationList().ITEMCOUNT());
}

void LVCOLUMNCONFIGURATIONEX::BUTTONMASUKLIST() {
    if (OLVITEM) {
        // The typed width goes into the row's own copy first, then the whole row is written back
        // into the list.
        OLVITEM->SETVALUE(ODCWIDTH->VALUE(), "LVCOLUMNWIDTH"_sym);
        ConfigurationList().SETITEMATTRIBUTES(*OLVITEM);
    }
    // Closes even when there was no row to write.
    BUTTONTUTUP();
}

DEFINE_CLASS(LVCOLUMNCONFIGURATIONEX)
DECLARE_METHODS(LVCOLUMNCONFIGURATIONEX, BUTTONRESET, PBGOPREVIOUS, PBGONEXT, CHECKSTATE, BUTTONMASUKLIST)

}  // namespace brinsolate
