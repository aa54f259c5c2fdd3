// A booking whose answer was lost, looked for in the member's history,
// natively: only a booking with the same page, amount, remark and computer,
// after the rows read before it went and not answered before, is taken for it.
#include "link/server/lost_booking_search.h"

#include <gtest/gtest.h>

#include "link/records/history_table.h"
#include "link/server/pages/history_answer.h"
#include "link/server/server_clock.h"

namespace brinsolate {
namespace {

long long At(int hour, int minute) { return *ClockMinutes({Date::FromYMD(2024, 1, 31), hour, minute, {}}); }

// A top-up of 4000 lost at 09:30; a deduct of 500 came after it.
constexpr const char* kHistory =
    R"({"records":4,"rows":[)"
    R"({"id":9,"tanggal":"20240131","pukul":"09:10","catatan":"","debet":4000,"kredit":0,"saldo":4000,"inputComputer":"PC1"},)"
    R"({"id":10,"tanggal":"20240131","pukul":"09:30","catatan":"","debet":4000,"kredit":0,"saldo":8000,"inputComputer":"PC1"},)"
    R"({"id":11,"tanggal":"20240131","pukul":"09:31","catatan":"","debet":0,"kredit":500,"saldo":7500,"inputComputer":"PC1"},)"
    R"({"id":12,"tanggal":"20240131","pukul":"9:32","catatan":"odd time","debet":100,"kredit":0,"saldo":7600,"inputComputer":"PC1"}]})";

using Read = RowsBefore::Read;

// A booking as it was sent, looked for after the rows `before` (by default
// an empty history read before it went).
SentRequest Sent(SentKind kind, double amount, RowsBefore before = {Read::kRead, 0}, const std::string& remark = "",
                 const std::string& computer = "PC1") {
    SentRequest sent;
    sent.kind = kind;
    sent.booking = {7, amount, remark, computer, 0, {}};
    sent.before = before;
    return sent;
}

// The history above.
class LostTopUp : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ReadHistoryAnswer(kHistory, history, error)) << error;
    }
    BASMUTATION history;
};

TEST_F(LostTopUp, FindsOnlyTheSameBookingMadeSinceItWasSent) {
    constexpr SentKind kTopUp = SentKind::kTopUp;
    const struct {
        const char* what;
        SentRequest sent;
        std::set<std::int32_t> answered;
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"the top-up, with a deduct after it",
         Sent(kTopUp, 4000, {Read::kRead, 9}),
         {11},
         LostBookingSearch::kFound,
         10},
        {"the newest of two alike", Sent(kTopUp, 4000), {}, LostBookingSearch::kFound, 10},
        {"an older one when the newer was answered", Sent(kTopUp, 4000), {10}, LostBookingSearch::kFound, 9},
        {"answered to this program", Sent(kTopUp, 4000, {Read::kRead, 9}), {10}, LostBookingSearch::kNotThere, 0},
        {"made before it was sent", Sent(kTopUp, 4000, {Read::kRead, 10}), {}, LostBookingSearch::kNotThere, 0},
        {"another amount", Sent(kTopUp, 3000), {}, LostBookingSearch::kNotThere, 0},
        {"another remark", Sent(kTopUp, 4000, {Read::kRead, 0}, "x"), {}, LostBookingSearch::kNotThere, 0},
        {"another computer", Sent(kTopUp, 4000, {Read::kRead, 0}, "", "PC2"), {}, LostBookingSearch::kNotThere, 0},
        {"a deduct of the top-up's amount", Sent(SentKind::kDeduct, 4000), {}, LostBookingSearch::kNotThere, 0},
        {"the deduct", Sent(SentKind::kDeduct, 500), {}, LostBookingSearch::kFound, 11},
        {"a time that does not read",
         Sent(kTopUp, 100, {Read::kRead, 11}, "odd time"),
         {},
         LostBookingSearch::kFound,
         12},
    };
    for (const auto& c : cases) {
        const LostBookingFound found = FindLostBooking(history, c.sent, c.answered);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
        EXPECT_EQ(found.newest, 12) << c.what << ": the history's last row";
    }
    const LostBookingFound found = FindLostBooking(history, Sent(kTopUp, 4000, {Read::kRead, 9}), {});
    EXPECT_EQ(found.okValues, "10;20240131 09:30;8000.0000") << "as the server would have answered";
    EXPECT_EQ(found.day, Date::FromYMD(2024, 1, 31));
    EXPECT_EQ(found.time, "09:30");
}

