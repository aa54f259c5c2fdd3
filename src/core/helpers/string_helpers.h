// Text tests, character filters, name capitalisation, hexadecimal texts and
// random letter texts used by the edits, the registry additions, the customer
// display and the card code. No state; nothing here shows a message.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

// TRUE for the empty text and for text made only of blanks, tabs, CR and LF,
// except that a lone CR, a lone LF and CR+LF count as content.
bool VOEMPTYSTR(const std::string& cText);

// Two upper-case hexadecimal digits of one character; "" for a blank
// character (VOEMPTYSTR) or a text that is not exactly one character.
std::string VOCHR2HEX(const std::string& cChar);
// VOCHR2HEX of every character, joined; blanks and tabs contribute nothing.
std::string VOSTRING2HEX(const std::string& cText);
// Value 0-15 of the first character as a hexadecimal digit; 0 for anything else.
int VOHEX2ASCEX(const std::string& cDigit);
// 0-255 from exactly two hexadecimal digits; any other length is a fatal
// programming error (the program ends; with a test seam the answer is 0).
int VOHEX2ASC(const std::string& cHex);
std::string VOHEX2CHR(const std::string& cHex);
// Decodes digit pairs from the start; a single digit left at the end is ignored.
std::string VOHEX2STRING(const std::string& cHex);

// "72,105" gives "Hi" (an empty part gives the character 0); an array gives
// its elements' texts, each trimmed, joined; anything else gives "".
std::string RETURNCHR(const Value& uCodes);

// nLen random characters from cFrom to cTo (first character of each); no
// character repeats the one before it.
std::string RETRANDOMSTRING2(int nLen, const std::string& cFrom, const std::string& cTo);
std::string RETRANDOMSTRING(int nLen);

bool ISALLDIGIT2(const std::string& cText, const std::vector<std::string>& aAllowed);
bool ISALLDIGIT(const std::string& cText);
bool ISALLSPACE(const std::string& cText);
// The characters of cText that appear in aChars, in their order.
std::string SCANCHR(const std::string& cText, const std::vector<std::string>& aChars);
// Title case ("JOHN OF THE HILL" -> "John Of The Hill"), then every word of
// aWords put back in its own spelling ("of", "the" -> "John of the Hill").
std::string MAKENICEUPPER(const std::string& cText, const std::vector<std::string>& aWords);

}  // namespace brinsolate
