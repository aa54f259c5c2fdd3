// Reading numbers back from what a user typed, pasted or was shown, and
// formatting them with numeric pictures ("999,999.99": "9" a digit, "," the
// thousands separator, "." the decimal separator). The separators are the
// runtime's current national ones, read on every call.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// The current decimal separator ("," under the national settings).
std::string VODECIMALSEPCHR();
// The characters of cText that make up the number: digits, "-" and cDecSep
// from the first of them on; thousands separators inside the number are
// dropped and any other character ends it. "Rp 1.234.567,50 " -> "1234567,50".
std::string VOUNTRANSVALUE(const std::string& cText, const std::string& cDecSep);
// The number a formatted text denotes: "Rp 1.250.000" -> 1250000, "12,5%" ->
// 12.5; an empty or blank text gives 0. Whole numbers come back as integers.
Value VOVAL(const std::string& cText);
// The characters of cText standing at the picture's number positions ("9",
// "-", "."): "1.234.567" with "9,999,999" -> "1234567".
std::string VOUNTRANSVALUEPICT(const std::string& cText, const std::string& cPicture);
// nValue in cPicture; zero shows as "-" at the right end of the picture's width.
std::string VOTRANSFORM(double nValue, const std::string& cPicture);
// nValue in cPicture followed by cSuffix; zero shows as cZeroText (when not
// empty), right-aligned to where a formatted value with its suffix ends.
std::string VOTRANSFORM2(double nValue, const std::string& cPicture, const std::string& cZeroText,
                         const std::string& cSuffix);
// The number with thousands separators and the decimals of its plain text
// form, without leading blanks: 1234567.5 -> "1.234.567,5".
std::string VOSETOUTPUT(const Value& nValue);
// "9999999" -> "9,999,999": thousands separators every three places from the right.
std::string VORETPICTURE(const std::string& cDigits);
// The whole part of the value (cut, not rounded) and the digits of its
// decimals, as its plain text form shows them.
Value VOINTEGER(const Value& nValue);
std::string VORETDEC(const Value& nValue);
// nA / nB, and 0 for a zero divisor.
double VODIVIDE(double nA, double nB);
// The absolute value.
double VODEBET(double nValue);
// A random fraction from 0 up to, not including, 1; a seed restarts the
// runtime's generator.
double VORANDOM(const Value& nSeed = Value());

}  // namespace brinsolate
