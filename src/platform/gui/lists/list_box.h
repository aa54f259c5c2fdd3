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
