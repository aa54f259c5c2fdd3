// Month and day names in Indonesian (language 1) and English (language 2).
// Language 0 means the user-interface language; any other language has no
// names, and the text functions answer "###" for it, as for a missing date or
// a number out of range.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// What the date and name texts answer for a date or number they cannot name.
inline constexpr const char* kMissingDateText = "###";

// Twelve month names, January first; NIL for a language without names.
Value MONTHLIST(bool lLong, int nLanguage);
std::string MONTHTEXT(int nMonth, bool lLong, int nLanguage);
std::string MONTHTEXTEX(Date dDate, bool lLong, int nLanguage);

// Seven day names, Sunday first; NIL for a language without names.
Value DAYLIST(bool lLong, int nLanguage);
// With lMondayFirst nDay counts 1 = Monday to 7 = Sunday, else 1 = Sunday.
std::string DAYTEXT(int nDay, bool lLong, bool lMondayFirst, int nLanguage);
std::string DAYTEXTEX(Date dDate, bool lLong, int nLanguage);

// The days of the week in the user-interface language as {name, number}
// pairs numbered 1 to 7, from Monday or from Sunday; empty for no language.
Array RETDOW(bool lMondayFirst);

// The month list of a month list box: {long name, number} pairs; NIL means
// the user-interface language, and a language without names gives an empty
// list. Windows answer it as their RET_LBMONTH method.
Array RET_LBMONTH(const Value& nLanguage = Value());

}  // namespace brinsolate
