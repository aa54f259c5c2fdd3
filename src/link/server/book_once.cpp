#include "link/server/book_once.h"

#include <chrono>
#include <cstdio>

#include "link/records/history_table.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/lost_booking_search.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_history.h"
#include "link/server/pages/server_start.h"
#include "link/server/qzhttp.h"
#include "link/server/unanswered_requests.h"
#include "platform/http/http_answer.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

using State = SentBookingRecord::State;

// The history keeps minutes, and the server's clock is read after the
// booking: one minute either side of the sending covers both.
constexpr long long kLostBookingSlackMinutes = 1;

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string ClockText(const LocalTime& time) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour % 100, time.minute % 100);
    return text;
}

// "The top-up of 4.000,00", "The deduct of 500,00".
std::string BookingNamed(std::string_view page, double amount) {
    std::string shown = FormatPicture(Value(amount), "999,999,999,999.99");
    shown.erase(0, shown.find_first_not_of(' '));
    return std::string("The ") + (page == kDeductPage ? "deduct" : "top-up") + " of " + shown;
}

// The booking page posted; only BookOnce books.
Answer<Booking> Book(QZHTTP& link, std::string_view page, const BookingForm& form) {
    return ReadBooking(PostPage(link, page,
                                {{"id", Value(form.memberId)},
                                 {"luntip", form.paymentType},
                                 {"nilai", form.amount},
                                 {"catatan", Value(form.remark)},
                                 {"validasi", Value(form.validasi)}}));
}

struct HistorySearch {
    LostBookingFound found;
    bool historyRead = false;  // FALSE: found.rowsAlike tells nothing
};

// Looks for `record` in its member's history, on the server's clock.
HistorySearch Search(QZHTTP& session, const SentBookingRecord& record) {
    const Answer<ServerClock> clock = ServerDateTime(session);
    BASMUTATION history;
    if (!MemberHistory(session, record.booking.memberId, history).Ok())
        return {{LostBookingSearch::kCannotTell, 0, {}, {}}, false};
    // Its sending on the server's clock: minutes there, less the time since then here.
    std::optional<long long> since;
    const std::int64_t elapsed = SecondsNow() - record.sentAt;
    if (const std::optional<long long> now = clock.Ok() ? ClockMinutes(clock.value) : std::nullopt; now && elapsed >= 0)
        since = *now - (elapsed + 59) / 60 - kLostBookingSlackMinutes;
    std::set<std::int32_t> notIt = session.Unanswered().bookings.AnsweredIds(record.server);
    if (record.before) notIt.insert(record.before->begin(), record.before->end());
    return {FindLostBooking(history, record.booking, since, notIt, record.before.has_value()), true};
}

// The ids of the bookings alike `sent` in its member's history; nothing when it cannot be read.
std::optional<std::set<std::int32_t>> RowsAlike(QZHTTP& session, const SentBooking& sent) {
    BASMUTATION history;
    if (!MemberHistory(session, sent.memberId, history).Ok()) return std::nullopt;
    return FindLostBooking(history, sent, std::nullopt, {}, true).rowsAlike;
}

// The operator's question when the history cannot tell whether `lost` was booked.
std::string UncheckedBookingQuestion(const SentBookingRecord& lost) {
    const SentBooking& booking = lost.booking;
    const std::string remark = booking.remark.empty() ? std::string() : " (remark \"" + booking.remark + "\")";
    return BookingNamed(booking.page, booking.amount) + remark + " for this member sent at " + lost.sentClock +
           " got no answer and may have been booked; check the member's history before booking it again\r\n\r\n"
           "Book this " +
           booking.Operation() + " now ?";
}

// The answer the server would have given for the booking found in the history.
Answer<Booking> FoundAnswer(const LostBookingFound& found) {
    return ReadBooking({HttpOutcome::Answered, found.answer});
}

}  // namespace

std::optional<Answer<Booking>> BookOnce(QZHTTP& session, std::string_view page, const BookingForm& form,
                                        const AskOperator& ask) {
    SentBookings& bookings = session.Unanswered().bookings;
    const std::int64_t now = SecondsNow();
    const SentBooking sent{std::string(page), form.memberId, form.amount.AsFloat(), form.remark, session.CCOMPUTER};
    // The rows alike there before this booking goes: none of them is its own.
    std::optional<std::set<std::int32_t>> before = std::set<std::int32_t>();
    if (SentBookingRecord* lost = bookings.LostAlike(session.CSERVER, sent)) {
        const HistorySearch search = Search(session, *lost);
        if (search.found.search == LostBookingSearch::kFound) {
            bookings.Settle(*lost, State::kAnswered, search.found.id);
            Answer<Booking> answer = FoundAnswer(search.found);
            answer.value.earlier = EarlierBooking{lost->sentClock, lost->paymentTypeId, lost->paymentTypeName};
            return answer;
        }
        if (search.found.search == LostBookingSearch::kCannotTell) {
            if (!ask(UncheckedBookingQuestion(*lost))) return std::nullopt;
            bookings.Settle(*lost, State::kUnknownId);
        } else {
            bookings.Forget(*lost);
        }
        before = search.historyRead ? std::optional(search.found.rowsAlike) : std::nullopt;
    } else if (bookings.UnknownIdAlike(session.CSERVER, sent, now)) {
        before = RowsAlike(session, sent);
    }

    SentBookingRecord record;
    record.server = session.CSERVER;
    record.booking = sent;
    record.paymentTypeId = form.paymentType.AsDword();
    record.paymentTypeName = form.paymentTypeName;
    record.sentClock = ClockText(Services().Now());
    record.before = std::move(before);
    SentBookingRecord& sending = bookings.Sending(std::move(record), now);
    Answer<Booking> answer = Book(session, page, form);
    if (answer.Ok()) {
        const std::int32_t id = answer.value.record->LIID;
        bookings.Settle(sending, id > 0 ? State::kAnswered : State::kUnknownId, id);
    } else if (answer.kind == AnswerKind::Lost) {
        const HistorySearch search = Search(session, sending);
        if (search.found.search == LostBookingSearch::kFound) {
            bookings.Settle(sending, State::kAnswered, search.found.id);
            return FoundAnswer(search.found);
        }
        bookings.Settle(sending, State::kLost);
    } else {
        bookings.Forget(sending);
    }
    return answer;
}

std::string LostBookingText(std::string_view page, double amount, const std::string& transportText) {
    return BookingNamed(page, amount) +
           " got no answer and may have been booked; saving it again looks for it in the member's history before "
           "anything is booked\r\n\r\n" +
           transportText;
}

std::string EarlierBookingText(std::string_view page, double amount, const EarlierBooking& earlier) {
    return BookingNamed(page, amount) + " sent at " + earlier.sentClock +
           " was booked then; nothing new was booked now";
}

}  // namespace brinsolate
