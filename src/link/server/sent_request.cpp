/*
 * Decides whether two requests are the same: bookings by member, amount and trimmed texts, member
 * saves by their trimmed entries, and MayBe widens this for a record that no longer reads whole.
 */
#include "link/server/sent_request.h"

#include <cmath>
#include <utility>

#include "link/server/server_value.h"

namespace brinsolate {
namespace {

constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths

}  // namespace

// Less than half the server's unit apart counts as equal: 1.00002 and 1.00006 differ by 0.00004,
// below 0.00005, and match.
bool SameBookingAmount(double one, double other) { return std::fabs(one - other) < kBookingAmountUnit / 2; }

bool SentBooking::SameAs(const SentBooking& other) const {
    return memberId == other.memberId && SameBookingAmount(amount, other.amount) &&
           ServerTrimmed(remark) == ServerTrimmed(other.remark) &&
           ServerTrimmed(computer) == ServerTrimmed(other.computer);
}

bool SameMemberEntries(const DBMEMBER& sent, const DBMEMBER& other) {
    // An empty sent code is not compared, so any code on the other side matches.
    const bool codeLeftToServer = ServerTrimmed(sent.CKODE).empty();
    if (!codeLeftToServer && ServerTrimmed(sent.CKODE) != ServerTrimmed(other.CKODE)) return false;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {sent.CNAMA, other.CNAMA},   {sent.CALAMAT, other.CALAMAT}, {sent.CTELEPON, other.CTELEPON},
        {sent.CNOKTP, other.CNOKTP}, {sent.CEMAIL, other.CEMAIL},   {sent.CCATATAN, other.CCATATAN}};
    for (const auto& [one, two] : texts)
        if (ServerTrimmed(one) != ServerTrimmed(two)) return false;
    // Only whether each is 1 is compared: any two values other than 1 count as equal.
    return sent.DTGLLAHIR == other.DTGLLAHIR && sent.DNONAKTIF == other.DNONAKTIF &&
           (sent.WJENISKEL == 1) == (other.WJENISKEL == 1);
}

bool SentRequest::SameEntries(const SentRequest& request) const {
    if (kind != request.kind) return false;
    return IsBooking() ? booking.SameAs(request.booking) : SameMemberEntries(member, request.member);
}

bool SentRequest::MayBe(const SentRequest& request) const {
    // Entries that no longer read can't be compared: an unknown kind may be anything, else the
    // kind must agree and a booking's member id match or be 0.
    if (state != State::kNotWhole) return SameEntries(request);
    if (kind == SentKind::kUnknown) return true;
    if (IsBooking() != request.IsBooking()) return false;
    return !IsBooking() || booking.memberId == 0 || booking.memberId == request.booking.memberId;
}

}  // namespace brinsolate
