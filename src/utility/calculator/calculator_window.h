// WINCALCULATOR: the pocket calculator a numeric edit opens with "c". The
// operator works it with the mouse or the keyboard; Ins (or the "Ins"
// button) writes the result into the edit that opened it and closes it with
// result 1; any other close writes nothing.
//
//   WINCALCULATOR calculator;
//   if (calculator.INIT(ownerWindow, edit)) calculator.SHOW();  // returns once closed
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/edits/fixed_text.h"
#include "utility/calculator/calculator_state.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _SINGLELINEEDIT;

class WINCALCULATOR : public _DIALOGWINDOW {
    DECLARE_CLASS(WINCALCULATOR, _DIALOGWINDOW)
    static constexpr int kIdDisplay = 100;
    static constexpr int kIdHistory = 101;
    static constexpr int kIdBackspace = 102;
    static constexpr int kIdDigit0 = 105;  // then "1" to "9" at 106 to 114
    static constexpr int kIdDot = 115;
    static constexpr int kIdPlus = 116;
    static constexpr int kIdMinus = 117;
    static constexpr int kIdTimes = 118;
    static constexpr int kIdDivide = 119;
    static constexpr int kIdEqual = 120;
    static constexpr int kIdSendToSle = 121;

    // Creates the modal dialog, hidden, over oOwner; oEdit becomes the
    // target when it is a framework single-line edit. FALSE when Windows
    // refuses the dialog.
    bool INIT(WINDOW* oOwner, VOBJECT* oEdit);
    // The target edit, the history emptied, then the C key.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& oEdit) override;

    // --- The buttons (called by their names) --------------------------------
    void KEY0() { KEYTYPE("0"); }
    void KEY1() { KEYTYPE("1"); }
    void KEY2() { KEYTYPE("2"); }
    void KEY3() { KEYTYPE("3"); }
    void KEY4() { KEYTYPE("4"); }
    void KEY5() { KEYTYPE("5"); }
    void KEY6() { KEYTYPE("6"); }
    void KEY7() { KEYTYPE("7"); }
    void KEY8() { KEYTYPE("8"); }
    void KEY9() { KEYTYPE("9"); }
    void KEYDOT() { KEYTYPE("."); }
    void KEYBACKSPACE() { KEYTYPE("BS"); }
    void KEYCE() { KEYTYPE("CE"); }
    void KEYC() { KEYTYPE("C"); }
    void KEYPLUS() { CALCULATE("+"); }
    void KEYMINUS() { CALCULATE("-"); }
    void KEYTIMES() { CALCULATE("*"); }
    void KEYDIVIDE() { CALCULATE("/"); }
    void KEYEQUAL() { CALCULATE("="); }
    // A number still being typed is evaluated first, as "=" would, so that
    // what is written is the result on the display. Then the accumulator
    // goes into the target edit (when there is one) and the dialog ends
    // with 1; while the display shows a division by zero, nothing is
    // written and the calculator stays open.
    void KEYSENDTOSLE();

    // --- The calculator (calculator_state.h) --------------------------------
    void KEYTYPE(const std::string& cKey);
    void CALCULATE(const std::string& cOperator);
    void HISTORYADD(const std::string& cOperator, const std::string& cOperand);

    // The keys of the table: Backspace, Ins, Enter, Delete, Home, End and
    // the characters of digits, ".", the operators and "=". Enter is used
    // up, so that it does not press the focused button as well; every other
    // key goes on.
    bool CHECKKEYEVENT(int nMessage, int64_t nKeyCode, int64_t nLParam) override;

    // The accumulator, for the caller and the tests.
    const Value& Accumulator() const { return state_.Accumulator(); }

private:
    void ShowState();

    CalculatorState state_;
    _SINGLELINEEDIT* target_ = nullptr;
    FIXEDTEXT* display_ = nullptr;
    FIXEDTEXT* history_ = nullptr;
};

}  // namespace brinsolate
