/*
 * Reads numbers out of formatted texts and formats them again with numeric pictures. The reading
 * side picks the number characters out of a text (VOUNTRANSVALUE, VOUNTRANSVALUEPICT) and hands
 * them to the runtime's TextToNumber. The writing side builds pictures and passes them to
 * FormatPicture. PlainParts splits the runtime's NumberText at the current decimal separator and
 * underlies VOSETOUTPUT, VOINTEGER and VORETDEC.
 */
#include "core/helpers/number_helpers.h"

#include <cmath>

#include "platform/runtime/national_format.h"
#include "platform/runtime/random.h"

namespace brinsolate {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WithoutLeadingBlanks(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The plain text form split at the decimal separator: {whole, decimals};
// decimals is empty when the form shows none.
std::pair<std::string, std::string> PlainParts(const Value& nValue) {
    const std::string plain = NumberText(nValue);
    const size_t separator = plain.find(National().decimalSeparator);
    if (separator == std::string::npos) return {plain, std::string()};
    return {plain.substr(0, separator), plain.substr(separator + 1)};
}

}  // namespace

std::string VODECIMALSEPCHR() { return std::string(1, National().decimalSeparator); }

std::string VOUNTRANSVALUE(const std::string& cText, const std::string& cDecSep) {
    // The thousands separator is read on each call, so national settings changed at run time
    // apply.
    const char thousands = National().thousandsSeparator;
    std::string number;
    bool begun = false;
    for (char c : cText) {
        // A "," that is the decimal separator is kept by this test before the skip rule below can
        // see it.
        if (IsDigit(c) || c == '-' || (!cDecSep.empty() && c == cDecSep[0])) {
            number += c;
            begun = true;
        } else if (begun && c != ',' && c != thousands) {
            break;
        }
    }
    return number;
}

Value VOVAL(const std::string& cText) {
    // A blank text answers 0 at once, before any scanning.
    if (cText.find_first_not_of(" \t\r\n") == std::string::npos) return Value(0);
    const std::string decimalSeparator = VODECIMALSEPCHR();
    std::string number = VOUNTRANSVALUE(WithoutLeadingBlanks(cText), decimalSeparator);
    // Leading zeros go, but a number that starts at its decimals keeps one.
    const size_t significant = number.find_first_not_of('0');
    if (significant == std::string::npos) {
        number.clear();
    } else if (significant > 0) {
        number = number.substr(significant);
        // With "," as decimal separator, "00,5" loses its zeros to ",5" and gets one back as
        // "0,5".
        if (number.compare(0, 1, decimalSeparator) == 0) number = "0" + number;
    }
    return TextToNumber(number);
}

std::string VOUNTRANSVALUEPICT(const std::string& cText, const std::string& cPicture) {
    std::string number;
    bool begun = false;
    for (size_t at = 0; at < cPicture.size(); ++at) {
        const char position = cPicture[at];
        // Text and picture are matched position by position; a number position past the end of
        // cText adds nothing.
        if (position == '9' || position == '-' || position == '.') {
            if (at < cText.size()) number += cText[at];
            begun = true;
        } else if (begun && position != ',') {
            break;
        }
    }
    return number;
}

std::string VOTRANSFORM(double nValue, const std::string& cPicture) { return VOTRANSFORM2(nValue, cPicture, "-", ""); }

std::string VOTRANSFORM2(double nValue, const std::string& cPicture, const std::string& cZeroText,
                         const std::string& cSuffix) {
    // The zero test goes through the runtime's Value comparison.
    if (!cZeroText.empty() && Value(nValue) == Value(0)) {
        const size_t width = cPicture.size() + cSuffix.size();
        // Picture "999,999" with no suffix gives width 7, so "-" comes after six blanks; a zero
        // text longer than the width gets no blanks.
        return std::string(width > cZeroText.size() ? width - cZeroText.size() : 0, ' ') + cZeroText;
    }
    return FormatPicture(Value(nValue), cPicture) + cSuffix;
}

std::string VOSETOUTPUT(const Value& nValue) {
    const auto [whole, decimals] = PlainParts(nValue);
    std::string picture;
    // One "999" for each started group of three whole digits: seven digits give three groups,
    // "999,999,999".
    for (size_t group = 0; group < (whole.size() + 2) / 3; ++group) picture += group == 0 ? "999" : ",999";
    // As many "9" decimals as the plain form shows, so the shown precision is kept.
    if (!decimals.empty()) picture += "." + std::string(decimals.size(), '9');
    return WithoutLeadingBlanks(FormatPicture(nValue, picture));
}

std::string VORETPICTURE(const std::string& cDigits) {
    const size_t groups = cDigits.size() / 3;
    const size_t lead = cDigits.size() - 3 * groups;
    // The digits left over from whole groups of three lead the picture. Six digits leave none, so
    // no comma goes in front.
    std::string picture = cDigits.substr(0, lead);
    for (size_t group = 0; group < groups; ++group) {
        if (!picture.empty()) picture += ',';
        picture += cDigits.substr(lead + 3 * group, 3);
    }
    return picture;
}

Value VOINTEGER(const Value& nValue) {
    const auto [whole, decimals] = PlainParts(nValue);
    // A value whose plain form shows no decimals comes back as it is; otherwise the whole-part
    // text is read again.
    return decimals.empty() ? nValue : TextToNumber(whole);
}

std::string VORETDEC(const Value& nValue) { return PlainParts(nValue).second; }

// kFloatDelta sets how close to zero a divisor must be to count as zero.
double VODIVIDE(double nA, double nB) { return std::fabs(nB) < kFloatDelta ? 0 : nA / nB; }

double VODEBET(double nValue) { return nValue < 0 ? -nValue : nValue; }

// Without a seed the generator runs on from its current state.
double VORANDOM(const Value& nSeed) { return nSeed.IsNil() ? Random() : Random(nSeed.AsDword()); }

}  // namespace brinsolate
