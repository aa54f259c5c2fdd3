// The check-box column of the framework grid: ticks per record number,
// toggled by clicks and key commands, reported to the owner.
#include "core/private_messages.h"
#include "data/grid/framework_browser.h"

namespace brinsolate {

// --- _BCHECKCOLUMN ---------------------------------------------------------------

bool _BCHECKCOLUMN::Reported(bool result) {
    // The base result passes through unchanged after the grid is told; an owner that is not a
    // _BBROWSER gets no report.
    if (auto* grid = dynamic_cast<_BBROWSER*>(OWNER())) grid->CHECKCOLUMNSTATE();
    return result;
}

// Each of the four reports even when the base call returns false.
bool _BCHECKCOLUMN::CHECK() { return Reported(BCHECKCOLUMN::CHECK()); }
bool _BCHECKCOLUMN::UNCHECK() { return Reported(BCHECKCOLUMN::UNCHECK()); }
bool _BCHECKCOLUMN::CHECKALL() { return Reported(BCHECKCOLUMN::CHECKALL()); }
bool _BCHECKCOLUMN::UNCHECKALL() { return Reported(BCHECKCOLUMN::UNCHECKALL()); }

DEFINE_CLASS(_BCHECKCOLUMN)

// --- The grid's side ---------------------------------------------------------------

bool _BBROWSER::SETCHECKBOXES(bool lOn, int nPosition, const Value& oForeground, const Value& oBackground) {
    // Setting the state it already has does nothing, which keeps the freeze count and the menu
    // items paired with each other.
    if (lOn == LCHECKBOXES) return lOn;
    LCHECKBOXES = lOn;
    if (lOn) {
        // The column is made once and kept while turned off, so turning it on again only reopens
        // it.
        if (!OCHECKCOLUMN) {
            OCHECKCOLUMN = std::make_shared<_BCHECKCOLUMN>(this, SERVER(), Symbol("CHECK"));
            OCHECKCOLUMN->CAPTION = Value(" ");
            OCHECKCOLUMN->CALCULATEWIDTH();
            OCHECKCOLUMN->EDITABLE = true;
            ADDCOLUMN(OCHECKCOLUMN);
        }
        OPENCOLUMN(OCHECKCOLUMN.get(), nPosition);
        FREEZE(FREEZE() + 1);
        MENUCONTEXTADD(true, int(msg::kCmdTickAll), HYPERLABEL(Symbol("BROWSER_PILIH_SEMUA"), "Select &All"), Value(2));
        MENUCONTEXTADD(false, int(msg::kCmdUntickAll), HYPERLABEL(Symbol("BROWSER_TIDAK_PILIH_SEMUA"), "&Unselect All"),
                       Value(2));
        // A colour condition is added only when a colour is given, and turning the column off does
        // not remove it.
        if (oForeground.IsObject() || oBackground.IsObject())
            COLORCONDITION().ADD(
                std::make_shared<BCOLORCONDITION>("Server:Checked", OCHECKCOLUMN, oForeground, oBackground));
    } else {
        CLOSECOLUMN(OCHECKCOLUMN.get());
        FREEZE(FREEZE() - 1);
        MENUCONTEXTDELETE(int(msg::kCmdTickAll), Value(2));
        MENUCONTEXTDELETE(int(msg::kCmdUntickAll), Value(2));
    }
    return lOn;
}

void _BBROWSER::ToggleCurrent() {
    // This needs OCHECKCOLUMN to exist; callers check LCHECKBOXES first, and it is only set on
    // after the column has been made.
    if (OCHECKCOLUMN->CHECKED()) OCHECKCOLUMN->UNCHECK();
    else OCHECKCOLUMN->CHECK();
}

bool _BBROWSER::CELLCLICK() {
    // A click on the editable check column toggles the current record; the base click handling
    // runs in every case.
    if (LCHECKBOXES && GETOPENCOLUMN(CURRENTCOLUMN()) == OCHECKCOLUMN.get() && OCHECKCOLUMN->EDITABLE) {
        ToggleCurrent();
        CHECKCOLUMNSTATE();
    }
    return BBROWSER::CELLCLICK();
}

int _BBROWSER::BROWSERCHECKCOLUMN() {
    // Returns 1 when the command is not handled here and 0 after a toggle.
    if (!LCHECKBOXES || !OCHECKCOLUMN->EDITABLE) return 1;
    ToggleCurrent();
    return 0;
}

void _BBROWSER::CHECKALL() {
    GridDataServer* data = Data();
    if (!LCHECKBOXES || !data) return;
    const uint32_t recno = data->RECNO();
    // Walks every record of the server, ticking each (each tick reports), then returns to the
    // saved record number.
    for (data->GOTOP(); !data->EOF_(); data->SKIP()) OCHECKCOLUMN->CHECK();
    data->GOTO(recno);
    REFRESH();
    CHECKCOLUMNSTATE();
}

void _BBROWSER::UNCHECKALL() {
    if (!LCHECKBOXES) return;
    OCHECKCOLUMN->UNCHECKALL();
    CHECKCOLUMNSTATE();
}

Array _BBROWSER::CHECKBOXESSELECTEDRECORD() const {
    Array records;
    if (!OCHECKCOLUMN) return records;  // no column yet: nothing ticked
    const Array ranges = OCHECKCOLUMN->RECORDLIST();
    for (const Value& range : ranges.Items()) {
        const Array bounds = range.AsArray();
        // Each range pair expands to every record number in it: {3, 5} gives 3, 4 and 5.
        for (int64_t r = bounds[0].AsFloat(); r <= int64_t(bounds[1].AsFloat()); ++r) records.Add(Value(r));
    }
    return records;
}

// Gives 0 while the column is off, even if ticks remain from before.
uint32_t _BBROWSER::CHECKBOXESSELECTEDCOUNT() const { return LCHECKBOXES ? OCHECKCOLUMN->CHECKEDCOUNT() : 0; }

void _BBROWSER::CHECKCOLUMNSTATE() {
    if (GridOwner* owner = Owner()) owner->BROWSERCHECKCOLUMNEVENT(CONTROLID());
}

}  // namespace brinsolate
