// The number a text from the clipboard holds, read whole or not at all: a
// paste that kept the part of " 7 000 " before the blank, or the 1 of "1e9",
// would show (and book) another amount than the one copied.
//
// Read: blanks around the text; a label without digits or signs before the
// number ("Rp ", "Rp. "); the sign; the whole part, either plain digits or
// groups of three after the first one, all split by one kind of thousands
// separator (the national one, a blank or a no-break blank); then the
// decimal separator with the decimals, or with "-" for none ("12.000,-").
// Anything else anywhere makes the text no number.
//
//   PastedNumberText(" 7 000 ", ',', '.')      // "7000"
//   PastedNumberText("Rp 1.234,50", ',', '.')  // "1234,50"
//   PastedNumberText("1e9", ',', '.')          // nothing
//   PastedNumberText("1.23", ',', '.')         // nothing: no group of three
#pragma once

#include <optional>
#include <string>

namespace brinsolate {

// The number as sign, digits and (with decimals) `decimalSeparator` and the
// decimal digits, in the form VOVAL reads; nothing when the text is no
// number read whole.
std::optional<std::string> PastedNumberText(const std::string& text, char decimalSeparator, char thousandsSeparator);

}  // namespace brinsolate
