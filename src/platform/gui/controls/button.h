// BUTTON: the base of push buttons, check boxes and radio buttons, a Win32
// "Button" window. It can show a picture in place of its caption, carries a
// tool tip, and tells its subclasses when it gains or loses the focus.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/text_control.h"
#include "platform/gui/controls/tool_tip.h"

namespace brinsolate {

class BUTTON : public TEXTCONTROL {
    DECLARE_CLASS(BUTTON, TEXTCONTROL)
    // Bound to the item `id` of the owner's template.
    BUTTON(WINDOW* owner, int id) : TEXTCONTROL(owner, id) {}
    // Made in code, visible, with the button kind and style bits in `style`.
    BUTTON(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style);

    // The picture shown in place of the caption: a BITMAP or an ICON. The
    // button keeps it alive while it shows it; anything else, none or a
    // picture whose resource was missing gives the caption back.
    void IMAGE(std::shared_ptr<VOBJECT> image);
    const std::shared_ptr<VOBJECT>& IMAGE() const { return image_; }
    // Set by the classes whose state a text assignment changed; the button keeps it.
    bool MODIFIED() const { return modified_; }
    void MODIFIED(bool modified) { modified_ = modified; }

    // The tip shown while the mouse rests on the button; "" shows none.
    // Buttons with a fixed tip of their own override the assignment.
    std::string TOOLTIPTEXT() const { return toolTip_.Text(0); }
    virtual void TOOLTIPTEXT(const std::string& text) { toolTip_.SetText(HANDLE(), 0, text); }

    LRESULT DISPATCH(EVENT& e) override;

protected:
    // The check state of a check box or radio button, read and set through
    // the button's messages (so subclasses see the BM_SETCHECK).
    bool IsChecked() const { return ::SendMessageA(HANDLE(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Check(bool checked) { ::SendMessageA(HANDLE(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }
    // The state as the data binding reads and writes it: ".T." or ".F.".
    std::string StateText() const { return IsChecked() ? ".T." : ".F."; }
    void StateText(const std::string& text) { Check(text == ".T."); }

private:
    std::shared_ptr<VOBJECT> image_;
    ToolTip toolTip_;
    bool modified_ = false;
};

}  // namespace brinsolate
