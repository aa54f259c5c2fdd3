#include "link/server/sent_requests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths
constexpr long long kMinutesADay = 1440;

bool IsKept(SentRequest::State state) {
    return state == SentRequest::State::kAnswered || state == SentRequest::State::kUnknownId;
}

// "HH:MM" of minutes since 1970.
std::string ClockText(long long minutes) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", minutes % kMinutesADay / 60, minutes % 60);
    return clock;
}

// The minutes of the sending on the clock the operator is shown: the
// server's when its time of the sending is known, else this computer's.
long long SentMinutes(const SentRequest& request) {
    return request.serverMinutes ? *request.serverMinutes : request.sentAt / 60;
}

}  // namespace

bool SameBookingAmount(double one, double other) { return std::fabs(one - other) < kBookingAmountUnit / 2; }

bool SentBooking::SameAs(const SentBooking& other) const {
    return memberId == other.memberId && SameBookingAmount(amount, other.amount) &&
           ServerTrimmed(remark) == ServerTrimmed(other.remark) &&
           ServerTrimmed(computer) == ServerTrimmed(other.computer);
}

bool SameMemberEntries(const DBMEMBER& sent, const DBMEMBER& other) {
    const bool codeLeftToServer = ServerTrimmed(sent.CKODE).empty();
    if (!codeLeftToServer && ServerTrimmed(sent.CKODE) != ServerTrimmed(other.CKODE)) return false;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {sent.CNAMA, other.CNAMA},   {sent.CALAMAT, other.CALAMAT}, {sent.CTELEPON, other.CTELEPON},
        {sent.CNOKTP, other.CNOKTP}, {sent.CEMAIL, other.CEMAIL},   {sent.CCATATAN, other.CCATATAN}};
    for (const auto& [one, two] : texts)
        if (ServerTrimmed(one) != ServerTrimmed(two)) return false;
    return sent.DTGLLAHIR == other.DTGLLAHIR && sent.DNONAKTIF == other.DNONAKTIF &&
           (sent.WJENISKEL == 1) == (other.WJENISKEL == 1);
}

bool SentRequest::MayBe(const SentRequest& request) const {
    if (server != request.server || IsBooking() != request.IsBooking()) return false;
    if (!whole) return !IsBooking() || booking.memberId == request.booking.memberId;
    if (kind != request.kind) return false;
    return IsBooking() ? booking.SameAs(request.booking) : SameMemberEntries(member, request.member);
}

SentRequests::SentRequests(std::unique_ptr<SentRequestStore> store) : store_(std::move(store)) {
    for (SentRequest& record : store_->Load()) {
        if (record.whole && record.state == State::kSending) {
            record.state = State::kLost;
            store_->WriteState(record);
        }
        records_.push_back(std::move(record));
    }
}

SentRequest* SentRequests::LostAlike(const SentRequest& request) {
    const auto lost = std::find_if(records_.begin(), records_.end(), [&](const SentRequest& record) {
        const bool open = !record.whole || record.state == State::kLost || record.state == State::kUnread;
        return open && record.MayBe(request);
    });
    return lost == records_.end() ? nullptr : &*lost;
}

bool SentRequests::UnknownIdAlike(const SentRequest& request, std::int64_t now) const {
    return std::any_of(records_.begin(), records_.end(), [&](const SentRequest& record) {
        return record.whole && record.state == State::kUnknownId &&
               SecondsSince(record, now, request.serverMinutes) <= kKeptSeconds && record.MayBe(request);
    });
}

std::set<std::int32_t> SentRequests::AnsweredIds(const SentRequest& request) const {
    std::set<std::int32_t> ids;
    for (const SentRequest& record : records_)
        if (record.whole && record.state == State::kAnswered && record.IsBooking() && record.server == request.server)
            ids.insert(record.id);
    return ids;
}

SentRequest& SentRequests::Sending(SentRequest request, std::int64_t now) {
    request.state = State::kSending;
    request.sentAt = now;
    request.whole = true;
    SentRequest& kept = records_.emplace_back(std::move(request));
    store_->Write(kept);
    return kept;
}

void SentRequests::Settle(SentRequest& record, State state, std::int32_t id) {
    record.state = state;
    record.id = id;
    store_->WriteState(record);
}

void SentRequests::Forget(SentRequest& record) {
    const auto at =
        std::find_if(records_.begin(), records_.end(), [&](const SentRequest& kept) { return &kept == &record; });
    if (at != records_.end()) Remove(at);
}

void SentRequests::DropOld(std::int64_t now, std::optional<long long> serverMinutesNow) {
    for (auto at = records_.begin(); at != records_.end();) {
        const SentRequest& record = *at;
        const bool kept = record.whole && IsKept(record.state);
        const bool metByLost = kept && std::any_of(records_.begin(), records_.end(), [&](const SentRequest& lost) {
                                   return lost.whole && lost.state == State::kLost &&
                                          SecondsSince(record, lost.sentAt, lost.serverMinutes) <= kKeptSeconds &&
                                          lost.MayBe(record);
                               });
        const std::int64_t age = SecondsSince(record, now, serverMinutesNow);
        if ((kept && age > kKeptSeconds && !metByLost) || age > kLostKeptSeconds) Remove(at++);
        else ++at;
    }
}

void SentRequests::Remove(std::list<SentRequest>::iterator at) {
    store_->Remove(*at);
    records_.erase(at);
}

Repeat DecideRepeat(const SentRequest& lost, LookedUp::Result result, std::optional<long long> serverMinutesNow) {
    if (!lost.whole) return Repeat::kAskNotWhole;
    switch (result) {
        case LookedUp::Result::kFound: {
            const bool sameDay = lost.serverMinutes && serverMinutesNow &&
                                 *lost.serverMinutes / kMinutesADay == *serverMinutesNow / kMinutesADay;
            return sameDay ? Repeat::kTakeFound : Repeat::kAskFoundBefore;
        }
        case LookedUp::Result::kCannotTell: return Repeat::kAskCannotTell;
        case LookedUp::Result::kNotThere: break;
    }
    const bool mayStillArrive =
        lost.state == SentRequest::State::kLost &&
        (!lost.serverMinutes || !serverMinutesNow || *serverMinutesNow < *lost.serverMinutes + kMayStillArriveMinutes);
    return mayStillArrive ? Repeat::kAskMayStillArrive : Repeat::kSend;
}

std::int64_t LocalSeconds(const LocalTime& time) {
    const std::int64_t days = time.date.IsEmpty() ? 0 : time.date.DaysSince(Date::FromYMD(1970, 1, 1));
    return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

std::int64_t SecondsSince(const SentRequest& record, std::int64_t local, std::optional<long long> serverMinutes) {
    if (record.serverMinutes && serverMinutes) return (*serverMinutes - *record.serverMinutes) * 60;
    return local - record.sentAt;
}

std::string SentWhen(const SentRequest& request, std::optional<long long> serverMinutesNow, std::int64_t now) {
    const long long sent = SentMinutes(request);
    const long long today = (request.serverMinutes && serverMinutesNow ? *serverMinutesNow : now / 60) / kMinutesADay;
    if (sent / kMinutesADay == today) return "at " + ClockText(sent);
    return "on " + DateToText(Date::FromYMD(1970, 1, 1).AddDays(sent / kMinutesADay)) + " at " + ClockText(sent);
}

std::string MayArriveUntil(const SentRequest& request) {
    return ClockText(SentMinutes(request) + kMayStillArriveMinutes);
}

}  // namespace brinsolate
