// A server in memory that answers the pages of the requests sent once as the
// test web server (tests/server) answers them: bookings, a member's history,
// the member search, a new member's save and the server's clock. Each
// booking and member it makes carries the tag of what the operator meant by
// it, which the client never sees, so that a test can count each intent on
// the server. Requests held on the way reach it at their time; its clock
// may be set back or forward meanwhile.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/date.h"

namespace brinsolate::test {

using PageForm = std::map<std::string, std::string, std::less<>>;

class SimulatedServer {
public:
    static constexpr std::int64_t kUnit = 10000;  // amounts are kept in ten-thousandths

    struct Member {
        std::int32_t id = 0;
        std::string kode, nama, alamat, telepon, noktp, email, catatan;
        Date tgllahir, nonaktif;
        int jeniskel = 0;
        bool hasPin = false;
        std::int64_t balance = 0;  // ten-thousandths
        int intent = 0;
    };
    struct Booking {
        std::int32_t id = 0;
        std::int32_t member = 0;
        long long seconds = 0;  // on the server's clock when it was made
        std::string catatan, computer;
        std::int64_t debet = 0, kredit = 0, saldo = 0;  // ten-thousandths
        int intent = 0;
    };
    enum class ClockPage { kFull, kHourOnly, kFailing };

    long long seconds = 0;  // the time, since 1970: requests held on the way reach the server by it
    // The server's clock reads the time set off by this much (a clock set
    // back or forward since): what it writes on a booking and its clock page.
    long long clockStep = 0;
    ClockPage clockPage = ClockPage::kFull;
    // A member's history is listed by the date and time its rows bear (the
    // newest booking first among those of one minute), not in booking order.
    bool historyByTime = false;

    long long ClockSeconds() const { return seconds + clockStep; }

    // A member there before the run, with `balance` (ten-thousandths).
    std::int32_t AddMember(const std::string& nama, std::int64_t balance);

    // What `path` answers to `form`; what it books or registers carries `intent`.
    std::string Handle(std::string_view path, const PageForm& form, int intent);
    // A member's history (form "id"); a short read answers it without its
    // `withoutNewest` newest bookings (all of them when it has no more).
    std::string History(const PageForm& form, long long withoutNewest = 0) const;
    // A request held on the way, which reaches the server at `arrival`.
    void Hold(long long arrival, std::string_view path, PageForm form, int intent);
    // The time moves on by `seconds`; the requests held reach the server on
    // the way, each at its time.
    void Pass(long long seconds);
    // TRUE while a request tagged `intent` is held on the way.
    bool Holds(int intent) const;
    // When the next request held on the way reaches the server; nothing when none is held.
    std::optional<long long> NextArrival() const;

    // What the server holds tagged `intent`.
    int CountOf(int intent) const;
    const std::vector<Member>& Members() const { return members_; }
    const std::vector<Booking>& Bookings() const { return bookings_; }
    const Member* MemberById(std::int32_t id) const;
    const Booking* BookingById(std::int32_t id) const;

private:
    struct Held {
        long long arrival;
        std::string path;
        PageForm form;
        int intent;
    };

    std::string Book(const PageForm& form, bool credit, int intent);
    std::string Search(const PageForm& form) const;
    std::string SaveNewMember(const PageForm& form, int intent);
    std::string Clock() const;

    std::vector<Member> members_;
    std::vector<Booking> bookings_;
    std::vector<Held> held_;
};

}  // namespace brinsolate::test
