/*
 * Holds fixed Indonesian and English month and day name tables and serves them as lists, single
 * names and {name, number} pairs. Every public function first resolves the language through
 * EffectiveLanguage, where 0 means the current LANGUAGEGET value, and then picks a table through
 * MonthNamesOf or DayNamesOf. A null table pointer marks a language without names and becomes NIL,
 * an empty array or kMissingDateText. The day tables start at Sunday, matching TCDOW.
 */
#include "core/helpers/date_names.h"

#include "core/helpers/date_parts.h"
#include "core/settings/global_settings.h"

namespace brinsolate {

namespace {

using MonthNames = const char* const[12];
using DayNames = const char* const[7];

MonthNames kMonthsEnglishShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
MonthNames kMonthsEnglishLong = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
MonthNames kMonthsIndonesianShort = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                     "Jul", "Agt", "Sep", "Okt", "Nop", "Des"};
MonthNames kMonthsIndonesianLong = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                    "Juli",    "Agustus",  "September", "Oktober", "Nopember", "Desember"};
DayNames kDaysEnglishShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
DayNames kDaysEnglishLong = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
DayNames kDaysIndonesianShort = {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
DayNames kDaysIndonesianLong = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};

// Language 0 is resolved on every call, so a change of the user-interface language shows in the
// next name asked for.
int EffectiveLanguage(int nLanguage) { return nLanguage == 0 ? static_cast<int>(LANGUAGEGET()) : nLanguage; }

const char* const* MonthNamesOf(bool lLong, int nLanguage) {
    switch (EffectiveLanguage(nLanguage)) {
        case 1: return lLong ? kMonthsIndonesianLong : kMonthsIndonesianShort;
        case 2: return lLong ? kMonthsEnglishLong : kMonthsEnglishShort;
        default: return nullptr;
    }
}

const char* const* DayNamesOf(bool lLong, int nLanguage) {
    switch (EffectiveLanguage(nLanguage)) {
        case 1: return lLong ? kDaysIndonesianLong : kDaysIndonesianShort;
        case 2: return lLong ? kDaysEnglishLong : kDaysEnglishShort;
        default: return nullptr;
    }
}

// count must match the table, 12 for months and 7 for days, as the tables have no end marker.
Value NameList(const char* const* names, int count) {
    if (names == nullptr) return Value();
    Array list;
    for (int i = 0; i < count; ++i) list.Add(Value(names[i]));
    return list;
}

}  // namespace

Value MONTHLIST(bool lLong, int nLanguage) { return NameList(MonthNamesOf(lLong, nLanguage), 12); }

std::string MONTHTEXT(int nMonth, bool lLong, int nLanguage) {
    const char* const* names = MonthNamesOf(lLong, nLanguage);
    // The range check also covers the 0 that TCMONTH gives MONTHTEXTEX for the empty date.
    return names != nullptr && nMonth >= 1 && nMonth <= 12 ? names[nMonth - 1] : kMissingDateText;
}

std::string MONTHTEXTEX(Date dDate, bool lLong, int nLanguage) { return MONTHTEXT(TCMONTH(dDate), lLong, nLanguage); }

Value DAYLIST(bool lLong, int nLanguage) { return NameList(DayNamesOf(lLong, nLanguage), 7); }

std::string DAYTEXT(int nDay, bool lLong, bool lMondayFirst, int nLanguage) {
    const char* const* names = DayNamesOf(lLong, nLanguage);
    if (names == nullptr || nDay < 1 || nDay > 7) return kMissingDateText;
    // Maps Monday-first numbers onto the Sunday-first tables: Monday 1 becomes 2, and Sunday 7
    // becomes 7 % 7 + 1 = 1.
    const int sundayFirst = lMondayFirst ? nDay % 7 + 1 : nDay;
    return names[sundayFirst - 1];
}

std::string DAYTEXTEX(Date dDate, bool lLong, int nLanguage) {
    // TCDOW counts from Sunday, so lMondayFirst is false here.
    return dDate.IsEmpty() ? kMissingDateText : DAYTEXT(TCDOW(dDate), lLong, false, nLanguage);
}

Array RETDOW(bool lMondayFirst) {
    Array days;
    // The check only decides between an empty list and a full one; the names themselves come from
    // DAYTEXT with language 0.
    if (DayNamesOf(true, 0) == nullptr) return days;
    for (int day = 1; day <= 7; ++day) days.Add(Array{Value(DAYTEXT(day, true, lMondayFirst, 0)), Value(day)});
    return days;
}

Array RET_LBMONTH(const Value& nLanguage) {
    Array months;
    // A number is read with AsLong; only 1 and 2 fill the list.
    const int language = nLanguage.IsNil() ? static_cast<int>(LANGUAGEGET()) : nLanguage.AsLong();
    if (language != 1 && language != 2) return months;
    for (int month = 1; month <= 12; ++month) months.Add(Array{Value(MONTHTEXT(month, true, language)), Value(month)});
    return months;
}

}  // namespace brinsolate
