/*
 * Sends a top-up or deduct booking through SendOnce, together with what SendOnce needs to look a
 * lost booking up in the member's history before booking it again. BookOnce fills a SentRequest
 * from the form and hands it to SendOnce with a BookingRoad. The road posts the booking page,
 * reads the history before sending and, after a lost answer, searches that history. BookOnce then
 * builds the Booking from the server's Ok values, or from those of the booking found, and attaches
 * the sent record and any earlier booking. LostBookingText and EarlierBookingText word the
 * operator's boxes for those outcomes.
 */
#include "link/server/book_once.h"

#include "link/records/topup_deduct_record.h"
#include "link/server/lost_booking_search.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_history.h"
#include "link/server/page_link.h"
#include "link/server/send_once.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

using State = SentRequest::State;

// Any page other than kDeduct takes the debet path, just as KindOf below maps it to kTopUp.
const char* PathOf(BookingPage page) {
    return page == BookingPage::kDeduct ? "/jsphp/mutasikredit.php" : "/jsphp/mutasidebet.php";
}

const char* Operation(SentKind kind) { return kind == SentKind::kDeduct ? "deduct" : "top-up"; }

SentKind KindOf(BookingPage page) { return page == BookingPage::kDeduct ? SentKind::kDeduct : SentKind::kTopUp; }

// "The top-up of 4.000,00", "The deduct of 500,00".
std::string BookingNamed(SentKind kind, double amount) {
    std::string shown = FormatPicture(Value(amount), "999,999,999,999.99");
    // Drops the blanks the picture puts in front; an all-blank text is emptied, since
    // find_first_not_of then gives npos.
    shown.erase(0, shown.find_first_not_of(' '));
    return std::string("The ") + Operation(kind) + " of " + shown;
}

// What a record that does not read whole may be, by what of it read.
std::string UnknownNamed(const SentRequest& record) {
    if (record.kind == SentKind::kUnknown) return "A booking or new member sent";
    return record.booking.memberId == 0 ? "A booking sent" : "A booking for this member sent";
}

// The booking's answers to SendOnce: how to post it, how to read and search the history, and the
// texts for the operator.
class BookingRoad : public OnceRoad {
public:
    BookingRoad(BookingPage page, const BookingForm& form) : page_(page), form_(form) {}

    // The booking page posted; only BookOnce books.
    HttpAnswer Send(PageLink& session) override {
        return session.PostOnce(PathOf(page_), {{"id", Value(form_.memberId)},
                                                {"luntip", form_.paymentType},
                                                {"nilai", form_.amount},
                                                {"catatan", Value(form_.remark)},
                                                {"validasi", Value(form_.validasi)}});
    }

    LookedUp LookUp(PageLink& session, const SentRequest& sent) override {
        const Answer<std::vector<HistoryRow>> history = MemberHistoryRows(session, sent.booking.memberId);
        // Without a readable history the lost booking can be neither found nor ruled out.
        if (!history.Ok()) return {LookedUp::Result::kCannotTell, 0, {}, {}, false, {RowsBefore::Read::kUnreadable}};
        const AnsweredBookings answered = session.Unanswered().AnsweredIds(sent);
        const LostBookingFound found = FindLostBooking(history.value, sent, answered.here);
        // For example " on <date> at <time>", added to the found texts only when the search named
        // a day.
        const std::string when =
            found.day.IsEmpty() ? std::string() : " on " + DateToText(found.day) + " at " + found.time;
        LookedUp lookedUp;
        lookedUp.rows = found.rows;
        switch (found.search) {
            case LostBookingSearch::kFound:
                // Answered at another address, which may name this server, the row may be that booking.
                if (!sent.HasId() && answered.elsewhere.contains(found.id)) {
                    lookedUp.result = LookedUp::Result::kCannotTell;
                    lookedUp.found = "the member's history shows one alike booked" + when;
                    break;
                }
                // Otherwise the row is taken as this booking, with the Ok values the server would
                // have answered for it.
                lookedUp.result = LookedUp::Result::kFound;
                lookedUp.id = found.id;
                lookedUp.found = "the member's history shows it booked" + when;
                lookedUp.okValues = found.okValues;
                break;
            case LostBookingSearch::kCannotTell:
                lookedUp.result = LookedUp::Result::kCannotTell;
                // A likely row is named only when there is a day to show.
                if (!when.empty()) lookedUp.found = "the member's history shows one alike booked" + when;
                break;
            case LostBookingSearch::kNotThere: lookedUp.result = LookedUp::Result::kNotThere; break;
        }
        return lookedUp;
    }

