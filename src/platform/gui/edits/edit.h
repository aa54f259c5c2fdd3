// EDIT: the base of the edit controls (single-line, multi-line, rich edit):
// selection, modified flag, text limit, the read-only mode of the Win32
// edit, and the control's own hooks for focus changes and mouse releases.
#pragma once

#include "platform/gui/edits/selection.h"
#include "platform/gui/text_control.h"

namespace brinsolate {

class EDIT : public TEXTCONTROL {
    DECLARE_CLASS(EDIT, TEXTCONTROL)
    // Bound to the item `id` of the owner's template.
    EDIT(WINDOW* owner, int id) : TEXTCONTROL(owner, id) {}
    // Created in code, hidden until SHOW unless `style` has WS_VISIBLE.
    EDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style, const char* win32Class = "EDIT")
        : TEXTCONTROL(owner, id, origin, size, win32Class, style, WS_EX_CLIENTEDGE) {}

    class SELECTION SELECTION() const;
    void SELECTION(const class SELECTION& selection);
    // TRUE once the user changed the text since it was last set.
    bool MODIFIED() const { return ::SendMessageA(HANDLE(), EM_GETMODIFY, 0, 0) != 0; }
    void MODIFIED(bool modified) { ::SendMessageA(HANDLE(), EM_SETMODIFY, modified, 0); }
    // The most characters the user can type.
    int TEXTLIMIT() const { return int(::SendMessageA(HANDLE(), EM_GETLIMITTEXT, 0, 0)); }
    void TEXTLIMIT(int limit) { ::SendMessageA(HANDLE(), EM_SETLIMITTEXT, WPARAM(limit), 0); }

    // The Win32 edit's own read-only mode: the text can be selected and
    // copied, not changed.
    bool READONLY() const override { return (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & ES_READONLY) != 0; }
    void READONLY(bool readOnly) override { ::SendMessageA(HANDLE(), EM_SETREADONLY, readOnly, 0); }
    bool OffersReadOnly() const override { return true; }
    // ES_READONLY takes effect only through EM_SETREADONLY.
    void SETSTYLE(DWORD style, bool enable = true) override;

    // A mouse button was released over the edit, after the edit handled it.
    virtual void MOUSEBUTTONUP(EVENT&) {}

    std::optional<LRESULT> Reflected(const EVENT& notification) override;
    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework reads from every edit (edit_values.cpp) ---------
    // CURRENTTEXT while the edit is enabled, else "": a disabled field counts as empty.
    std::string CURRENTTEXTEX() const;
    // VALUE while the edit is enabled, else 0 (VALUENEX) or the empty date (VALUEDEX).
    Value VALUENEX() const;
    Value VALUEDEX() const;
    // Selects the whole text, then takes the focus.
    void FOCUSNSELECT();
};

}  // namespace brinsolate
