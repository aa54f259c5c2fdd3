#include "members/topup/lost_booking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "link/records/topup_deduct_record.h"
#include "platform/win32/windows_api.h"
#include "link/server/answer_kind.h"
#include "link/server/qzhttp.h"

namespace brinsolate {
namespace {

// The history keeps minutes, and the server's clock is read after the
// booking: one minute either side of the sending covers both.
constexpr long long kLostBookingSlackMinutes = 1;
constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// The two digits at `at` of `text` as a number; nothing when they are not two digits.
std::optional<int> TwoDigits(std::string_view text, size_t at) {
    if (text.size() < at + 2 || !IsDigit(text[at]) || !IsDigit(text[at + 1])) return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Minutes since 1970-01-01 of "YYYYMMDD" and hour, minute; -1 when the date is no date.
long long HistoryMinutes(std::string_view date, int hour, int minute) {
    if (date.size() < 8 || !std::all_of(date.begin(), date.begin() + 8, IsDigit)) return -1;
    const auto number = [&](size_t at, size_t length) { return std::stoi(std::string(date.substr(at, length))); };
    int y = number(0, 4);
    const unsigned m = static_cast<unsigned>(number(4, 2)), d = static_cast<unsigned>(number(6, 2));
    // Days from the civil date (proleptic Gregorian calendar).
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + static_cast<long long>(doe) - 719468;
    return days * 1440 + hour * 60 + minute;
}

// The server's clock now, in minutes; nothing when its answer holds no date
// and hour. The page promises the date and the hour only: without minutes
// the hour's first minute is taken, never later than now, so the search
// only reaches further back.
std::optional<long long> ServerMinutesNow(QZHTTP& session) {
    session.DATARESET();
    const std::string now = session.GETDOCUMENT("/jsphp/getserverdatetime.php");
    const std::optional<int> hour = TwoDigits(now, 8);
    if (!hour) return std::nullopt;
    const long long minutes = HistoryMinutes(now, *hour, TwoDigits(now, 10).value_or(0));
    if (minutes < 0) return std::nullopt;
    return minutes;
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

    session.DATARESET();
    session.DATAADD("id", Value(sent.memberId));
    const std::string answer = session.GETDOCUMENT("/jsphp/mutasilist.php");
    if (!IsJsonAnswer(answer)) return LostBookingSearch::kCannotTell;
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    const auto root = parser.CERRMSG.empty() && parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    const auto rows = root ? root->GETJSONVALUE("rows") : nullptr;
    const auto list = rows ? rows->VALASARRAY() : nullptr;
    if (!list) return LostBookingSearch::kCannotTell;
    // The newest booking that matches: the history lists them in booking order.
    const auto& values = list->AVALUES();
    for (auto element = values.rbegin(); element != values.rend(); ++element) {
        const auto row = *element ? (*element)->VALASOBJECT() : nullptr;
        if (!row) continue;
        const std::string date = row->GETSTRING("tanggal"), time = row->GETSTRING("pukul");
        const int hour = time.size() >= 5 ? std::atoi(time.substr(0, 2).c_str()) : 0;
        const int minute = time.size() >= 5 ? std::atoi(time.substr(3, 2).c_str()) : 0;
        const std::int32_t id = row->GETLONGINT("id");
        if (id <= HighestAnsweredBooking(session) || HistoryMinutes(date, hour, minute) < since) continue;
        if (std::fabs(row->GETFLOAT(sent.historyColumn) - sent.amount) >= kBookingAmountUnit / 2 ||
            row->GETSTRING("catatan") != sent.remark || row->GETSTRING("inputComputer") != sent.computer)
            continue;
        found = "Ok:" + std::to_string(id) + ";" + date + " " + time + ";" + BookingNumberText(row->GETFLOAT("saldo"));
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
