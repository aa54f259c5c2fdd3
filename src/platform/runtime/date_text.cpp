/*
 * Converts dates to and from text in two forms: a fixed eight-digit YYYYMMDD form for stored
 * values, and the national date format for display and input. The national format is scanned into
 * runs of D, M and Y by FieldsOf. DateToText fills those runs in place, and TextToDate pairs them
 * in order with the digit groups of the input. Every call reads National() again, so a settings
 * change applies from the next call on.
 */
#include <vector>

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// One run of D, M or Y in the date format.
struct DateField {
    char kind;
    std::size_t at;
    std::size_t width;
};

// Scans runs of equal characters, and only runs of D, M or Y become fields. "DD/MM/YYYY" gives D
// at 0 with width 2, M at 3 with width 2, and Y at 6 with width 4.
std::vector<DateField> FieldsOf(const std::string& format) {
    std::vector<DateField> fields;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t end = i;
        while (end < format.size() && format[end] == c) ++end;
        if (c == 'D' || c == 'M' || c == 'Y') fields.push_back({c, i, end - i});
        i = end;
    }
    return fields;
}

// `value` as `width` digits with leading zeros (the last `width` digits).
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Pads to at least the width, then keeps the last `width` digits: Digits(7, 2) gives "07" and
    // Digits(2024, 2) gives "24".
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text.substr(text.size() - width);
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int Number(std::string_view digits) {
    int value = 0;
    // Every caller passes only digits, and at most four of them.
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::string DateToDigits(Date date) {
    // Blanks keep the stored form eight characters wide.
    if (date.IsEmpty()) return std::string(8, ' ');
    return Digits(date.Year(), 4) + Digits(date.Month(), 2) + Digits(date.Day(), 2);
}

Date DateFromDigits(std::string_view digits) {
    // Blanks, signs and wrong lengths stop here, and FromYMD then rejects days that do not exist.
    if (digits.size() != 8 || !AllDigits(digits)) return Date();
    return Date::FromYMD(Number(digits.substr(0, 4)), Number(digits.substr(4, 2)), Number(digits.substr(6, 2)));
}

std::string DateToText(Date date) {
    std::string text = National().dateFormat;
    for (const DateField& field : FieldsOf(text)) {
        const int value = field.kind == 'D' ? date.Day() : field.kind == 'M' ? date.Month() : date.Year();
        // Each replacement is exactly the field's width, so the offsets that FieldsOf found for
        // later fields stay valid.
        text.replace(field.at, field.width,
                     date.IsEmpty() ? std::string(field.width, ' ') : Digits(value, field.width));
    }
    return text;
}

Date TextToDate(std::string_view text) {
    // The digit groups of the text, in order.
    std::vector<std::string_view> groups;
    // Any non-digit separates groups, so "4-4-2024" reads like "04/04/2024".
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        groups.push_back(text.substr(i, end - i));
        i = end;
    }
    const std::vector<DateField> fields = FieldsOf(National().dateFormat);
    if (groups.size() != fields.size()) return Date();
    int day = 0, month = 0, year = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A group of more than four digits fails the whole date.
        if (groups[i].size() > 4) return Date();
        const int value = Number(groups[i]);
        if (fields[i].kind == 'D') day = value;
        if (fields[i].kind == 'M') month = value;
        if (fields[i].kind == 'Y') {
            year = value;
            // A one- or two-digit year is put in the epoch's century and moved a century on when
            // it falls before the epoch. With epoch 1970, "69" gives 1969 < 1970, so it becomes
            // 2069, while "70" gives 1970. A three-digit year is taken as written.
            if (groups[i].size() <= 2) {
                const int epoch = National().epoch;
                year += epoch / 100 * 100;
                if (year < epoch) year += 100;
            }
        }
    }
    // A field that the format lacks stays 0, which FromYMD turns into the empty date.
    return Date::FromYMD(year, month, day);
}

Date Today() { return Services().Now().date; }

std::string TimeText() { return TimeText(Services().Now()); }

// Each part has two digits with a leading zero, so 9:05:03 shows "09:05:03".
std::string TimeText(const LocalTime& time) {
    return Digits(time.hour, 2) + ":" + Digits(time.minute, 2) + ":" + Digits(time.second, 2);
}

}  // namespace brinsolate
