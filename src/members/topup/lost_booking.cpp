#include "members/topup/lost_booking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "link/records/history_table.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/pages/member_history.h"
#include "link/server/pages/server_start.h"
#include "link/server/qzhttp.h"
#include "link/server/server_clock.h"
#include "platform/runtime/national_format.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

// The history keeps minutes, and the server's clock is read after the
// booking: one minute either side of the sending covers both.
constexpr long long kLostBookingSlackMinutes = 1;
constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths

// The highest booking id each server (by address) answered to this
// program: never a lost booking.
std::int32_t& HighestAnsweredBooking(const QZHTTP& session) {
    static std::map<std::string, std::int32_t> ids;
    return ids[session.CSERVER];
}

// When the booking of a member (on a server) whose answer never came was
// sent (GetTickCount64).
using LostBookingKey = std::pair<std::string, std::int32_t>;
std::map<LostBookingKey, std::uint64_t>& LostBookings() {
    static std::map<LostBookingKey, std::uint64_t> sent;
    return sent;
}

// Minutes since 1970-01-01 of a day and hour, minute; -1 for the empty date.
long long HistoryMinutes(Date day, int hour, int minute) {
    if (day.IsEmpty()) return -1;
    return ClockMinutes({day, hour, minute});
}

// The server's clock now, in minutes (server_clock.h); nothing when it
// cannot be read.
std::optional<long long> ServerMinutesNow(QZHTTP& session) {
    const Answer<ServerClock> now = ServerDateTime(session);
    if (!now.Ok()) return std::nullopt;
    return ClockMinutes(now.value);
}

// A text field of the history's current row without the blanks that fill it.
std::string HistoryText(const BASMUTATION& history, const char* field) {
    const std::string text = history.FIELDGET(Value(field)).AsString();
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string BookingNumberText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

enum class LostBookingSearch { kFound, kNotThere, kCannotTell };

// Looks for `sent`, sent at `sentAt`, among the member's bookings made since
// then (on the server's clock) and not answered to this program before;
// when found, `found` is the "Ok:" answer the server would have given for it.
LostBookingSearch FindLostBooking(QZHTTP& session, const SentBooking& sent, std::uint64_t sentAt, std::string& found) {
    const std::optional<long long> now = ServerMinutesNow(session);
    if (!now) return LostBookingSearch::kCannotTell;
    const long long sentMinutes = static_cast<long long>((::GetTickCount64() - sentAt) / 60000);
    const long long since = *now - sentMinutes - kLostBookingSlackMinutes;

    BASMUTATION history;
    if (!MemberHistory(session, sent.memberId, history).Ok()) return LostBookingSearch::kCannotTell;
    // The newest booking that matches: the history lists them in booking order.
    for (uint32_t recno = history.LASTREC(); recno >= 1; --recno) {
        history.GOTO(recno);
        const Date day = history.FIELDGET(Value("TANGGAL")).AsDate();
        const std::string time = HistoryText(history, "PUKUL");
        const int hour = time.size() >= 5 ? std::atoi(time.substr(0, 2).c_str()) : 0;
        const int minute = time.size() >= 5 ? std::atoi(time.substr(3, 2).c_str()) : 0;
        const auto id = static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong());
        if (id <= HighestAnsweredBooking(session) || HistoryMinutes(day, hour, minute) < since) continue;
        if (std::fabs(history.FIELDGET(Value(sent.historyColumn)).AsFloat() - sent.amount) >= kBookingAmountUnit / 2 ||
            HistoryText(history, "CATATAN") != sent.remark || HistoryText(history, "INPUTCOM") != sent.computer)
            continue;
        found = "Ok:" + std::to_string(id) + ";" + DateToDigits(day) + " " + time + ";" +
                BookingNumberText(history.FIELDGET(Value("SALDO")).AsFloat());
        return LostBookingSearch::kFound;
    }
    return LostBookingSearch::kNotThere;
}

// The operator's question when the history cannot tell whether the earlier booking was made.
std::string UncheckedBookingQuestion(const SentBooking& booking) {
    const std::string operation = booking.operation;
    return "The last " + operation +
           " of this member may not have been booked; check the history before booking "
           "again\r\n\r\nBook this " +
           operation + " now ?";
}

}  // namespace

std::optional<Answer<Booking>> BookOnce(QZHTTP& session, const SentBooking& booking,
                                        const std::function<Answer<Booking>()>& book,
                                        const std::function<bool(const std::string& question)>& ask) {
    Answer<Booking> answer;
    bool answered = false;
    const LostBookingKey key{session.CSERVER, booking.memberId};
    if (const auto lost = LostBookings().find(key); lost != LostBookings().end()) {
        std::string found;
        const LostBookingSearch search = FindLostBooking(session, booking, lost->second, found);
        if (search == LostBookingSearch::kCannotTell && !ask(UncheckedBookingQuestion(booking))) return std::nullopt;
        // Read, or the operator has decided: the earlier booking is settled either way.
        LostBookings().erase(key);
        if (search == LostBookingSearch::kFound) {
            answer = ReadBooking({HttpOutcome::Answered, found});
            answered = true;
        }
    }
    if (!answered) {
        const std::uint64_t sentAt = ::GetTickCount64();
        answer = book();
        if (answer.kind == AnswerKind::Lost) {
            LostBookings()[key] = sentAt;
            std::string found;
            if (FindLostBooking(session, booking, sentAt, found) != LostBookingSearch::kFound) return answer;
            LostBookings().erase(key);
            answer = ReadBooking({HttpOutcome::Answered, found});
        }
    }
    if (answer.Ok())
        HighestAnsweredBooking(session) = std::max(HighestAnsweredBooking(session), answer.value.record->LIID);
    return answer;
}

}  // namespace brinsolate
