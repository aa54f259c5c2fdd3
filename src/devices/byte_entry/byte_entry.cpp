/*
 * Implements the two-digit hexadecimal byte entry. It reads the raw window text, judges it,
 * converts between the digits and a byte from 0 to 255 (256 meaning none), and opens
 * WINASCIISELECT placed on the current byte.
 */
#include "devices/byte_entry/byte_entry.h"

#include <memory>

#include "devices/byte_entry/byte_chooser.h"

namespace brinsolate {
namespace {

// Answers -1 for anything that is not a hexadecimal digit.
int ByteEntryDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Strips spaces at both ends only; a text of only spaces gives "".
std::string ByteEntryTrimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

_SLEASCIIENTRY::_SLEASCIIENTRY(WINDOW* owner, int id) : _BCOMBOEDIT(owner, id) {
    TEXTLIMIT(2);
    SETSTYLE(ES_UPPERCASE);
    ALLOWEDCHR({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});
    VALUE(Value(""));
}

std::string _SLEASCIIENTRY::Digits() const { return WindowText(HANDLE()); }

// Counts the raw text, so two spaces pass here; ISVALIDENTRYEX is the one that rejects a blank.
bool _SLEASCIIENTRY::ISVALIDENTRY() const { return Digits().size() == 2; }

bool _SLEASCIIENTRY::ISVALIDENTRYEX() const {
    return ISENABLE() && !ByteEntryTrimmed(Digits()).empty() && ISVALIDENTRY();
}

std::string _SLEASCIIENTRY::HEXAVALUE() const {
    const std::string digits = ByteEntryTrimmed(Digits());
    return !digits.empty() && ISVALIDENTRY() ? digits : std::string();
}

// For "7F": 7 * 16 + 15 = 127.
uint32_t _SLEASCIIENTRY::ASCIIVALUE() const {
    const std::string digits = HEXAVALUE();
    if (digits.size() != 2) return 256;
    const int high = ByteEntryDigit(digits[0]), low = ByteEntryDigit(digits[1]);
    return high < 0 || low < 0 ? 256 : uint32_t(high * 16 + low);
}

void _SLEASCIIENTRY::VALUESELECT(uint32_t n) {
    if (READONLY() || !ISENABLE()) return;
    if (n > 255) {
        VALUE(Value(""));
        return;
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // For n = 200: 200 >> 4 is 12, giving 'C', and 200 & 15 is 8, so the text is "C8".
    VALUE(Value(std::string{kDigits[n >> 4], kDigits[n & 15]}));
}

void _SLEASCIIENTRY::FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    _BCOMBOEDIT::FOCUSCHANGE(oEvent);
    // When the focus leaves, a single digit is cleared.
    if (!oEvent.GOTFOCUS() && !ISVALIDENTRY()) VALUE(Value(""));
}

void _SLEASCIIENTRY::ONCHOICEOPEN() {
    _BCOMBOEDIT::ONCHOICEOPEN();
    TAMPILLIST();
}

void _SLEASCIIENTRY::TAMPILLIST() {
    if (READONLY() || !ISENABLE()) return;
    auto chooser = std::make_unique<WINASCIISELECT>();
    if (!chooser->INIT(this)) return;
    // An empty or invalid entry gives 256, which places the chooser on the "-- none --" cell.
    chooser->ODCBBROWSER1->SELECTID(ASCIIVALUE());
    OpenChoice(std::move(chooser));
}

DEFINE_CLASS(_SLEASCIIENTRY)
DECLARE_METHODS(_SLEASCIIENTRY, TAMPILLIST)

}  // namespace brinsolate
