#include <string>

#include "platform/runtime/decimal_digits.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

bool IsDigitPosition(char c) { return c == '9' || c == '#'; }

// The overflow form: every position of the number shows "*".
std::string Overflow(std::string_view picture) {
    std::string shown(picture);
    for (char& c : shown)
        if (IsDigitPosition(c) || c == ',' || c == '.') c = '*';
    return shown;
}

}  // namespace

std::string FormatPicture(const Value& number, std::string_view picture) {
    const std::size_t point = picture.find('.');
    const std::string_view wholePicture = picture.substr(0, point);
    int decimals = 0;
    if (point != std::string_view::npos)
        for (char c : picture.substr(point + 1)) decimals += IsDigitPosition(c);

    const DecimalDigits digits = SplitDecimal(number, decimals);
    if (!digits.finite) return Overflow(picture);
    const NationalSettings& national = National();

    // Whole part, right to left: digits into digit positions, a thousands
    // separator only between two digits, literals as they are.
    std::string shown(picture);
    std::size_t pending = digits.whole.size();  // whole digits not yet placed
    if (digits.whole == "0" && wholePicture.find_first_of("9#") == std::string_view::npos)
        pending = 0;  // ".99" shows 0.5 as ",50": the lone zero has no place and is not needed
    std::size_t firstShown = wholePicture.size();
    for (std::size_t i = wholePicture.size(); i-- > 0;) {
        const char c = wholePicture[i];
        if (IsDigitPosition(c)) {
            shown[i] = pending > 0 ? digits.whole[--pending] : ' ';
            if (shown[i] != ' ') firstShown = i;
        } else if (c == ',') {
            shown[i] = pending > 0 ? national.thousandsSeparator : ' ';
        }
    }
    if (pending > 0) return Overflow(picture);
    if (digits.negative) {
        // The sign takes the blank right before the first digit.
        if (firstShown == 0 || shown[firstShown - 1] != ' ') return Overflow(picture);
        shown[firstShown - 1] = '-';
    }

    // Decimal part, left to right. SplitDecimal keeps a bounded count of
    // decimals; positions beyond them show 0.
    if (point != std::string_view::npos) {
        shown[point] = national.decimalSeparator;
        std::size_t next = 0;
        for (std::size_t i = point + 1; i < picture.size(); ++i)
            if (IsDigitPosition(picture[i])) shown[i] = next < digits.fraction.size() ? digits.fraction[next++] : '0';
    }
    return shown;
}

std::string FormatTextPicture(std::string_view text, std::string_view picture) {
    static constexpr std::string_view kTemplates = "9#ANXLY!";
    std::string shown(picture);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (kTemplates.find(picture[i]) == std::string_view::npos) continue;  // a literal
        const char c = i < text.size() ? text[i] : ' ';
        shown[i] = picture[i] == '!' && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return shown;
}

}  // namespace brinsolate
