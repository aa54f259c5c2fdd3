#include "members/topup/lost_booking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "members/records/topup_deduct_record.h"
#include "platform/win32/windows_api.h"
#include "session/server/answer_kind.h"
#include "session/server/qzhttp.h"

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

// Minutes since 1970-01-01 of "YYYYMMDD" and hour, minute; -1 when the date is no date.
long long HistoryMinutes(std::string_view date, int hour, int minute) {
    if (date.size() < 8 || !std::all_of(date.begin(), date.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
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

// The server's clock now, in minutes; -1 with the transport's text in `error` when it cannot be read.
long long ServerMinutesNow(QZHTTP& session, std::string& error) {
    session.DATARESET();
    const std::string now = session.GETDOCUMENT("/jsphp/getserverdatetime.php");
    const auto two = [&](size_t at) { return now.size() >= at + 2 ? std::atoi(now.substr(at, 2).c_str()) : 0; };
    const long long minutes = now.size() >= 12 ? HistoryMinutes(now, two(8), two(10)) : -1;
    if (minutes < 0) error = now;
    return minutes;
}

std::string BookingNumberText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// Looks for `sent`, sent at `sentAt`, among the member's bookings made since
// then (on the server's clock) and not answered to this program before.
// Answers the "Ok:" answer the server would have given for it, "" when it is
// not there, or the transport's or server's text when the history cannot be read.
std::string FindLostBooking(QZHTTP& session, const SentBooking& sent, std::uint64_t sentAt) {
    std::string error;
    const long long now = ServerMinutesNow(session, error);
    if (now < 0) return error;
    const long long sentMinutes = static_cast<long long>((::GetTickCount64() - sentAt) / 60000);
    const long long since = now - sentMinutes - kLostBookingSlackMinutes;

    session.DATARESET();
    session.DATAADD("id", Value(sent.memberId));
    const std::string answer = session.GETDOCUMENT("/jsphp/mutasilist.php");
    if (!IsJsonAnswer(answer)) return answer;
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    const auto root = parser.CERRMSG.empty() && parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    const auto rows = root ? root->GETJSONVALUE("rows") : nullptr;
    const auto list = rows ? rows->VALASARRAY() : nullptr;
    if (!list) return answer;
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
        return "Ok:" + std::to_string(id) + ";" + date + " " + time + ";" + BookingNumberText(row->GETFLOAT("saldo"));
    }
    return {};
}

}  // namespace

Answer<Booking> BookOnce(QZHTTP& session, const SentBooking& booking, const std::function<Answer<Booking>()>& book) {
    Answer<Booking> answer;
    bool answered = false;
    const LostBookingKey key{session.CSERVER, booking.memberId};
    const auto lost = LostBookings().find(key);
    if (lost != LostBookings().end()) {
        const std::string found = FindLostBooking(session, booking, lost->second);
        // Not reachable yet: the operator hears why and nothing is sent.
        if (!found.empty() && !IsOkAnswer(found)) return {AnswerKind::Refused, {}, found};
        LostBookings().erase(lost);
        if (!found.empty()) {
            answer = ReadBooking({HttpOutcome::Answered, found});
            answered = true;
        }
    }
    if (!answered) {
        const std::uint64_t sentAt = ::GetTickCount64();
        answer = book();
        if (answer.kind == AnswerKind::Lost) {
            LostBookings()[key] = sentAt;
            const std::string found = FindLostBooking(session, booking, sentAt);
            if (!IsOkAnswer(found)) return answer;
            LostBookings().erase(key);
            answer = ReadBooking({HttpOutcome::Answered, found});
        }
    }
    if (answer.Ok())
        HighestAnsweredBooking(session) = std::max(HighestAnsweredBooking(session), answer.value.record->LIID);
    return answer;
}

}  // namespace brinsolate
