// The keys of a number: calculator-style digits (numeric_entry.h), the sign
// keys, Delete and Backspace, the clipboard, and the caret kept still with
// the whole number selected. Typed values go in unchecked; the range and
// the protected values apply when the focus leaves.
#include <optional>

#include "core/helpers/number_helpers.h"
#include "core/system/clipboard.h"
#include "core/system/key_state.h"
#include "edits/single_line/pasted_number.h"
#include "edits/single_line/simple_beep.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

Value NegatedNumber(const Value& number) {
    if (number.IsLong()) return Value(-int64_t(number.AsLong()));
    return Value::Float(-number.AsFloat(), number.Decimals());
}

char DecimalSeparator() { return National().decimalSeparator; }

// Ctrl alone: neither Shift nor Alt with it.
bool ControlAlone() { return ISKEYCONTROLPRESS() && !ISSHIFTCONTROLPRESS() && !ISALTCONTROLPRESS(); }

}  // namespace

bool _SINGLELINEEDIT::DISPATCHNUMERIC(EVENT& e) {
    if (READONLY()) return true;
    const UINT message = e.MESSAGE();
    const WPARAM key = e.WPARAM();
    const bool keyDown = message == WM_KEYDOWN;
    if (message == WM_COPY || (keyDown && key == 'C' && ControlAlone())) {
        CopyNumber();
        return false;
    }
    if (message == WM_PASTE || (keyDown && key == 'V' && ControlAlone())) {
        PasteNumber();
        return false;
    }
    if (message == WM_CUT || (keyDown && key == 'X' && ControlAlone())) {
        CopyNumber();
        VALUE(Value(0));
        SELECTFULL();
        return false;
    }
    if (keyDown) {
        switch (key) {
            case VK_LEFT:
            case VK_RIGHT:
            case VK_HOME:
            case VK_END: return false;  // the caret stays; the whole number stays selected
            case VK_DELETE: ClearNumber(); return false;
            case VK_BACK: EraseDigit(); return false;
            default: return true;
        }
    }
    if (message != WM_CHAR) return true;
    if (!ISVALIDNUMBERENTRY(int(key))) return false;
    if (key == '+' || key == '-') {
        const bool negative = key == '-';
        if (minus_ != negative) {
            MINUS(negative);
            SELECTFULL();
        }
        return false;
    }
    TypeDigit(char(key));
    return false;
}

bool _SINGLELINEEDIT::ISVALIDNUMBERENTRY(int nChar) const {
    return (nChar >= '0' && nChar <= '9') || nChar == '+' || nChar == '-' || nChar == '.';
}

void _SINGLELINEEDIT::ALLOWMINUS(bool lAllow) {
    allowMinus_ = lAllow;
    if (!lAllow) MINUS(false);
}

void _SINGLELINEEDIT::MINUS(bool lMinus) {
    minus_ = allowMinus_ && lMinus;
    const Value value = SINGLELINEEDIT::VALUE();
    if (value.IsNil()) return;
    const bool flip = (minus_ && value > Value(0)) || (!minus_ && value < Value(0));
    SetPlainValue(flip ? NegatedNumber(value) : value);
}

void _SINGLELINEEDIT::TypeDigit(char key) {
    if (firstTime_) {
        firstTime_ = false;
        SetPlainValue(Value(0));
    }
    if (auto typed = TypeNumberKey(entry_, TEXTVALUE(), PICTURE(), key, DecimalSeparator())) {
        SetPlainValue(minus_ && *typed > Value(0) ? NegatedNumber(*typed) : *typed);
    }
    SELECTFULL();
}

// Backspace works on the text shown, which carries the sign.
void _SINGLELINEEDIT::EraseDigit() {
    if (firstTime_) {
        firstTime_ = false;
        SetPlainValue(Value(0));
    } else {
        SetPlainValue(EraseNumberKey(entry_, TEXTVALUE(), PICTURE(), DecimalSeparator()));
    }
    SELECTFULL();
}

void _SINGLELINEEDIT::ClearNumber() {
    SetPlainValue(Value(0));
    minus_ = false;
    entry_ = {};
    SELECTFULL();
}

void _SINGLELINEEDIT::CopyNumber() const {
    const std::string text = CURRENTTEXT();
    const std::size_t first = text.find_first_not_of(' ');
    VOCLIPBOARDCOPY(first == std::string::npos ? std::string() : text.substr(first));
}

// The clipboard's number as a whole, never a part of it (pasted_number.h):
// a text that is no number read whole, a negative number where negatives
// are not allowed and a number the picture cannot show are refused with a
// beep and change nothing; decimals beyond the picture's are rounded.
void _SINGLELINEEDIT::PasteNumber() {
    const std::string clipboard = VOCLIPBOARDGET();  // "1" + the text, "0" without text
    if (clipboard.size() <= 1) return;
    const std::optional<std::string> number =
        PastedNumberText(clipboard.substr(1), DecimalSeparator(), National().thousandsSeparator);
    const Value value = number ? VOVAL(*number) : Value(0);
    // A number beyond any float reads as 0: it is too large for any picture.
    const bool beyondFloat = number && value == Value(0) && number->find_first_of("123456789") != std::string::npos;
    if (!number || beyondFloat || (value < Value(0) && !allowMinus_)) {
        SimpleBeep();
        return;
    }
    VALUE(value);
    SELECTFULL();
}

}  // namespace brinsolate
