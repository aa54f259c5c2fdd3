/*
 * Runs LVSUBTOTAL: it groups the source list's data by one column and puts one calculation over
 * another column, per group, into its own result list. POSTINIT sets up the three result columns
 * and keeps the source list view, its first row, its data and a clone of its column definitions,
 * then fills the boxes. CHECKCONTROL picks the text-prefix or period control from the first row's
 * value. BUTTONSUBTOTAL clears the result, finds both columns' positions in the definitions and
 * adds one row for each SubtotalGroup returned.
 */
#include "listviews/dialogs/lv_subtotal.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/number_helpers.h"
#include "core/list_look/list_look.h"
#include "core/objects/object_additions.h"
#include "core/objects/value_range.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "graphics/pictures/global_image_list.h"
#include "graphics/pictures/picture_classes.h"
#include "listviews/dialogs/column_todo_box.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/dialogs/subtotal_groups.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/icon.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/held_fill.h"

namespace brinsolate {

LVSUBTOTAL::LVSUBTOTAL() = default;
LVSUBTOTAL::~LVSUBTOTAL() = default;

bool LVSUBTOTAL::INIT(const WindowOwner& oOwner, const Array& aExtra) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "LVSubTotal", true)) return false;
    ODCLVCOLUMN = OwnControl(std::make_unique<_COMBOBOX>(this, kIdGroupColumn));
    ODCLVCOLUMN->HyperLabel(HYPERLABEL("LVCOLUMN"_sym));
    ODCSUBSTRING = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdPrefix));
    ODCSUBSTRING->HyperLabel(HYPERLABEL("SUBSTRING"_sym));
    ODCSUBSTRING->PICTURE("Left 99 character(s)");
    ODCSUBDATE = OwnControl(std::make_unique<_COMBOBOX>(this, kIdPeriod));
    ODCSUBDATE->HyperLabel(HYPERLABEL("SUBDATE"_sym));
    ODCTODO = OwnControl(std::make_unique<_CBCOLUMNTODO>(this, kIdToDo));
    ODCTODO->HyperLabel(HYPERLABEL("TODO"_sym));
    ODCLVCOLUMNTODO = OwnControl(std::make_unique<_COMBOBOX>(this, kIdValueColumn));
    ODCLVCOLUMNTODO->HyperLabel(HYPERLABEL("LVCOLUMNTODO"_sym));
    ODCLVSUBTOTAL = OwnControl(std::make_unique<LISTVIEW>(this, kIdResult));
    ODCLVSUBTOTAL->HyperLabel(HYPERLABEL("LVSUBTOTAL"_sym));
    OCCBUTTONSUBTOTAL = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdSubTotal));
    OCCBUTTONSUBTOTAL->HyperLabel(HYPERLABEL("BUTTONSUBTOTAL"_sym, "&Sub Total"));
    OCCBUTTONSUBTOTAL->BITMAP(std::make_shared<BMPDOCUMENT>());
    OCCBUTTONSUBTOTAL->BITMAPDISABLED(std::make_shared<BMPDOCUMENTDISABLE>());
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ListView Sub Total");
    HyperLabel(HYPERLABEL("LVSUBTOTAL"_sym, "ListView Sub Total"));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    POSTINIT(Value(RefTo(oOwner.Window())), Value(aExtra));
    return true;
}

void LVSUBTOTAL::POSTINIT(const Value& oOwner, const Value& aExtra) {
    ADD3IMAGES(*ODCLVSUBTOTAL);
    FullRowSelect(*ODCLVSUBTOTAL);
    // The result columns come before the base POSTINIT; their symbols KOLOM, SUBTOTAL and
    // SUBTOTALITEM are the ones LVSUBTOTALADD fills.
    ODCLVSUBTOTAL->NEWLVCOLUMN("KOLOM"_sym, "Kolom", 15, Value(1));
    ODCLVSUBTOTAL->NEWLVCOLUMN("SUBTOTAL"_sym, "Sub Total", 10, Value(3));
    ODCLVSUBTOTAL->NEWLVCOLUMN("SUBTOTALITEM"_sym, "Item", 8, Value(3));
    _DIALOGWINDOW::POSTINIT(oOwner, aExtra);
    const ListViewDialogExtra extra = ReadListViewDialogExtra(aExtra);
    OLVSOURCE = extra.list;
    OFIRSTITEM = OLVSOURCE ? OLVSOURCE->GETITEMATTRIBUTES(1) : nullptr;
    if (OLVSOURCE) ALVDATA = OLVSOURCE->ADATALV();
    // Cloned, so GETLVCOLUMNPOS searches this dialog's own copy of the definitions.
    ALVCOLUMN = extra.columnDefinitions.Clone();
    const Array columns = LVCOLUMNLIST(extra.columns);
    // Both boxes list the same columns and start on the first one.
    for (_COMBOBOX* box : {ODCLVCOLUMN, ODCLVCOLUMNTODO}) {
        box->FILLUSING(columns);
        box->CURRENTITEMNO(1);
    }
    // A LANGUAGEGET() result of 2 picks the English period names; any other result picks the other
    // set.
    const bool english = LANGUAGEGET() == 2;
    ODCSUBDATE->FILLUSING(english ? Array{Value("Per Day"), Value("Per Week"), Value("Per Month")}
                                  : Array{Value("Per Hari"), Value("Per Minggu"), Value("Per Bulan")});
    ODCSUBDATE->CURRENTITEMNO(1);
    // The prefix length starts at 1, and the range holds it between 1 and 99.
    ODCSUBSTRING->VALUE(Value(1));
    ODCSUBSTRING->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(99)));
    CHECKCONTROL();
}

