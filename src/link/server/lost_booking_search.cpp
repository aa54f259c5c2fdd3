#include "link/server/lost_booking_search.h"

#include <cmath>
#include <cstdio>

#include "link/records/history_table.h"
#include "link/server/pages/booking.h"
#include "link/server/server_clock.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths

bool SameAmount(double one, double other) { return std::fabs(one - other) < kBookingAmountUnit / 2; }

// A text field of the history's current row as the server keeps texts.
std::string HistoryText(const BASMUTATION& history, const char* field) {
    return ServerTrimmed(history.FIELDGET(Value(field)).AsString());
}

// The minutes of a row's date and "HH:MM" by the server clock's rule.
std::optional<long long> RowMinutes(Date day, std::string_view time) {
    if (day.IsEmpty() || time.size() != 5 || time[2] != ':') return std::nullopt;
    const std::string clock = DateToDigits(day) + std::string(time.substr(0, 2)) + std::string(time.substr(3, 2));
    const std::optional<ServerClock> read = ReadServerClock(clock);
    return read ? ClockMinutes(*read) : std::nullopt;
}

std::string BookingNumberText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}  // namespace

bool SentBooking::SameAs(const SentBooking& other) const {
    return page == other.page && memberId == other.memberId && SameAmount(amount, other.amount) &&
           ServerTrimmed(remark) == ServerTrimmed(other.remark) &&
           ServerTrimmed(computer) == ServerTrimmed(other.computer);
}

const char* SentBooking::Operation() const { return page == kDeductPage ? "deduct" : "top-up"; }

LostBookingFound FindLostBooking(BASMUTATION& history, const SentBooking& sent, std::optional<long long> sinceMinutes,
                                 const std::set<std::int32_t>& notIt, bool rowsBeforeKnown) {
    const char* column = sent.page == kDeductPage ? "KREDIT" : "DEBET";
    const std::string remark = ServerTrimmed(sent.remark);
    const std::string computer = ServerTrimmed(sent.computer);
    LostBookingFound found;
    // The newest booking that matches: the history lists them in booking order.
    for (uint32_t recno = history.LASTREC(); recno >= 1; --recno) {
        history.GOTO(recno);
        if (!SameAmount(history.FIELDGET(Value(column)).AsFloat(), sent.amount) ||
            HistoryText(history, "CATATAN") != remark || HistoryText(history, "INPUTCOM") != computer)
            continue;
        const auto id = static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong());
        found.rowsAlike.insert(id);
        if (found.search == LostBookingSearch::kFound || notIt.contains(id)) continue;
        const Date day = history.FIELDGET(Value("TANGGAL")).AsDate();
        const std::string time = HistoryText(history, "PUKUL");
        const std::optional<long long> minutes = RowMinutes(day, time);
        if (minutes && sinceMinutes && *minutes < *sinceMinutes) continue;
        if (!minutes || !sinceMinutes || !rowsBeforeKnown) {
            found.search = LostBookingSearch::kCannotTell;
            continue;
        }
        const double balance = history.FIELDGET(Value("SALDO")).AsFloat();
        found.search = LostBookingSearch::kFound;
        found.id = id;
        found.answer =
            "Ok:" + std::to_string(id) + ";" + DateToDigits(day) + " " + time + ";" + BookingNumberText(balance);
    }
    return found;
}

}  // namespace brinsolate
