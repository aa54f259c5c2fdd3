/*
 * Converts numbers between Values and decimal text. SplitDecimal gives the sign, the whole digits
 * and a chosen count of decimals, rounding a float half up on its shortest text; NumberText joins
 * those parts with the national separator. TextToNumber reads text back as an integer, or as a
 * float that keeps how many decimals the text showed.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/decimal_digits.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr int kMaxDecimals = 40;  // bounds the text of a float asking for absurd decimals

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalDigits SplitDecimal(const Value& number, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    DecimalDigits digits;
    if (!number.IsFloat()) {
        // A numeric Value that is neither float nor long counts as 0; integers get the asked
        // decimals as zeros.
        const int64_t whole = number.IsLong() ? number.AsLong() : 0;
        digits.negative = whole < 0;
        digits.whole = std::to_string(whole < 0 ? -whole : whole);
        digits.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return digits;
    }
    const double value = number.AsFloat();
    if (!std::isfinite(value)) {
        digits.finite = false;
        return digits;
    }
    // A float stands for the shortest decimal text that reads back as it, so
    // round that text, not the binary value: 2.675 (stored just below)
    // rounds to 2.68 like the text it came from.
    char text[400];
    // The sign is set at the end; fixed form without a precision gives the shortest digits that
    // read back as the value.
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
    const std::string shown(text, written.ptr);
    const auto point = shown.find('.');
    std::string all = shown.substr(0, point);  // whole digits, then the kept decimals
    const std::string fraction = point == std::string::npos ? "" : shown.substr(point + 1);
    const auto kept = static_cast<std::size_t>(decimals);
    all += fraction.substr(0, kept);
    // Pads with zeros when the text has fewer decimals: 1.5 kept to 3 gives "1500".
    all.append(kept - std::min(kept, fraction.size()), '0');
    if (fraction.size() > kept && fraction[kept] >= '5') {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') all[--i] = '0';
        // A carry through all nines adds a digit: 9.96 kept to 1 gives "99", then "100", split as
        // whole "10" and fraction "0".
        if (i == 0) all.insert(0, 1, '1');
        else ++all[i - 1];
    }
    const std::size_t wholeDigits = all.size() - kept;
    digits.whole = all.substr(0, wholeDigits);
    digits.fraction = all.substr(wholeDigits);
    // A value that rounds to all zeros drops its sign, so -0.004 to 2 decimals is not shown as
    // "-0.00".
    digits.negative = value < 0 && all.find_first_not_of('0') != std::string::npos;
    return digits;
}

std::string NumberText(const Value& number) {
    if (!number.IsNumeric()) return "";
    const DecimalDigits digits = SplitDecimal(number, number.Decimals());
    // Infinity and NaN show as "*".
    if (!digits.finite) return "*";
    std::string text = digits.negative ? "-" + digits.whole : digits.whole;
    if (!digits.fraction.empty()) text += National().decimalSeparator + digits.fraction;
    return text;
}

Value TextToNumber(std::string_view text, char decimalSeparator) {
    std::size_t at = text.find_first_not_of(' ');
    // Only leading blanks are skipped and trailing text is ignored, so "12abc" reads as 12; blank
    // text is 0.
    if (at == std::string_view::npos) return Value(0);
    // Collect the number in the C form ("." as decimal point) for from_chars.
    std::string plain;
    if (text[at] == '-') {
        plain += '-';
        ++at;
    }
    const std::size_t wholeStart = at;
    while (at < text.size() && IsDigit(text[at])) plain += text[at++];
    const bool hasWhole = at > wholeStart;
    int written = 0;  // decimals written after the separator
    bool isFloat = false;
    if (at < text.size() && text[at] == decimalSeparator) {
        const std::size_t fractionStart = ++at;
        std::string fraction;
        while (at < text.size() && IsDigit(text[at])) fraction += text[at++];
        // A separator with no digit on either side falls through to 0; "5," reads as float 5 with
        // no decimals.
        if (!fraction.empty() || hasWhole) {
            plain += '.' + (fraction.empty() ? "0" : fraction);
            written = static_cast<int>(at - fractionStart);
            isFloat = true;
        }
    }
    if (!hasWhole && !isFloat) return Value(0);
    int exponent = 0;
    if (at + 1 < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t e = at + 1;
        if (text[e] == '+' || text[e] == '-') ++e;
        if (e < text.size() && IsDigit(text[e])) {
            const std::size_t digitsStart = e;
            while (e < text.size() && IsDigit(text[e])) ++e;
            if (std::from_chars(text.data() + digitsStart, text.data() + e, exponent).ec != std::errc() ||
                exponent > 9999)
                exponent = 9999;  // beyond any double: the value reads as out of range, and the decimals stay countable
            if (text[at + 1] == '-') exponent = -exponent;
            plain += 'e' + std::to_string(exponent);
            isFloat = true;
        }
    }
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The decimals are those written less the exponent, never below 0: "1,25e1" gives 12.5 with 1
    // decimal.
    if (isFloat) return Value::Float(value, std::max(written - exponent, 0));
    int64_t whole = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), whole);
    if (result.ec == std::errc()) return Value(whole);
    // Whole digits too long for int64_t come back as the double read above, with no decimals.
    return Value::Float(value, 0);  // beyond 64 bits
}

Value TextToNumber(std::string_view text) { return TextToNumber(text, National().decimalSeparator); }

}  // namespace brinsolate