LRESULT LVSUBTOTAL::DISPATCH(EVENT& oEvent) {
    if (SHOWN() && oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == CBN_SELCHANGE &&
        LOWORD(oEvent.WPARAM()) == kIdGroupColumn)
        CHECKCONTROL();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

Value LVSUBTOTAL::LVCOLUMNVALUE() const {
    return OFIRSTITEM ? OFIRSTITEM->GETVALUE(ODCLVCOLUMN->VALUE().AsSymbol()) : Value();
}

void LVSUBTOTAL::CHECKCONTROL() {
    const Value first = LVCOLUMNVALUE();
    // A first value that is neither text nor date, such as a number, leaves both controls as they
    // were.
    if (first.IsString()) {
        ODCSUBSTRING->SHOW();
        ODCSUBDATE->HIDE();
    } else if (first.IsDate()) {
        ODCSUBSTRING->HIDE();
        ODCSUBDATE->SHOW();
    }
}

std::uint32_t LVSUBTOTAL::GETLVCOLUMNPOS(Symbol symColumn) const {
    // Positions count from 1 and match on each definition's first element; 0 means no match, so a
    // definition whose first element is not a symbol never matches.
    for (std::size_t i = 0; i < ALVCOLUMN.Size(); ++i) {
        const Array definition = ALVCOLUMN[i].AsArray();
        if (definition.Size() > 0 && definition[0].IsSymbol() && definition[0].AsSymbol() == symColumn)
            return std::uint32_t(i + 1);
    }
    return 0;
}

std::uint32_t LVSUBTOTAL::KnownColumnPosition(Symbol symColumn) {
    const std::uint32_t position = GETLVCOLUMNPOS(symColumn);
    // An unknown column shows its name in an error box and still returns 0.
    if (position == 0) BOXERROR(this, "LVSubTotal: Error - Invalid Column Symbol : " + symColumn.Name());
    return position;
}

void LVSUBTOTAL::LVSUBTOTALADD(const Value& uKey, const Value& nResult, std::uint32_t nCount) {
    // One result row holds the group key, the figure with thousands groups and the row count as "n
    // Item(s)", shown with image 1.
    LISTVIEWITEM item;
    item.SETVALUE(uKey, "KOLOM"_sym);
    item.SETVALUE(Value(VOSETOUTPUT(nResult)), "SUBTOTAL"_sym);
    item.SETVALUE(Value(VOSETOUTPUT(Value(nCount)) + " Item(s)"), "SUBTOTALITEM"_sym);
    item.IMAGEINDEX(1);
    ODCLVSUBTOTAL->ADDITEM(item);
}

void LVSUBTOTAL::BUTTONSUBTOTAL() {
    // Both guards last until the method returns, including the early returns.
    const OwnerPointer busy(this);
    HeldFill held(ODCLVSUBTOTAL);
    // Cleared before the column checks, so an unknown column leaves the result list empty.
    ODCLVSUBTOTAL->DELETEALL();
    // An unknown column cancels this subtotal only; the dialog stays usable.
    const std::uint32_t group = KnownColumnPosition(ODCLVCOLUMN->VALUE().AsSymbol());
    if (group == 0) return;
    const std::uint32_t value = KnownColumnPosition(ODCLVCOLUMNTODO->VALUE().AsSymbol());
    if (value == 0) return;
    // The key kind comes from row 1's group value alone, the same value CHECKCONTROL uses to
    // choose its control.
    const GroupKeyKind kind = GroupKeyKindOf(LVCOLUMNVALUE());
    // Positions become 0-based here: a group column at 2 and a value column at 5 are passed as 1
    // and 4.
    for (const SubtotalGroup& g :
         SubtotalGroups(ALVDATA, group - 1, value - 1, ODCTODO->VALUE().AsLong(), kind, ODCSUBSTRING->VALUE().AsLong()))
        LVSUBTOTALADD(g.key, g.figure, g.rows);
}

DEFINE_CLASS(LVSUBTOTAL)
DECLARE_METHODS(LVSUBTOTAL, BUTTONSUBTOTAL, CHECKCONTROL)
DECLARE_ACCESSES(LVSUBTOTAL, LVCOLUMNVALUE)

}  // namespace brinsolate
