// SLECHARACTER: the sign picker a text edit opens on Ctrl+F8. Ten buttons
// show signs a keyboard does not offer (code page 1252: ± ¼ ½ ¾ © ® ² ³ » «);
// each press appends its sign to the edit's value, and the picker stays
// open until it is closed, so several signs go in one visit.
//
//   SLECHARACTER picker;
//   if (picker.INIT(edit.OWNER(), &edit)) picker.SHOW();   // returns once closed
#pragma once

#include <array>
#include <memory>

#include "platform/gui/edits/single_line_edit.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class FONT;
class _PUSHBUTTON;

class SLECHARACTER : public _DIALOGWINDOW {
    DECLARE_CLASS(SLECHARACTER, _DIALOGWINDOW)
    static constexpr int kFirstSignButton = 101;  // 101 to 110, BUTTON01 to BUTTON10
    static constexpr int kCloseButton = 111;

    // The modal picker on the template "SLECHARACTER", hidden until SHOW,
    // appending to `oEdit`; FALSE when Windows refuses the dialog.
    bool INIT(WINDOW* oOwner, SINGLELINEEDIT* oEdit);
    // oEdit: the edit the signs go to.
    void POSTINIT(const Value& oOwner, const Value& oEdit) override;

    void BUTTON01() { AppendSign(0); }
    void BUTTON02() { AppendSign(1); }
    void BUTTON03() { AppendSign(2); }
    void BUTTON04() { AppendSign(3); }
    void BUTTON05() { AppendSign(4); }
    void BUTTON06() { AppendSign(5); }
    void BUTTON07() { AppendSign(6); }
    void BUTTON08() { AppendSign(7); }
    void BUTTON09() { AppendSign(8); }
    void BUTTON10() { AppendSign(9); }

private:
    void AppendSign(std::size_t button);

    std::shared_ptr<FONT> font_;
    std::array<_PUSHBUTTON*, 10> signs_{};
    SINGLELINEEDIT* target_ = nullptr;
};

}  // namespace brinsolate
