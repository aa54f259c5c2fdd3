/*
 * Holds one byte code in one of two modes, chosen by ascii_; CHECKSET applies the settings of the
 * current mode. VALUE converts any assigned text or number into the current mode's form, so
 * callers may pass either. ASCII reads the code in the old mode before CHECKSET overwrites the
 * value, then assigns it again. kNoCode (256) means no code in ASCII mode; "" means the same in
 * hexadecimal mode.
 */
#include "edits/typed/hexadecimal_edit.h"

#include <cctype>
#include <cstdio>

#include "core/helpers/number_helpers.h"
#include "core/helpers/string_helpers.h"

namespace brinsolate {
namespace {

constexpr int kNoCode = 256;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only blanks are cut: "  4F " gives "4F".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsTwoHexDigits(const std::string& text) {
    return text.size() == 2 && std::isxdigit(static_cast<unsigned char>(text[0])) &&
           std::isxdigit(static_cast<unsigned char>(text[1]));
}

// Any text but two hexadecimal digits stands for no code.
Value CodeOfHex(const std::string& text) {
    const std::string digits = Trimmed(text);
    // A blank-padded "4F" counts as two digits; "4" or "zz" gives kNoCode.
    return Value(IsTwoHexDigits(digits) ? VOHEX2ASC(digits) : kNoCode);
}

bool IsByte(const Value& number) { return number.IsNumeric() && number >= Value(0) && number <= Value(255); }

std::string HexOfCode(const Value& number) {
    char digits[3];
    // IsByte keeps the number between 0 and 255 here: 79 gives "4F".
    std::snprintf(digits, sizeof digits, "%02X", unsigned(number.AsLong()));
    return digits;
}

}  // namespace

_SLEHEXADECIMAL::_SLEHEXADECIMAL(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) {
    SETSTYLE(ES_UPPERCASE);
    CHECKSET();
}

_SLEHEXADECIMAL::_SLEHEXADECIMAL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    SETSTYLE(ES_UPPERCASE);
    CHECKSET();
}

// The hexadecimal mode has no picture: the ASCII mode's "999" would take
// no hexadecimal letter.
void _SLEHEXADECIMAL::CHECKSET() {
    if (ascii_) {
        TEXTLIMIT(3);
        ALLOWEDCHR({});
        PICTURE("999");
        SETSTYLE(ES_RIGHT, true);
        VALUE(Value(0));
        // The range ends at 256, so the range check leaves the no-code value alone.
        SLERANGE(std::make_shared<_RANGE>(Value(0), Value(kNoCode)));
    } else {
        TEXTLIMIT(2);
        // With ES_UPPERCASE set, DISPATCHSTRING upper-cases a typed "a" before comparing it, so it
        // is accepted as "A".
        ALLOWEDCHR({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});
        PICTURE("");
        SETSTYLE(ES_RIGHT, false);
        VALUE(Value(""));
        SLERANGE(nullptr);
    }
}

void _SLEHEXADECIMAL::ASCII(bool lAscii) {
    // The code has to be read before the switch, because CHECKSET resets the value.
    const Value code = lAscii ? ASCIIVALUE() : HEXAVALUE();
    ascii_ = lAscii;
    CHECKSET();
    VALUE(code);
}

void _SLEHEXADECIMAL::VALUE(const Value& x) {
    Value code = x;
    if (x.IsString()) code = ascii_ ? CodeOfHex(x.AsString()) : Value(Trimmed(x.AsString()));
    else if (x.IsNumeric() && !ascii_) code = Value(IsByte(x) ? HexOfCode(x) : std::string());
    _SINGLELINEEDIT::VALUE(code);
}

Value _SLEHEXADECIMAL::ASCIIVALUE() const {
    const Value value = VALUE();
    if (!ascii_) return CodeOfHex(value.AsString());
    return value > Value(255) ? Value(kNoCode) : value;
}

Value _SLEHEXADECIMAL::HEXAVALUE() const {
    const Value value = VALUE();
    if (!ascii_) return value;
    return Value(IsByte(value) ? HexOfCode(value) : std::string());
}

bool _SLEHEXADECIMAL::ISVALIDENTRY() const {
    const std::string shown = CURRENTTEXT();
    // In hexadecimal mode, only hexadecimal digits can be typed, so two characters are enough.
    return ascii_ ? IsByte(VOVAL(shown)) : shown.size() >= 2;
}

bool _SLEHEXADECIMAL::ISVALIDENTRYEX() const { return ISENABLE() && ISVALIDENTRY(); }

void _SLEHEXADECIMAL::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SINGLELINEEDIT::FOCUSCHANGE(e);
    // Leaving the edit with an invalid entry stores the no-code value of the current mode.
    if (!e.GOTFOCUS() && !ISVALIDENTRY()) VALUE(ascii_ ? Value(kNoCode) : Value(""));
}

DEFINE_CLASS(_SLEHEXADECIMAL)

}  // namespace brinsolate