    // What the history lists before each booking goes: what its look-up
    // takes must stand after it.
    RowsBefore RowsBeforeSending(PageLink& session, const SentRequest& request) override {
        const Answer<std::vector<HistoryRow>> history = MemberHistoryRows(session, request.booking.memberId);
        // An unreadable history is handed on as kUnreadable for SendOnce to act on.
        if (!history.Ok()) return {RowsBefore::Read::kUnreadable};
        return RowsPlacing(history.value);
    }

    // Booked, and not yet shown: under its id, or unread when the id does not read.
    State StateOfOk(const std::string& values, std::int32_t& id) override {
        // The values are read as the server's booking answer; an id of 0 or below leaves the
        // booking unread.
        id = BookingOf("Ok:" + values).record->LIID;
        return id > 0 ? State::kUnseen : State::kUnread;
    }

    // Its success box and receipt may never come (the program ended first).
    State AnswersSave() const override { return State::kUnseen; }

    RequestNames NamesOf(const SentRequest& request) const override {
        const SentBooking& booking = request.booking;
        // Example: the remark "cash" adds (remark "cash"); an empty remark adds nothing.
        const std::string remark = booking.remark.empty() ? std::string() : " (remark \"" + booking.remark + "\")";
        const std::string operation = Operation(request.kind);
        return {BookingNamed(request.kind, booking.amount) + remark + " for this member sent",
                UnknownNamed(request),
                "booked",
                "is not in the member's history yet",
                "the member's history does not show it",
                "check the member's history before booking it again",
                "Book this " + operation + " now ?",
                "No keeps that booking as this one and books nothing now"};
    }

private:
    BookingPage page_;
    // A reference: the form must outlive the road, which holds in BookOnce, where both live within
    // one call.
    const BookingForm& form_;
};

}  // namespace

std::optional<Answer<Booking>> BookOnce(PageLink& session, BookingPage page, const BookingForm& form,
                                        const AskOperator& ask) {
    SentRequest request;
    request.kind = KindOf(page);
    // In SentBooking's order: member id, amount, trimmed remark, trimmed computer name, payment
    // type id and trimmed payment type name.
    request.booking = {form.memberId,
                       form.amount.AsFloat(),
                       ServerTrimmed(form.remark),
                       ServerTrimmed(session.ComputerName()),
                       form.paymentType.AsDword(),
                       ServerTrimmed(form.paymentTypeName)};
    BookingRoad road(page, form);
    const std::optional<OnceEnd> end = SendOnce(session, std::move(request), road, ask);
    // No end from SendOnce gives no answer at all, which is distinct from a failed answer.
    if (!end) return std::nullopt;
    // A refusal or transport failure keeps its kind and text, with an empty Booking.
    if (end->how == OnceEnd::How::kAnswered && !end->answer.Ok()) return end->answer.With(Booking{});
    // The server's answer, or the one it would have given for the booking found.
    Answer<Booking> answer{
        AnswerKind::Ok,
        BookingOf("Ok:" + (end->how == OnceEnd::How::kAnswered ? end->answer.value : end->found.okValues)),
        {}};
    // The sent record travels with the booking so that BookingShown can mark it later.
    answer.value.sentRecord = end->record;
    // An earlier booking that stands for this one carries its send time and payment type, for
    // EarlierBookingText.
    if (const std::optional<SentRequest>& earlier = end->earlier)
        answer.value.earlier =
            EarlierBooking{end->earlierWhen, earlier->booking.paymentTypeId, earlier->booking.paymentTypeName};
    return answer;
}

void BookingShown(PageLink& session, const Booking& booking) { ShownToOperator(session, booking.sentRecord); }

std::string LostBookingText(BookingPage page, double amount, const std::string& reason) {
    return BookingNamed(KindOf(page), amount) +
           " got no answer and may have been booked; saving it again looks for it in the member's history before "
           "anything is booked\r\n\r\n" +
           reason;
}

std::string EarlierBookingText(BookingPage page, double amount, const EarlierBooking& earlier) {
    return BookingNamed(KindOf(page), amount) + " sent " + earlier.sentWhen +
           " was booked then; nothing new was booked now";
}

}  // namespace brinsolate
