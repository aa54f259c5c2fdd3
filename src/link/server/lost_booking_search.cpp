#include "link/server/lost_booking_search.h"

#include "link/records/history_table.h"
#include "link/server/server_clock.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// The history keeps minutes, and the server's time of the sending is
// carried to the minute: one minute before it covers both.
constexpr long long kSlackMinutes = 1;

// A text field of the history's current row as the server keeps texts.
std::string HistoryText(const BASMUTATION& history, const char* field) {
    return ServerTrimmed(history.FIELDGET(Value(field)).AsString());
}

std::int32_t RowId(const BASMUTATION& history) {
    return static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong());
}

// The minutes of a row's date and "HH:MM" by the server clock's rule.
std::optional<long long> RowMinutes(Date day, std::string_view time) {
    if (day.IsEmpty() || time.size() != 5 || time[2] != ':') return std::nullopt;
    const std::string clock = DateToDigits(day) + std::string(time.substr(0, 2)) + std::string(time.substr(3, 2));
    const std::optional<ServerClock> read = ReadServerClock(clock);
    return read ? ClockMinutes(*read) : std::nullopt;
}

// TRUE when the history still holds the row read before the sending.
bool HoldsRow(BASMUTATION& history, std::int32_t id) {
    for (uint32_t recno = history.LASTREC(); recno >= 1; --recno) {
        history.GOTO(recno);
        if (RowId(history) == id) return true;
    }
    return false;
}

}  // namespace

LostBookingFound FindLostBooking(BASMUTATION& history, const SentRequest& sent, const std::set<std::int32_t>& notIt) {
    const SentBooking& booking = sent.booking;
    const char* column = sent.kind == SentKind::kDeduct ? "KREDIT" : "DEBET";
    const std::string remark = ServerTrimmed(booking.remark);
    const std::string computer = ServerTrimmed(booking.computer);
    const RowsBefore& before = sent.before;
    const bool placed =
        before.read == RowsBefore::Read::kRead && (before.newest == 0 || HoldsRow(history, before.newest));
    LostBookingFound found;
    found.newest = LastHistoryRow(history);
    // The newest booking that matches: the history lists them in booking order.
    for (uint32_t recno = history.LASTREC(); recno >= 1; --recno) {
        history.GOTO(recno);
        const std::int32_t id = RowId(history);
        // That row and the ones before it were there before the sending.
        if (placed && id == before.newest) break;
        if (!SameBookingAmount(history.FIELDGET(Value(column)).AsFloat(), booking.amount) ||
            HistoryText(history, "CATATAN") != remark || HistoryText(history, "INPUTCOM") != computer ||
            notIt.contains(id))
            continue;
        const Date day = history.FIELDGET(Value("TANGGAL")).AsDate();
        const std::string time = HistoryText(history, "PUKUL");
        // Unplaced, only the time a row bears tells: one from the sending on is after it, but one before it may
        // be it all the same, as the server's clock may have been set back since it was read.
        const std::optional<long long> minutes = RowMinutes(day, time);
        if (!placed && (!minutes || !sent.serverMinutes || *minutes < *sent.serverMinutes - kSlackMinutes)) {
            found.search = LostBookingSearch::kCannotTell;
            break;
        }
        const double balance = history.FIELDGET(Value("SALDO")).AsFloat();
        found.search = LostBookingSearch::kFound;
        found.id = id;
        found.day = day;
        found.time = time;
        found.okValues = std::to_string(id) + ";" + DateToDigits(day) + " " + time + ";" + ServerAmountText(balance);
        break;
    }
    return found;
}

std::int32_t LastHistoryRow(BASMUTATION& history) {
    if (history.LASTREC() < 1) return 0;
    history.GOTO(history.LASTREC());
    return RowId(history);
}

}  // namespace brinsolate
