/*
 * Runs LVFIND. POSTINIT keeps the source list view and its first row, fills the column and part
 * boxes and gives each value field a starting value. CHECKCONTROL then shows the field matching
 * the first row's value in the chosen column, and DISPATCH reruns it, or CHECKSTRINGEXSET, when a
 * combo box changes. BUTTONCARI reads the visible field, stores the value and column and searches
 * from row 1. BUTTONCARINEXT searches again from the row after the last one found, so only a
 * successful Find turns it on.
 */
#include "listviews/dialogs/lv_find.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/boxes/message_boxes.h"
#include "core/objects/object_additions.h"
#include "edits/single_line/single_line_edit.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/dialogs/find_picture.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/icon.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/value_text.h"
#include "windows/helpers/english_caption.h"

namespace brinsolate {

LVFIND::LVFIND() = default;
LVFIND::~LVFIND() = default;

bool LVFIND::INIT(const WindowOwner& oOwner, const Array& aExtra) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "LVFind", true)) return false;
    ODCKOLOMTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdColumnLabel));
    ODCKOLOMTEXT->HyperLabel(HYPERLABEL("KOLOMTEXT"_sym, "Cari pada kolom :"));
    CAPENGLISH(*ODCKOLOMTEXT, "Search on column :");
    ODCLVCOLUMN = OwnControl(std::make_unique<_COMBOBOX>(this, kIdColumn));
    ODCLVCOLUMN->HyperLabel(HYPERLABEL("LVCOLUMN"_sym));
    ODCCARISTRING = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdText));
    ODCCARISTRING->HyperLabel(HYPERLABEL("CARISTRING"_sym));
    ODCCARISTRINGRIGHT = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdTextRight));
    ODCCARISTRINGRIGHT->HyperLabel(HYPERLABEL("CARISTRINGRIGHT"_sym));
    ODCCARINUMERIC = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNumber));
    ODCCARINUMERIC->HyperLabel(HYPERLABEL("CARINUMERIC"_sym));
    ODCCARIDATE = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdDate));
    ODCCARIDATE->HyperLabel(HYPERLABEL("CARIDATE"_sym));
    ODCCARISTRINGEXSET = OwnControl(std::make_unique<_COMBOBOX>(this, kIdPart));
    ODCCARISTRINGEXSET->HyperLabel(HYPERLABEL("CARISTRINGEXSET"_sym));
    ODCCARISTRINGEX2 = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdMiddle));
    ODCCARISTRINGEX2->HyperLabel(HYPERLABEL("CARISTRINGEX2"_sym));
    ODCCARISTRINGEX2->PICTURE("999 chr(s)");
    OCCBUTTONCARI = OwnControl(std::make_unique<_PBFIND1>(this, kIdFind));
    OCCBUTTONCARI->HyperLabel(HYPERLABEL("BUTTONCARI"_sym, "&Cari"));
    OCCBUTTONCARINEXT = OwnControl(std::make_unique<_PBFINDNEXT1>(this, kIdFindNext));
    OCCBUTTONCARINEXT->HyperLabel(HYPERLABEL("BUTTONCARINEXT"_sym, "Cari &Selanjutnya"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ListView Find Item");
    HyperLabel(HYPERLABEL("LVFIND"_sym, "ListView Find Item"));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    // Called after every control exists, since CHECKCONTROL shows, hides and enables them.
    POSTINIT(Value(RefTo(oOwner.Window())), Value(aExtra));
    return true;
}

void LVFIND::POSTINIT(const Value& oOwner, const Value& aExtra) {
    _DIALOGWINDOW::POSTINIT(oOwner, aExtra);
    const ListViewDialogExtra extra = ReadListViewDialogExtra(aExtra);
    OLVSOURCE = extra.list;
    // Row 1 alone decides each column's field type; the pointer is null without a list view.
    OFIRSTITEM = OLVSOURCE ? OLVSOURCE->GETITEMATTRIBUTES(1) : nullptr;
    ODCLVCOLUMN->FILLUSING(LVCOLUMNLIST(extra.columns));
    ODCLVCOLUMN->CURRENTITEMNO(1);
    // Part kinds are 1 Left, 2 Mid and 3 Right; FindFrom passes the kind and the middle count to
    // FINDVALUEEX.
    ODCCARISTRINGEXSET->FILLUSING(Array{Value(Array{Value("Left"), Value(1)}), Value(Array{Value("Mid"), Value(2)}),
                                        Value(Array{Value("Right"), Value(3)})});
    ODCCARISTRINGEXSET->VALUE(Value(1));
    ODCCARISTRING->VALUE(Value(""));
    ODCCARISTRINGRIGHT->VALUE(Value(""));
    ODCCARISTRINGEX2->VALUE(Value(0));
    ODCCARINUMERIC->VALUE(Value(0));
    ODCCARIDATE->VALUE(Value(Date()));
    CHECKCONTROL();
}

LRESULT LVFIND::DISPATCH(EVENT& oEvent) {
    if (SHOWN() && oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == CBN_SELCHANGE) {
        if (LOWORD(oEvent.WPARAM()) == kIdColumn) CHECKCONTROL();
        else if (LOWORD(oEvent.WPARAM()) == kIdPart) CHECKSTRINGEXSET();
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void LVFIND::CHECKCONTROL() {
    const Symbol column = ODCLVCOLUMN->VALUE().AsSymbol();
    const auto columnObject = OLVSOURCE ? OLVSOURCE->GETCOLUMN(column) : nullptr;
    const Value first = OFIRSTITEM ? OFIRSTITEM->GETVALUE(column) : Value();
    const bool text = first.IsString(), number = first.IsNumeric(), date = first.IsDate();
    // Right-aligned text columns get the right-text field and no part choice.
    const bool rightText = text && columnObject && columnObject->ALIGNMENT() == LVCFMT_RIGHT;
    ShowControl(*ODCCARISTRINGRIGHT, rightText);
    ShowControl(*ODCCARISTRING, text && !rightText);
    ShowControl(*ODCCARISTRINGEXSET, text && !rightText);
    ShowControl(*ODCCARINUMERIC, number);
    ShowControl(*ODCCARIDATE, date);
    if (number) {
        // The picture follows the first value's decimals, and the field resets to 0 so no old
        // number carries over from another column.
        ODCCARINUMERIC->PICTURE(FindNumberPicture(first));
        ODCCARINUMERIC->VALUE(Value(0));
    }
    // Must run after the part box is shown or hidden, since it reads that box's style: hiding the
    // part box also hides the middle count.
    CHECKSTRINGEXSET();
    // A column of other values (logic values) has no field to take a value from.
    ::EnableWindow(OCCBUTTONCARI->HANDLE(), text || number || date);
}

void LVFIND::CHECKSTRINGEXSET() {
    // The middle count shows only while the part box is visible and set to 2, Mid.
    ShowControl(*ODCCARISTRINGEX2, HasVisibleStyle(*ODCCARISTRINGEXSET) && ODCCARISTRINGEXSET->VALUE() == Value(2));
}

_SINGLELINEEDIT* LVFIND::ValueField() const {
    // The first visible field in this order wins; none visible means a column of other values, and
    // BUTTONCARI then stops.
    for (_SINGLELINEEDIT* field : {ODCCARISTRING, ODCCARISTRINGRIGHT, ODCCARINUMERIC, ODCCARIDATE})
        if (HasVisibleStyle(*field)) return field;
    return nullptr;
}

std::uint32_t LVFIND::FindFrom(int nStart) {
    // No list view reads as not found.
    if (!OLVSOURCE) return 0;
    // Rows are numbered from 1 and a result of 0 means not found, so DWFOUNDITEM 0 also stands for
    // nothing found.
    return std::uint32_t(OLVSOURCE->FINDVALUEEX(UFINDVALUE, Value(SYMFINDCOLUMN), true, true, true, true, nStart,
                                                ODCCARISTRINGEXSET->VALUE().AsLong(),
                                                ODCCARISTRINGEX2->VALUE().AsLong()));
}

void LVFIND::ShowNotFound() {
    BOXERROR(this, "The item you want to find is not in the ListView !\r\nColumn: " + CFINDCOLUMN +
                       "\r\nValue: " + ValueText(UFINDVALUE));
}

// Turns Next off before anything else, so a failed Find, or one with no visible field, leaves it
// off.
void LVFIND::BUTTONCARI() {
    ::EnableWindow(OCCBUTTONCARINEXT->HANDLE(), false);
    _SINGLELINEEDIT* field = ValueField();
    if (!field) return;
    // Value, column symbol and column text are stored so that Find Next and the not-found box use
    // the same search even after the fields change.
    UFINDVALUE = field->VALUE();
    SYMFINDCOLUMN = ODCLVCOLUMN->VALUE().AsSymbol();
    CFINDCOLUMN = ODCLVCOLUMN->TEXTVALUE();
    DWFOUNDITEM = FindFrom(1);
    if (DWFOUNDITEM != 0) {
        BOXINFO(this, "Find", "Item Found!!!");
        ::EnableWindow(OCCBUTTONCARINEXT->HANDLE(), true);
    } else {
        ShowNotFound();
        // Focus goes back to the field that held the value.
        field->SETFOCUS();
    }
}

void LVFIND::BUTTONCARINEXT() {
    // A row found at 4 makes the next search start at 5.
    DWFOUNDITEM = FindFrom(int(DWFOUNDITEM) + 1);
    if (DWFOUNDITEM != 0) {
        BOXINFO(this, "Find", "Next Item Found!!!");
    } else {
        // With DWFOUNDITEM now 0, Next would start again from row 1, so it stays off until a Find
        // succeeds.
        ShowNotFound();
        ::EnableWindow(OCCBUTTONCARINEXT->HANDLE(), false);
    }
}

DEFINE_CLASS(LVFIND)
DECLARE_METHODS(LVFIND, BUTTONCARI, BUTTONCARINEXT, CHECKCONTROL, CHECKSTRINGEXSET)

}  // namespace brinsolate
