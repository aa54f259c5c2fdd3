// LISTBOX: a Win32 list box of display texts with return values. In a list
// box with the multiple-selection style (LBS_MULTIPLESEL or
// LBS_EXTENDEDSEL) several items can be selected; CURRENTITEMNO is then the
// first of them.
#pragma once

#include "platform/gui/lists/base_list_box.h"

namespace brinsolate {

class LISTBOX : public BASELISTBOX {
    DECLARE_CLASS(LISTBOX, BASELISTBOX)
    // Bound to the item `id` of the owner's surface.
    LISTBOX(WINDOW* owner, int id);
    // Created in code at `origin` with `size`, visible, with a border, a
    // scroll bar and a tab stop, notifying its owner; `style` adds LBS_ styles.
    LISTBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = 0);

    // TRUE for a list box with LBS_MULTIPLESEL or LBS_EXTENDEDSEL.
    virtual bool IsMultipleSelection() const;

    int CURRENTITEMNO() const override;
    void CURRENTITEMNO(int item) override;

    // The selected items, counted in order: the first one, the next after
    // `item`; 0 when there is none.
    int FIRSTSELECTED() const { return NEXTSELECTED(0); }
    int NEXTSELECTED(int item) const;
    int SELECTEDCOUNT() const;
    // Selects (or deselects) an item, besides those already selected in a
    // multiple-selection list box. Answers FALSE for no such item.
    bool SELECTITEM(int item);
    bool DESELECTITEM(int item);
    void CLEARSELECTION();

    // --- What the framework asks of every list box (list_box_focus.cpp) -----
    // VALUE while enabled, else 0.
    Value VALUEEX() const;
    void SETITEMHEIGHT(int nItem, int nHeight);
    // The focus, on the first selected item or else on item 1.
    void SETFOCUSONSELECTEDITEM();
    // The focus and, for an item above 0, that item selected.
    void SETFOCUSONITEM(int nItem);
    void SETFOCUSONFIRSTITEM();
    bool ISVALUEEXIST(const Value& uValue) const;
    // TRUE while disabled; else whether VALUE is some item's return value.
    bool ISMATCHEDITEMVALUE() const;
    // The display text of an item (0: the current one); "" outside the list.
    std::string GETITEMTEXTVALUE(int nItem) const;
    // Fills (the object's own FILLUSING), selects uValue, and takes the focus.
    void FILLSET_FOCUS(const Array& aContents, const Value& uValue, int nSelect = 1);
    // Deletes the first item with that return value; TRUE when there is none.
    bool DELETEITEMBYVALUE(const Value& uValue);
    // The tab stops, in dialog units.
    void ASSIGNTABS(const Array& aTabs);

protected:
    // For list controls of another Win32 kind (the combo box).
    LISTBOX(WINDOW* owner, int id, const Messages& messages) : BASELISTBOX(owner, id, messages) {}
    LISTBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const char* win32Class, DWORD style,
            const Messages& messages)
        : BASELISTBOX(owner, id, origin, size, win32Class, style, messages) {}

private:
    bool SetSelected(int item, bool selected);
};

}  // namespace brinsolate
