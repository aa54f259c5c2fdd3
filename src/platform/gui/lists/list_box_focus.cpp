// What the framework asks of every list box, framework or platform.
#include <vector>

#include "platform/gui/lists/list_box.h"

namespace brinsolate {

Value LISTBOX::VALUEEX() const { return ISENABLE() ? VALUE() : Value(0); }

// The item is 1-based here and 0-based for Windows; the height goes in the low word of lParam.
void LISTBOX::SETITEMHEIGHT(int nItem, int nHeight) {
    ::SendMessageA(HANDLE(), LB_SETITEMHEIGHT, WPARAM(nItem - 1), MAKELPARAM(nHeight, 0));
}

void LISTBOX::SETFOCUSONSELECTEDITEM() {
    if (const int selected = FIRSTSELECTED()) SETFOCUSONITEM(selected);
    else SETFOCUSONFIRSTITEM();
}

void LISTBOX::SETFOCUSONITEM(int nItem) {
    SETFOCUS();
    // By position on every list box: the item number is no return value.
    if (nItem > 0) SELECTITEM(nItem);
}

void LISTBOX::SETFOCUSONFIRSTITEM() {
    // On an empty list nothing happens, not even the focus.
    if (ITEMCOUNT() > 0) SETFOCUSONITEM(1);
}

bool LISTBOX::ISVALUEEXIST(const Value& uValue) const { return FindValue(uValue) > 0; }

bool LISTBOX::ISMATCHEDITEMVALUE() const {
    if (!ISENABLE()) return true;
    const Value value = VALUE();
    // With nothing selected VALUE is NIL, which counts as no match.
    return !value.IsNil() && ISVALUEEXIST(value);
}

std::string LISTBOX::GETITEMTEXTVALUE(int nItem) const { return GETITEM(nItem == 0 ? CURRENTITEMNO() : nItem); }

void LISTBOX::FILLSET_FOCUS(const Array& aContents, const Value& uValue, int nSelect) {
    FILLUSING(aContents);
    VALUE(uValue);
    // When the value matched no item and nSelect is above 0, item 1 is selected; on an empty list
    // that selects nothing.
    if (nSelect > 0) CURRENTITEMNO(CURRENTITEMNO() > 0 ? CURRENTITEMNO() : 1);
    SETFOCUS();
}

bool LISTBOX::DELETEITEMBYVALUE(const Value& uValue) {
    const int item = FindValue(uValue);
    // A value that no item has counts as done; otherwise the answer is whether the deletion
    // succeeded.
    return item == 0 || DELETEITEM(item);
}

void LISTBOX::ASSIGNTABS(const Array& aTabs) {
    std::vector<INT> stops;
    // Each stop is converted with AsLong into the INT array that LB_SETTABSTOPS reads, with the
    // element count as wParam.
    for (const Value& tab : aTabs.Items()) stops.push_back(tab.AsLong());
    ::SendMessageA(HANDLE(), LB_SETTABSTOPS, WPARAM(stops.size()), reinterpret_cast<LPARAM>(stops.data()));
}

}  // namespace brinsolate
