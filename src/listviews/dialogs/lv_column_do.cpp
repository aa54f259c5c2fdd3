/*
 * Runs LVCOLUMNDO. INIT builds the controls and hands the extra array to POSTINIT, which keeps the
 * source list view and fills the column box. DISPATCH rechecks Ok when the column choice changes.
 * BUTTONOK walks the rows that GETNEXTITEM returns, each found from the last one's ITEMINDEX, and
 * feeds the chosen column's values into a ColumnCalculation of the chosen kind. It then shows the
 * figure and copies its number text to the clipboard.
 */
#include "listviews/dialogs/lv_column_do.h"

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/objects/object_additions.h"
#include "core/system/clipboard.h"
#include "listviews/dialogs/column_calculation.h"
#include "listviews/dialogs/column_todo_box.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/icon.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

bool LVCOLUMNDO::INIT(const WindowOwner& oOwner, const Array& aExtra) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "LVColumnDo", true)) return false;
    ODCTODO = OwnControl(std::make_unique<_CBCOLUMNTODO>(this, kIdToDo));
    ODCTODO->HyperLabel(HYPERLABEL("TODO"_sym));
    ODCLVCOLUMN = OwnControl(std::make_unique<_COMBOBOX>(this, kIdColumn));
    ODCLVCOLUMN->HyperLabel(HYPERLABEL("LVCOLUMN"_sym));
    OCCBUTTONOK = OwnControl(std::make_unique<_PBOK1>(this, kIdOk));
    OCCBUTTONOK->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ListView Column Do...");
    HyperLabel(HYPERLABEL("LVCOLUMNDO"_sym, "ListView Column Do..."));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    // Runs last, once every control exists, because POSTINIT fills the column box and CHECKSTATE
    // reads the Ok button.
    POSTINIT(Value(RefTo(oOwner.Window())), Value(aExtra));
    return true;
}

void LVCOLUMNDO::POSTINIT(const Value& oOwner, const Value& aExtra) {
    _DIALOGWINDOW::POSTINIT(oOwner, aExtra);
    const ListViewDialogExtra extra = ReadListViewDialogExtra(aExtra);
    OLVSOURCE = extra.list;
    ODCLVCOLUMN->FILLUSING(LVCOLUMNLIST(extra.columns));
    ODCLVCOLUMN->CURRENTITEMNO(1);
    CHECKSTATE();
}

LRESULT LVCOLUMNDO::DISPATCH(EVENT& oEvent) {
    // Acts only once the dialog is shown and only for the column box; POSTINIT calls CHECKSTATE
    // itself to set the first state.
    if (SHOWN() && oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == CBN_SELCHANGE &&
        LOWORD(oEvent.WPARAM()) == kIdColumn)
        CHECKSTATE();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void LVCOLUMNDO::CHECKSTATE() { ::EnableWindow(OCCBUTTONOK->HANDLE(), ODCLVCOLUMN->VALUE().IsSymbol()); }

void LVCOLUMNDO::BUTTONOK() {
    Value figure;
    {
        // Scoped to the block, so it ends before the information box opens.
        const OwnerPointer busy(this);
        const Symbol column = ODCLVCOLUMN->VALUE().AsSymbol();
        ColumnCalculation calculation(ODCTODO->VALUE().AsLong());
        // Without a source list view no value is added and the figure is 0.
        if (OLVSOURCE)
            for (auto row = OLVSOURCE->GETNEXTITEM(LVNI_BELOW, false, false, false, true, 0); row;
                 row = OLVSOURCE->GETNEXTITEM(LVNI_BELOW, false, false, false, true, row->ITEMINDEX()))
                calculation.Add(row->GETVALUE(column));
        figure = calculation.Result();
    }
    // For "Summarize :" the box reads "Summarize Final : " followed by the grouped figure.
    BOXINFO(this, "To-Do", CalculationBoxText(ODCTODO->TEXTVALUE(), figure));
    // The clipboard gets NumberText, without the thousands groups the box shows.
    VOCLIPBOARDCOPY(NumberText(figure));
}

DEFINE_CLASS(LVCOLUMNDO)
DECLARE_METHODS(LVCOLUMNDO, BUTTONOK, CHECKSTATE)

}  // namespace brinsolate
