// COMBOBOX: a Win32 combo box, a list box of display texts with return
// values that shows its selected item in a field. A drop-down combo box
// (CBS_DROPDOWN) has an edit child in which the user may type a text that
// no item has; its TEXTVALUE and CURRENTTEXT are then that text, and its
// VALUE too.
#pragma once

#include "platform/gui/lists/list_box.h"

namespace brinsolate {

class COMBOBOX : public LISTBOX {
    DECLARE_CLASS(COMBOBOX, LISTBOX)
    COMBOBOX(WINDOW* owner, int id);
    // Created in code; `style` is CBS_DROPDOWNLIST (the default),
    // CBS_DROPDOWN or CBS_SIMPLE with further CBS_ styles. `size` is the
    // field's width and the height of field and dropped-down list together.
    COMBOBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = CBS_DROPDOWNLIST);

    bool IsMultipleSelection() const override { return false; }
    // The edit child of a drop-down or simple combo box; null for a
    // drop-down list.
    HWND EditHandle() const;

    std::string CURRENTTEXT() const override { return WindowText(HANDLE()); }
    std::string TEXTVALUE() const override;
    void TEXTVALUE(const std::string& text) override;
    // A drop-down combo box answers its typed text when no item is
    // selected and it has one, and shows a text that no item has as typed
    // text.
    Value VALUE() const override;
    void VALUE(const Value& value) override;

    bool ISDROPPEDDOWN() const { return ::SendMessageA(HANDLE(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
    void SHOWDROPDOWN(bool show) { ::SendMessageA(HANDLE(), CB_SHOWDROPDOWN, show, 0); }

    // --- What the framework asks of every combo box (combo_box_steps.cpp) ---
    // The next item, and item 1 after the last.
    void SELECTNEXTITEM();
};

}  // namespace brinsolate
