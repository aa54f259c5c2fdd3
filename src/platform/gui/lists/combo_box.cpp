/*
 * Binds the list-box machinery to a Win32 combo box through its CB_ message numbers. It adds the
 * edit child of a drop-down or simple combo box: when there is one, texts and values that match no
 * item go through the field's window text instead of the list.
 */
#include "platform/gui/lists/combo_box.h"

namespace brinsolate {
namespace {

// The numbers are in the order of the Messages fields, so each CB_ number lands where BASELISTBOX
// expects its LB_ counterpart.
constexpr BASELISTBOX::Messages kComboBoxMessages{CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                                  CB_GETCOUNT,     CB_GETCURSEL,    CB_SETCURSEL,    CB_GETLBTEXT,
                                                  CB_GETLBTEXTLEN, CBN_SETFOCUS,    CBN_KILLFOCUS};

}  // namespace

COMBOBOX::COMBOBOX(WINDOW* owner, int id) : LISTBOX(owner, id, kComboBoxMessages) {}

COMBOBOX::COMBOBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : LISTBOX(owner, id, origin, size, "COMBOBOX", style | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, kComboBoxMessages) {}

HWND COMBOBOX::EditHandle() const { return HANDLE() ? ::FindWindowExA(HANDLE(), nullptr, "Edit", nullptr) : nullptr; }

std::string COMBOBOX::TEXTVALUE() const { return EditHandle() ? CURRENTTEXT() : CURRENTITEM(); }

void COMBOBOX::TEXTVALUE(const std::string& text) {
    const int item = FINDITEM(text);
    CURRENTITEMNO(item);
    // An item of 0 has already cleared the selection; a combo box with a field then shows the text
    // there as if typed.
    if (!item && EditHandle()) ::SetWindowTextA(HANDLE(), text.c_str());
}

Value COMBOBOX::VALUE() const {
    // Typed text is answered only while nothing is selected; an empty field falls through to the
    // base answer.
    if (CURRENTITEMNO() == 0 && EditHandle())
        if (std::string typed = CURRENTTEXT(); !typed.empty()) return Value(std::move(typed));
    return LISTBOX::VALUE();
}

void COMBOBOX::VALUE(const Value& value) {
    LISTBOX::VALUE(value);
    // Only a string that matched no return value is shown as typed; a number that matched nothing
    // leaves the field as it is.
    if (CURRENTITEMNO() == 0 && EditHandle() && value.IsString()) ::SetWindowTextA(HANDLE(), value.AsString().c_str());
}

DEFINE_CLASS(COMBOBOX)
DECLARE_ACCESSES(COMBOBOX, ISDROPPEDDOWN)

}  // namespace brinsolate
