/*
 * Rearranges the server's date-time texts by fixed character positions. One keeps them as text in
 * day-month-year order; the other turns the digits into a Date and words it, adding the hours and
 * minutes as given.
 */
#include "data/grid/http_load_data_param.h"

#include <charconv>

#include "core/helpers/date_texts.h"

namespace brinsolate {

namespace {

// Characters `from` to `to` (1-based), as many as the text has.
std::string_view DateTimePart(std::string_view text, std::size_t from, std::size_t to) {
    if (text.size() < from) return {};
    return text.substr(from - 1, to - from + 1);
}

int DateTimeNumber(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Any non-digit, trailing character, empty part or overflow gives 0, which then reaches
    // Date::FromYMD as that part.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

}  // namespace

std::string CONVERTTOVODATETIME(std::string_view text) {
    // The positions assume "YYYY-MM-DD HH:MM:SS": 9-10 is the day, 6-7 the month, 1-4 the year and
    // 12-16 the hours and minutes, so the seconds are dropped.
    std::string result(DateTimePart(text, 9, 10));
    result += '-';
    result += DateTimePart(text, 6, 7);
    result += '-';
    result += DateTimePart(text, 1, 4);
    result += ' ';
    result += DateTimePart(text, 12, 16);
    return result;
}

std::string CONVERTTOVODATETIMETEXT(std::string_view text) {
    if (text.empty()) return {};
    const Date date = Date::FromYMD(DateTimeNumber(DateTimePart(text, 1, 4)), DateTimeNumber(DateTimePart(text, 6, 7)),
                                    DateTimeNumber(DateTimePart(text, 9, 10)));
    return RETDATESTRING(date, 12) + " " + std::string(DateTimePart(text, 12, 16));
}

}  // namespace brinsolate
