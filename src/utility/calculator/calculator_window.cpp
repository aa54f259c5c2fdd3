/*
 * The calculator window. INIT builds the display, the history line and twenty keys from a table,
 * and POSTINIT remembers the single-line edit that is to receive the result. KEYTYPE, CALCULATE
 * and HISTORYADD each hand their input to CalculatorState and then copy its display and history
 * into the two texts, so the window itself does no arithmetic. KEYSENDTOSLE settles any typed
 * entry, writes the accumulator into the edit and ends the dialog with 1.
 */
#include "utility/calculator/calculator_window.h"

#include <memory>

#include "choices/buttons/framework_push_button.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"

namespace brinsolate {
namespace {

// One row of the key table: the control id, the symbol naming the key and its caption.
struct CalculatorButton {
    int id;
    Symbol name;
    const char* caption;
    bool italic;  // the command keys, in "Times New Roman" italic
};

}  // namespace

bool WINCALCULATOR::INIT(WINDOW* oOwner, VOBJECT* oEdit) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinCalculator", true)) return false;
    // A single font object is shared by the display and the history.
    const auto textFont = std::make_shared<class FONT>(8, "MS Sans Serif", true);
    display_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdDisplay));
    display_->NAMESYM("CALCULATOR"_sym);
    history_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdHistory));
    history_->NAMESYM("HISTORY"_sym);
    for (FIXEDTEXT* text : {display_, history_}) {
        text->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
        text->FONT(textFont);
    }
    // Twenty keys with ids 102 to 121. Only Backspace, CE, C and Ins get the italic font.
    const CalculatorButton buttons[] = {
        {102, "KEYBACKSPACE"_sym, "Backspace", true},
        {103, "KEYCE"_sym, "CE", true},
        {104, "KEYC"_sym, "C", true},
        {105, "KEY0"_sym, "0", false},
        {106, "KEY1"_sym, "1", false},
        {107, "KEY2"_sym, "2", false},
        {108, "KEY3"_sym, "3", false},
        {109, "KEY4"_sym, "4", false},
        {110, "KEY5"_sym, "5", false},
        {111, "KEY6"_sym, "6", false},
        {112, "KEY7"_sym, "7", false},
        {113, "KEY8"_sym, "8", false},
        {114, "KEY9"_sym, "9", false},
        {115, "KEYDOT"_sym, ".", false},
        {116, "KEYPLUS"_sym, "+", false},
        {117, "KEYMINUS"_sym, "-", false},
        {118, "KEYTIMES"_sym, "*", false},
        {119, "KEYDIVIDE"_sym, "/", false},
        {120, "KEYEQUAL"_sym, "=", false},
        {121, "KEYSENDTOSLE"_sym, "Ins", true},
    };
    // Made once and shared by the four italic keys.
    const auto keyFont = std::make_shared<class FONT>(8, "Times New Roman", false, true);
    for (const CalculatorButton& b : buttons) {
        auto* button = OwnControl(std::make_unique<_PUSHBUTTON>(this, b.id));
        button->HyperLabel(HYPERLABEL(b.name, b.caption));
        if (b.italic) button->FONT(keyFont);
    }
    CAPTION("Calculator");
    HyperLabel(HYPERLABEL("WINCALCULATOR"_sym, "Calculator"));
    POSTINIT(Value(RefTo(oOwner)), Value(RefTo(oEdit)));
    return true;
}

void WINCALCULATOR::POSTINIT(const Value& oOwner, const Value& oEdit) {
    // No object, or an object that isn't a _SINGLELINEEDIT, leaves target_ null; KEYSENDTOSLE then
    // only ends the window.
    target_ = oEdit.IsObject() ? dynamic_cast<_SINGLELINEEDIT*>(oEdit.AsObject().get()) : nullptr;
    history_->CAPTION("");
    _DIALOGWINDOW::POSTINIT(oOwner, oEdit);
    KEYC();
}

void WINCALCULATOR::KEYTYPE(const std::string& cKey) {
    // The state does the work, and both texts are refreshed after every key, even one that changes
    // nothing.
    state_.KeyType(cKey);
    ShowState();
}

void WINCALCULATOR::CALCULATE(const std::string& cOperator) {
    state_.Calculate(cOperator);
    ShowState();
}

void WINCALCULATOR::HISTORYADD(const std::string& cOperator, const std::string& cOperand) {
    state_.HistoryAdd(cOperator, cOperand);
    ShowState();
}

void WINCALCULATOR::KEYSENDTOSLE() {
    // Typed digits reach the accumulator only when an operator is evaluated, so without this step,
    // typing 12 and then Ins would send 0.
    if (state_.EntryPending()) KEYEQUAL();
    if (state_.ShowsDivideError()) return;  // the operator reads the error; the edit keeps its value
    // With no target, the result goes nowhere, but the window still ends with 1.
    if (target_) target_->VALUE(state_.Accumulator());
    ENDDIALOG(1);
}

void WINCALCULATOR::ShowState() {
    display_->CAPTION(state_.Display());
    history_->CAPTION(state_.History());
}

// Keyboard input: WM_KEYDOWN carries the editing keys, and WM_CHAR carries the digits and
// operators.
bool WINCALCULATOR::CHECKKEYEVENT(int nMessage, int64_t nKeyCode, int64_t) {
    if (nMessage == WM_KEYDOWN) {
        switch (nKeyCode) {
            case VK_BACK: KEYBACKSPACE(); break;
            case VK_INSERT: KEYSENDTOSLE(); break;
            // Enter evaluates like "="; it is the only key that returns TRUE.
            case VK_RETURN: KEYEQUAL(); return true;
            case VK_DELETE: KEYCE(); break;
            case VK_HOME:
            // Home and End both clear everything, like C.
            case VK_END: KEYC(); break;
            default: break;
        }
        // Character keys are left to the WM_CHAR branch below.
        return false;
    }
    if (nMessage != WM_CHAR) return false;
    const char key = char(nKeyCode);
    // Digits go straight to KEYTYPE, and each other character goes to its own key handler.
    if (key >= '0' && key <= '9') KEYTYPE(std::string(1, key));
    else if (key == '.') KEYDOT();
    else if (key == '+') KEYPLUS();
    else if (key == '-') KEYMINUS();
    else if (key == '*') KEYTIMES();
    else if (key == '/') KEYDIVIDE();
    else if (key == '=') KEYEQUAL();
    // Characters other than these are ignored.
    return false;
}

DEFINE_CLASS(WINCALCULATOR)
DECLARE_METHODS(WINCALCULATOR, KEY0, KEY1, KEY2, KEY3, KEY4, KEY5, KEY6, KEY7, KEY8, KEY9, KEYDOT, KEYBACKSPACE, KEYCE,
                KEYC, KEYPLUS, KEYMINUS, KEYTIMES, KEYDIVIDE, KEYEQUAL, KEYSENDTOSLE)

}  // namespace brinsolate
