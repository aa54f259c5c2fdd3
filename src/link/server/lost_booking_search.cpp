#include "link/server/lost_booking_search.h"

#include <algorithm>
#include <optional>

#include "link/server/server_clock.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// The history keeps minutes, and the server's time of the sending is
// carried to the minute: one minute before it covers both.
constexpr long long kRowSlackMinutes = 1;

// The minutes of a row's date and "HH:MM" by the server clock's rule.
std::optional<long long> RowMinutes(const HistoryRow& row) {
    const std::string_view time = row.time;
    if (row.day.IsEmpty() || time.size() != 5 || time[2] != ':') return std::nullopt;
    const std::string clock = DateToDigits(row.day) + std::string(time.substr(0, 2)) + std::string(time.substr(3, 2));
    const std::optional<ServerClock> read = ReadServerClock(clock);
    return read ? ClockMinutes(*read) : std::nullopt;
}

bool SameBooking(const HistoryRow& row, const SentRequest& sent) {
    const double amount = sent.kind == SentKind::kDeduct ? row.credit : row.debit;
    return SameBookingAmount(amount, sent.booking.amount) &&
           ServerTrimmed(row.remark) == ServerTrimmed(sent.booking.remark) &&
           ServerTrimmed(row.computer) == ServerTrimmed(sent.booking.computer);
}

// Where a piece of evidence places a row: after the sending, before it, or nowhere (it cannot tell).
enum class Placing { kAfter, kBefore, kCannotTell };

Placing After(bool after) { return after ? Placing::kAfter : Placing::kBefore; }

// Where the rows read before the sending place the rows now: the index after
// which they stand after it. Nothing when nothing was read, or the last row
// read is no longer listed.
std::optional<std::ptrdiff_t> PlacedAfter(const std::vector<HistoryRow>& rows, const RowsBefore& before) {
    if (before.read != RowsBefore::Read::kRead) return std::nullopt;
    if (before.last == 0) return -1;
    const auto at =
        std::find_if(rows.rbegin(), rows.rend(), [&](const HistoryRow& row) { return row.id == before.last; });
    if (at == rows.rend()) return std::nullopt;
    return rows.rend() - at - 1;
}

LostBookingFound Found(const HistoryRow& row) {
    LostBookingFound found;
    found.search = LostBookingSearch::kFound;
    found.id = row.id;
    found.day = row.day;
    found.time = ServerTrimmed(row.time);
    found.okValues =
        std::to_string(row.id) + ";" + DateToDigits(row.day) + " " + found.time + ";" + ServerAmountText(row.balance);
    return found;
}

}  // namespace

LostBookingFound FindLostBooking(const std::vector<HistoryRow>& rows, const SentRequest& sent,
                                 const std::set<std::int32_t>& notIt) {
    const RowsBefore now = RowsPlacing(rows);
    if (sent.HasId()) {
        const auto own =
            std::find_if(rows.begin(), rows.end(), [&](const HistoryRow& row) { return row.id == sent.id; });
        LostBookingFound found = own == rows.end() ? LostBookingFound{} : Found(*own);
        found.rows = now;
        return found;
    }
    const RowsBefore& before = sent.before;
    const bool read = before.read == RowsBefore::Read::kRead;
    const std::optional<std::ptrdiff_t> placedAfter = PlacedAfter(rows, before);
    const HistoryRow* mayBe = nullptr;  // the newest row alike that may stand after the sending
    int mayBeCount = 0;
    bool placed = false;  // ... and everything places it there
    for (std::ptrdiff_t at = 0; at < std::ptrdiff_t(rows.size()); ++at) {
        const HistoryRow& row = rows[at];
        if (!SameBooking(row, sent) || notIt.contains(row.id)) continue;
        const Placing byPlace = placedAfter ? After(at > *placedAfter) : Placing::kCannotTell;
        const Placing byId = read ? After(row.id > before.highest) : Placing::kCannotTell;
        if (byPlace == Placing::kBefore && byId == Placing::kBefore) continue;  // it was there before the sending
        const std::optional<long long> minutes = RowMinutes(row);
        const Placing byTime = minutes && sent.serverMinutes ? After(*minutes >= *sent.serverMinutes - kRowSlackMinutes)
                                                             : Placing::kCannotTell;
        ++mayBeCount;
        if (!mayBe || row.id > mayBe->id) {
            mayBe = &row;
            placed = byPlace == Placing::kAfter && byId == Placing::kAfter && byTime == Placing::kAfter;
        }
    }
    LostBookingFound found;
    if (mayBeCount == 1 && placed) found = Found(*mayBe);
    else if (mayBe) {
        found.search = LostBookingSearch::kCannotTell;
        found.day = mayBe->day;
        found.time = ServerTrimmed(mayBe->time);
    } else if (read && before.last != 0 && !placedAfter) {
        // Without the last row read before, the history is not whole: a short read may lack the booking too.
        found.search = LostBookingSearch::kCannotTell;
    }
    found.rows = now;
    return found;
}

RowsBefore RowsPlacing(const std::vector<HistoryRow>& rows) {
    RowsBefore placing{RowsBefore::Read::kRead, rows.empty() ? 0 : rows.back().id, 0};
    for (const HistoryRow& row : rows) placing.highest = std::max(placing.highest, row.id);
    return placing;
}

}  // namespace brinsolate
