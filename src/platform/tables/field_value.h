// Plain field values as the engine speaks them: text bytes, numbers, dates as
// the table stores them (YYYYMMDD, blank when empty) and logic values.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace brinsolate::tables {

class DbfDate {
public:
    DbfDate() = default;  // the empty date
    static DbfDate FromYmd(int year, int month, int day);
    static DbfDate FromText(const std::string& yyyymmdd);  // as stored; anything but 8 digits is empty
    static DbfDate FromDayNumber(int32_t julianDay);       // 0 is the empty date

    bool Empty() const { return text_.empty(); }
    std::string Text() const { return Empty() ? std::string(8, ' ') : text_; }  // the stored form
    int32_t DayNumber() const;  // Julian day number, 0 when empty or not a calendar day

    bool operator==(const DbfDate&) const = default;

private:
    std::string text_;  // "YYYYMMDD" or empty
};

using FieldValue = std::variant<std::string, double, DbfDate, bool>;

struct FieldDef {
    std::string name;  // upper case, at most 10 characters
    char type = 'C';   // C, N, D, L or M (memo: its text lives in the memo file)
    int length = 0;
    int decimals = 0;
};

}  // namespace brinsolate::tables