// A row stands for one booking only, and only for one sent before it was
// made: the rows there before it was sent are never it. What places a row
// after the sending is the history's last row read before it went, never a
// clock: the server's may have been set back or on between the sending and
// the booking, so a row after the one read before is the booking's own
// whatever time it bears. Where no row read before places it, a row that
// bears a time from the sending on is after it, and one that bears an
// earlier time (or none), or none, cannot be told.
TEST_F(LostTopUp, ARowAlikeIsTakenOnlyWhenItCannotBeAnotherBookings) {
    const struct {
        const char* what;
        std::set<std::int32_t> notIt;
        RowsBefore before;
        std::optional<long long> sent;  // on the server's clock
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"both rows answered before", {9, 10}, {Read::kRead, 0}, At(9, 0), LostBookingSearch::kNotThere, 0},
        {"the newer row its own", {9}, {Read::kRead, 0}, At(9, 0), LostBookingSearch::kFound, 10},
        {"after the row read before", {}, {Read::kRead, 9}, At(9, 0), LostBookingSearch::kFound, 10},
        {"after the row read before, bearing an earlier time: the server's clock set back",
         {},
         {Read::kRead, 9},
         At(9, 40),
         LostBookingSearch::kFound,
         10},
        {"after the row read before, no clock", {}, {Read::kRead, 9}, std::nullopt, LostBookingSearch::kFound, 10},
        {"nothing after the row read before", {}, {Read::kRead, 12}, At(9, 0), LostBookingSearch::kNotThere, 0},
        {"rows before it not known, one alike since it went",
         {9},
         {Read::kUnreadable, 0},
         At(9, 0),
         LostBookingSearch::kFound,
         10},
        {"rows before it not known, one alike bearing an earlier time",
         {},
         {Read::kUnreadable, 0},
         At(9, 40),
         LostBookingSearch::kCannotTell,
         0},
        {"rows before it not known, no time of the sending",
         {},
         {Read::kUnreadable, 0},
         std::nullopt,
         LostBookingSearch::kCannotTell,
         0},
        {"rows before it not known, every row alike answered",
         {9, 10},
         {Read::kUnreadable, 0},
         At(9, 0),
         LostBookingSearch::kNotThere,
         0},
        {"nothing read before it went (an earlier version's record)",
         {},
         {Read::kNotAsked, 0},
         At(9, 0),
         LostBookingSearch::kFound,
         10},
        {"the row read before is gone", {}, {Read::kRead, 8}, At(9, 40), LostBookingSearch::kCannotTell, 0},
    };
    for (const auto& c : cases) {
        SentRequest sent = Sent(SentKind::kTopUp, 4000, c.before);
        sent.serverMinutes = c.sent;
        const LostBookingFound found = FindLostBooking(history, sent, c.notIt);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
    }
    SentRequest oddTime = Sent(SentKind::kTopUp, 100, {Read::kUnreadable, 0}, "odd time");
    oddTime.serverMinutes = At(9, 0);
    EXPECT_EQ(FindLostBooking(history, oddTime, {}).search, LostBookingSearch::kCannotTell)
        << "rows before it not known, a row whose time does not read";
}

// The server keeps a remark without the blanks, tabs and line ends at its
// ends: the remark sent with them is still the one it keeps, and what stands
// inside it still tells two remarks apart.
TEST(LostBookingSearch, ARemarkIsComparedAsTheServerKeepsIt) {
    BASMUTATION history;
    std::string error;
    ASSERT_TRUE(ReadHistoryAnswer(
        R"({"records":2,"rows":[)"
        R"({"id":20,"tanggal":"20240131","pukul":"09:30","catatan":"paid\tcash","debet":100,"kredit":0,"saldo":100,"inputComputer":"PC1"},)"
        R"({"id":21,"tanggal":"20240131","pukul":"09:30","catatan":"paid\r\ncard","debet":200,"kredit":0,"saldo":300,"inputComputer":"PC1"}]})",
        history, error))
        << error;
    const struct {
        const char* remark;
        double amount;
        std::int32_t id;  // 0: not there
    } cases[] = {
        {"paid\tcash\t", 100, 20},   {"\r\n paid\tcash", 100, 20}, {"paid\tcash\r\n", 100, 20},
        {"paid\r\ncard\t", 200, 21}, {"paid cash", 100, 0},        {"paid\ncard", 200, 0},
    };
    for (const auto& c : cases) {
        const LostBookingFound found =
            FindLostBooking(history, Sent(SentKind::kTopUp, c.amount, {Read::kRead, 0}, c.remark), {});
        EXPECT_EQ(found.id, c.id) << ::testing::PrintToString(std::string(c.remark));
    }
}

TEST(LostBookingSearch, TheSameBookingIsTheSamePageMemberAmountRemarkAndComputer) {
    const SentRequest topUp = Sent(SentKind::kTopUp, 4000, {}, "at counter");
    const SentBooking& booking = topUp.booking;
    EXPECT_TRUE(booking.SameAs({7, 4000.00001, "at counter", "PC1", 0, {}}));
    EXPECT_TRUE(booking.SameAs({7, 4000, "at counter\t", "PC1", 0, {}})) << "as the server keeps it";
    EXPECT_TRUE(booking.SameAs({7, 4000, "\r\nat counter \n", "PC1", 0, {}}));
    for (const SentBooking& other :
         {SentBooking{8, 4000, "at counter", "PC1", 0, {}}, SentBooking{7, 4000.5, "at counter", "PC1", 0, {}},
          SentBooking{7, 4000, "", "PC1", 0, {}}, SentBooking{7, 4000, "at counter", "PC2", 0, {}}})
        EXPECT_FALSE(booking.SameAs(other)) << other.memberId << " " << other.amount << " " << other.remark;
    EXPECT_TRUE(topUp.MayBe(Sent(SentKind::kTopUp, 4000, {}, "at counter\t")));
    EXPECT_FALSE(topUp.MayBe(Sent(SentKind::kDeduct, 4000, {}, "at counter"))) << "another page";
}

}  // namespace
}  // namespace brinsolate
