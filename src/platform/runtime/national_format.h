// National settings and the one module that turns numbers and dates into
// texts and back.
//
// The program fixes its settings at start-up and never reads the Windows
// locale. The defaults are those settings: decimal separator ",", thousands
// separator ".", date format "DD/MM/YYYY" with the century, epoch 1970.
// Routines read the current separators each time they run, so a change
// through SetNationalSettings takes effect everywhere at once.
//
//   NumberText(Value::Float(1234.5, 2))                 // "1234,50"
//   NumberText(Value(4143442847u))                      // "4143442847"
//   FormatPicture(Value(1234.5), "999,999.99")          // "  1.234,50"
//   FormatPicture(Value(1234567), "999,999")            // "*******" (does not fit)
//   TextToNumber("1234,5")                              // 1234.5, one decimal
//   TextToNumber("12.50", '.')                          // server and JSON texts
//   DateToText(Date::FromYMD(2024, 4, 4))               // "04/04/2024"
//   DateFromDigits("20240229")                          // 29 February 2024
//
// Server values, table fields and JSON always use "." and eight-digit dates;
// they pass '.' explicitly or use DateToDigits/DateFromDigits.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/date.h"
#include "platform/runtime/services.h"
#include "platform/runtime/value.h"

namespace brinsolate {

struct NationalSettings {
    char decimalSeparator = ',';
    char thousandsSeparator = '.';
    // Day, month and year fields as runs of D, M and Y; other characters are
    // shown as they are. "YYYY" shows the century, "YY" does not.
    std::string dateFormat = "DD/MM/YYYY";
    // Two-digit years read as the first year from the epoch on: 70 to 99 in
    // the 1900s, 00 to 69 in the 2000s.
    int epoch = 1970;
};

// The current settings. Set them on the GUI thread at start-up, before
// other threads run.
const NationalSettings& National();
void SetNationalSettings(const NationalSettings& settings);

// --- Numbers -----------------------------------------------------------------

// The trimmed plain form of a number: an optional "-", the whole digits
// without thousands separators, and, when the number shows decimals (a
// FLOAT's own count), the decimal separator and exactly that many decimals.
// Halves round away from zero as written in decimal (2.675 with 2 decimals
// gives "2,68"). A value that is no number gives "", a float that is not
// finite gives "*".
std::string NumberText(const Value& number);

// Lays out a number by a numeric picture. "9" and "#" are digit positions,
// "," shows the thousands separator between two digits (a blank otherwise),
// the first "." is the decimal position and shows the decimal separator;
// every other character is shown as it is ("999.99%"). The number is
// rounded to the picture's decimal positions and right-aligned in its whole
// positions; a "-" goes right before the first digit. A whole part of 0 shows
// one "0". When the number does not fit, every digit, "," and "." position
// shows "*" (the overflow form) and the other characters stay. A value that
// is no number is laid out as 0.
std::string FormatPicture(const Value& number, std::string_view picture);

// Lays out a text by a text picture, position by position, as a templated
// edit shows it: where the picture holds a template character ("9", "#",
// "A", "N", "X", "L", "Y") the text's character at that position is shown,
// "!" shows it upper-cased, and a blank fills positions beyond the text's
// end; every other picture character is shown in place of the text's
// character. The result is as long as the picture:
// ("04/04/2024", "99/99/9999") gives "04/04/2024", ("", "99/99/9999")
// gives "  /  /    ", ("abc", "!!!") gives "ABC".
std::string FormatTextPicture(std::string_view text, std::string_view picture);

// Reads the number at the start of `text`: leading blanks are skipped, then
// an optional "-", digits, optionally `decimalSeparator` with digits, and
// optionally an exponent ("E" or "e", an optional sign, digits). The first
// character that cannot continue the number ends it. Text without a number
// gives the LONG 0; a number with decimals or an exponent gives a FLOAT
// that carries the decimals written (less the exponent, at least 0);
// a whole number gives a LONG, or a FLOAT with 0 decimals beyond 32 bits.
Value TextToNumber(std::string_view text, char decimalSeparator);
// The same with the current national decimal separator.
Value TextToNumber(std::string_view text);

// --- Dates and times -----------------------------------------------------------

// "YYYYMMDD"; eight blanks for the empty date.
std::string DateToDigits(Date date);
// The date an eight-digit text names; the empty date for anything else
// (a wrong day such as "20230229", a wrong month, blanks, other lengths).
Date DateFromDigits(std::string_view digits);

// The date in the national format ("04/04/2024"); the empty date shows the
// format's separators with blanks ("  /  /    ").
std::string DateToText(Date date);
// The date a text in the national format names: its digit groups are read
// as the format's fields in order, whatever separates them; a two-digit year
// follows the epoch. The empty date when it names none.
Date TextToDate(std::string_view text);

// Today's date and the time of day "HH:MM:SS" on the services' clock.
Date Today();
std::string TimeText();
std::string TimeText(const LocalTime& time);

}  // namespace brinsolate
