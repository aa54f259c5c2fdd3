#include "link/server/lost_booking_search.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "link/records/history_table.h"
#include "link/server/pages/booking.h"
#include "link/server/server_clock.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths

// A text field of the history's current row without the blanks that fill it.
std::string HistoryText(const BASMUTATION& history, const char* field) {
    const std::string text = history.FIELDGET(Value(field)).AsString();
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The minutes of a row's date and "HH:MM" by the server clock's rule.
std::optional<long long> RowMinutes(Date day, std::string_view time) {
    if (day.IsEmpty() || time.size() != 5 || time[2] != ':') return std::nullopt;
    const std::string clock = DateToDigits(day) + std::string(time.substr(0, 2)) + std::string(time.substr(3, 2));
    const std::optional<ServerClock> read = ReadServerClock(clock);
    return read ? std::optional<long long>(ClockMinutes(*read)) : std::nullopt;
}

std::string BookingNumberText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}  // namespace

bool SentBooking::SameAs(const SentBooking& other) const {
    return page == other.page && memberId == other.memberId &&
           std::fabs(amount - other.amount) < kBookingAmountUnit / 2 && remark == other.remark &&
           computer == other.computer;
}

const char* SentBooking::Operation() const { return page == kDeductPage ? "deduct" : "top-up"; }

LostBookingFound FindLostBooking(BASMUTATION& history, const SentBooking& sent, long long sinceMinutes,
                                 const std::set<std::int32_t>& answered) {
    const char* column = sent.page == kDeductPage ? "KREDIT" : "DEBET";
    LostBookingFound found;
    // The newest booking that matches: the history lists them in booking order.
    for (uint32_t recno = history.LASTREC(); recno >= 1; --recno) {
        history.GOTO(recno);
        const auto id = static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong());
        if (answered.contains(id) ||
            std::fabs(history.FIELDGET(Value(column)).AsFloat() - sent.amount) >= kBookingAmountUnit / 2 ||
            HistoryText(history, "CATATAN") != sent.remark || HistoryText(history, "INPUTCOM") != sent.computer)
            continue;
        const Date day = history.FIELDGET(Value("TANGGAL")).AsDate();
        const std::string time = HistoryText(history, "PUKUL");
        const std::optional<long long> minutes = RowMinutes(day, time);
        if (!minutes) {
            found.search = LostBookingSearch::kCannotTell;
            continue;
        }
        if (*minutes < sinceMinutes) continue;
        const double balance = history.FIELDGET(Value("SALDO")).AsFloat();
        return {LostBookingSearch::kFound, id,
                "Ok:" + std::to_string(id) + ";" + DateToDigits(day) + " " + time + ";" + BookingNumberText(balance)};
    }
    return found;
}

}  // namespace brinsolate
