// A booking whose answer was lost, looked for in the member's history,
// natively: only a booking with the same page, amount, remark and computer,
// made after it went and not answered before, is taken for it.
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

// A booking as it was sent, on the server's clock (a minute after `since`,
// the search's lower bound), looked for after the rows `before`.
SentRequest Sent(SentKind kind, double amount, std::optional<long long> since, const std::string& remark = "",
                 const std::string& computer = "PC1", RowsBefore before = {}) {
    SentRequest sent;
    sent.kind = kind;
    sent.booking = {7, amount, remark, computer, 0, {}};
    if (since) sent.serverMinutes = *since + 1;
    sent.before = before;
    return sent;
}

// The history above, and the top-up of 4000 sent at 09:30.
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
        {"the top-up, with a deduct after it", Sent(kTopUp, 4000, At(9, 29)), {11}, LostBookingSearch::kFound, 10},
        {"the newest of two alike", Sent(kTopUp, 4000, At(9, 0)), {}, LostBookingSearch::kFound, 10},
        {"an older one when the newer was answered", Sent(kTopUp, 4000, At(9, 0)), {10}, LostBookingSearch::kFound, 9},
        {"answered to this program", Sent(kTopUp, 4000, At(9, 29)), {10}, LostBookingSearch::kNotThere, 0},
        {"made before it was sent", Sent(kTopUp, 4000, At(9, 31)), {}, LostBookingSearch::kNotThere, 0},
        {"another amount", Sent(kTopUp, 3000, At(9, 0)), {}, LostBookingSearch::kNotThere, 0},
        {"another remark", Sent(kTopUp, 4000, At(9, 0), "x"), {}, LostBookingSearch::kNotThere, 0},
        {"another computer", Sent(kTopUp, 4000, At(9, 0), "", "PC2"), {}, LostBookingSearch::kNotThere, 0},
        {"a deduct of the top-up's amount",
         Sent(SentKind::kDeduct, 4000, At(9, 0)),
         {},
         LostBookingSearch::kNotThere,
         0},
        {"the deduct", Sent(SentKind::kDeduct, 500, At(9, 0)), {}, LostBookingSearch::kFound, 11},
        {"a time that cannot be read", Sent(kTopUp, 100, At(9, 0), "odd time"), {}, LostBookingSearch::kCannotTell, 0},
    };
    for (const auto& c : cases) {
        const LostBookingFound found = FindLostBooking(history, c.sent, c.answered);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
        EXPECT_EQ(found.newest, 12) << c.what << ": the history's last row";
    }
    const LostBookingFound found = FindLostBooking(history, Sent(kTopUp, 4000, At(9, 29)), {});
    EXPECT_EQ(found.okValues, "10;20240131 09:30;8000.0000") << "as the server would have answered";
    EXPECT_EQ(found.day, Date::FromYMD(2024, 1, 31));
    EXPECT_EQ(found.time, "09:30");
}

// A row stands for one booking only, and only for one sent before it was
// made: the rows there before it was sent are never it. What places a row
// after the sending is the history's last row read before it went, or the
// server's time of the sending (never this computer's clock); when neither
// does, or the rows read before were needed and are not known, a row alike
// cannot be told.
TEST_F(LostTopUp, ARowAlikeIsTakenOnlyWhenItCannotBeAnotherBookings) {
    using Read = RowsBefore::Read;
    const struct {
        const char* what;
        std::optional<long long> since;
        std::set<std::int32_t> notIt;
        RowsBefore before;
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"both rows answered before", At(9, 0), {9, 10}, {}, LostBookingSearch::kNotThere, 0},
        {"the newer row its own", At(9, 0), {9}, {}, LostBookingSearch::kFound, 10},
        {"rows before it not known", At(9, 0), {9}, {Read::kUnreadable, 0}, LostBookingSearch::kCannotTell, 0},
        {"rows before it not known, none since",
         At(9, 31),
         {},
         {Read::kUnreadable, 0},
         LostBookingSearch::kNotThere,
         0},
        {"a clock without minutes", std::nullopt, {}, {}, LostBookingSearch::kCannotTell, 0},
        {"after the row read before, no clock", std::nullopt, {}, {Read::kRead, 9}, LostBookingSearch::kFound, 10},
        {"nothing after the row read before", std::nullopt, {}, {Read::kRead, 12}, LostBookingSearch::kNotThere, 0},
        {"an empty history read before", std::nullopt, {}, {Read::kRead, 0}, LostBookingSearch::kFound, 10},
        {"after the row read before, but older than the sending",
         At(9, 31),
         {},
         {Read::kRead, 9},
         LostBookingSearch::kNotThere,
         0},
        {"the row read before is gone", At(9, 0), {}, {Read::kRead, 8}, LostBookingSearch::kCannotTell, 0},
    };
    for (const auto& c : cases) {
        const SentRequest sent = Sent(SentKind::kTopUp, 4000, c.since, "", "PC1", c.before);
        const LostBookingFound found = FindLostBooking(history, sent, c.notIt);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
    }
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
            FindLostBooking(history, Sent(SentKind::kTopUp, c.amount, At(9, 0), c.remark), {});
        EXPECT_EQ(found.id, c.id) << ::testing::PrintToString(std::string(c.remark));
    }
}

TEST(LostBookingSearch, TheSameBookingIsTheSamePageMemberAmountRemarkAndComputer) {
    const SentRequest topUp = Sent(SentKind::kTopUp, 4000, std::nullopt, "at counter");
    const SentBooking& booking = topUp.booking;
    EXPECT_TRUE(booking.SameAs({7, 4000.00001, "at counter", "PC1", 0, {}}));
    EXPECT_TRUE(booking.SameAs({7, 4000, "at counter\t", "PC1", 0, {}})) << "as the server keeps it";
    EXPECT_TRUE(booking.SameAs({7, 4000, "\r\nat counter \n", "PC1", 0, {}}));
    for (const SentBooking& other :
         {SentBooking{8, 4000, "at counter", "PC1", 0, {}}, SentBooking{7, 4000.5, "at counter", "PC1", 0, {}},
          SentBooking{7, 4000, "", "PC1", 0, {}}, SentBooking{7, 4000, "at counter", "PC2", 0, {}}})
        EXPECT_FALSE(booking.SameAs(other)) << other.memberId << " " << other.amount << " " << other.remark;
    EXPECT_TRUE(topUp.MayBe(Sent(SentKind::kTopUp, 4000, At(9, 0), "at counter\t")));
    EXPECT_FALSE(topUp.MayBe(Sent(SentKind::kDeduct, 4000, std::nullopt, "at counter"))) << "another page";
}

}  // namespace
}  // namespace brinsolate
