#include "link/server/book_once.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "link/records/history_table.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/lost_booking_search.h"
#include "link/server/pages/member_history.h"
#include "link/server/pages/server_start.h"
#include "link/server/qzhttp.h"
#include "platform/http/http_answer.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// The history keeps minutes, and the server's clock is read after the
// booking: one minute either side of the sending covers both.
constexpr long long kLostBookingSlackMinutes = 1;

// A booking whose answer never came, on the server it was sent to.
struct LostBooking {
    std::string server;
    SentBooking booking;
    SteadyTime sentAt;
    LocalTime sentClock;  // for the operator's question
};

std::vector<LostBooking>& LostBookings() {
    static std::vector<LostBooking> lost;
    return lost;
}

// The booking ids each server (by address) answered to this program: never a lost booking.
std::set<std::int32_t>& AnsweredBookings(const QZHTTP& session) {
    static std::map<std::string, std::set<std::int32_t>> ids;
    return ids[session.CSERVER];
}

std::string WithoutOuterBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Looks for `lost` in its member's history, on the server's clock.
LostBookingFound Search(QZHTTP& session, const LostBooking& lost) {
    const Answer<ServerClock> now = ServerDateTime(session);
    if (!now.Ok()) return {LostBookingSearch::kCannotTell, 0, {}};
    const auto sentMinutes =
        std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now() - lost.sentAt).count();
    const long long since = ClockMinutes(now.value) - sentMinutes - kLostBookingSlackMinutes;
    BASMUTATION history;
    if (!MemberHistory(session, lost.booking.memberId, history).Ok()) return {LostBookingSearch::kCannotTell, 0, {}};
    return FindLostBooking(history, lost.booking, since, AnsweredBookings(session));
}

// The operator's question when the history cannot tell whether `lost` was booked.
std::string UncheckedBookingQuestion(const LostBooking& lost) {
    const SentBooking& booking = lost.booking;
    const std::string operation = booking.Operation();
    std::string amount = FormatPicture(Value(booking.amount), "999,999,999,999.99");
    amount.erase(0, amount.find_first_not_of(' '));
    char sentAt[8];
    std::snprintf(sentAt, sizeof sentAt, "%02d:%02d", lost.sentClock.hour % 100, lost.sentClock.minute % 100);
    const std::string remark = booking.remark.empty() ? std::string() : " (remark \"" + booking.remark + "\")";
    return "The " + operation + " of " + amount + remark + " for this member sent at " + sentAt +
           " got no answer and may have been booked; check the member's history before booking it again\r\n\r\n"
           "Book this " +
           operation + " now ?";
}

Answer<Booking> AnsweredFromHistory(QZHTTP& session, const LostBookingFound& found) {
    AnsweredBookings(session).insert(found.id);
    return ReadBooking({HttpOutcome::Answered, found.answer});
}

}  // namespace

std::optional<Answer<Booking>> BookOnce(QZHTTP& session, std::string_view page, const BookingForm& form,
                                        const AskOperator& ask) {
    const SentBooking sent{std::string(page), form.memberId, form.amount.AsFloat(), WithoutOuterBlanks(form.remark),
                           session.CCOMPUTER};
    std::vector<LostBooking>& lost = LostBookings();
    // The same booking lost before, oldest first: found, it is this one's answer.
    for (auto earlier = lost.begin(); earlier != lost.end();) {
        if (earlier->server != session.CSERVER || !earlier->booking.SameAs(sent)) {
            ++earlier;
            continue;
        }
        const LostBookingFound found = Search(session, *earlier);
        if (found.search == LostBookingSearch::kCannotTell && !ask(UncheckedBookingQuestion(*earlier)))
            return std::nullopt;
        // Read, or the operator has decided: the earlier booking is settled either way.
        earlier = lost.erase(earlier);
        if (found.search == LostBookingSearch::kFound) return AnsweredFromHistory(session, found);
    }

    const LostBooking sending{session.CSERVER, sent, std::chrono::steady_clock::now(), Services().Now()};
    Answer<Booking> answer = Book(session, page, form);
    if (answer.kind == AnswerKind::Lost) {
        const LostBookingFound found = Search(session, sending);
        if (found.search == LostBookingSearch::kFound) return AnsweredFromHistory(session, found);
        lost.push_back(sending);
        return answer;
    }
    if (answer.Ok() && answer.value.record->LIID > 0) AnsweredBookings(session).insert(answer.value.record->LIID);
    return answer;
}

}  // namespace brinsolate
