// A booking whose answer was lost, looked for in the member's history,
// natively: only a booking with the same page, amount, remark and computer,
// made since it was sent and not answered before, is taken for it.
#include "link/server/lost_booking_search.h"

#include <gtest/gtest.h>

#include "link/records/history_table.h"
#include "link/server/pages/booking.h"
#include "link/server/pages/history_answer.h"
#include "link/server/server_clock.h"

namespace brinsolate {
namespace {

long long At(int hour, int minute) { return *ClockMinutes({Date::FromYMD(2024, 1, 31), hour, minute}); }

// A top-up of 4000 lost at 09:30; a deduct of 500 came after it.
constexpr const char* kHistory =
    R"({"records":4,"rows":[)"
    R"({"id":9,"tanggal":"20240131","pukul":"09:10","catatan":"","debet":4000,"kredit":0,"saldo":4000,"inputComputer":"PC1"},)"
    R"({"id":10,"tanggal":"20240131","pukul":"09:30","catatan":"","debet":4000,"kredit":0,"saldo":8000,"inputComputer":"PC1"},)"
    R"({"id":11,"tanggal":"20240131","pukul":"09:31","catatan":"","debet":0,"kredit":500,"saldo":7500,"inputComputer":"PC1"},)"
    R"({"id":12,"tanggal":"20240131","pukul":"9:32","catatan":"odd time","debet":100,"kredit":0,"saldo":7600,"inputComputer":"PC1"}]})";

// The history above, and the top-up of 4000 sent at 09:30.
class LostTopUp : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ReadHistoryAnswer(kHistory, history, error)) << error;
    }
    BASMUTATION history;
    const SentBooking topUp{std::string(kTopUpPage), 7, 4000, "", "PC1"};
};

TEST_F(LostTopUp, FindsOnlyTheSameBookingMadeSinceItWasSent) {
    const struct {
        const char* what;
        SentBooking sent;
        long long since;
        std::set<std::int32_t> answered;
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"the top-up, with a deduct after it", topUp, At(9, 29), {11}, LostBookingSearch::kFound, 10},
        {"the newest of two alike", topUp, At(9, 0), {}, LostBookingSearch::kFound, 10},
        {"an older one when the newer was answered", topUp, At(9, 0), {10}, LostBookingSearch::kFound, 9},
        {"answered to this program", topUp, At(9, 29), {10}, LostBookingSearch::kNotThere, 0},
        {"made before it was sent", topUp, At(9, 31), {}, LostBookingSearch::kNotThere, 0},
        {"another amount",
         {std::string(kTopUpPage), 7, 3000, "", "PC1"},
         At(9, 0),
         {},
         LostBookingSearch::kNotThere,
         0},
        {"another remark",
         {std::string(kTopUpPage), 7, 4000, "x", "PC1"},
         At(9, 0),
         {},
         LostBookingSearch::kNotThere,
         0},
        {"another computer",
         {std::string(kTopUpPage), 7, 4000, "", "PC2"},
         At(9, 0),
         {},
         LostBookingSearch::kNotThere,
         0},
        {"a deduct of the top-up's amount",
         {std::string(kDeductPage), 7, 4000, "", "PC1"},
         At(9, 0),
         {},
         LostBookingSearch::kNotThere,
         0},
        {"the deduct", {std::string(kDeductPage), 7, 500, "", "PC1"}, At(9, 0), {}, LostBookingSearch::kFound, 11},
        {"a time that cannot be read",
         {std::string(kTopUpPage), 7, 100, "odd time", "PC1"},
         At(9, 0),
         {},
         LostBookingSearch::kCannotTell,
         0},
    };
    for (const auto& c : cases) {
        const LostBookingFound found = FindLostBooking(history, c.sent, c.since, c.answered, true);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
    }
    const LostBookingFound found = FindLostBooking(history, topUp, At(9, 29), {}, true);
    EXPECT_EQ(found.answer, "Ok:10;20240131 09:30;8000.0000") << "as the server would have answered";
}

// A row stands for one booking only, and only for one sent before it: the
// rows alike there before it was sent are never it, and when they are not
// known, or the clock gives no minutes, a row alike cannot be told.
TEST_F(LostTopUp, ARowAlikeIsTakenOnlyWhenItCannotBeAnotherBookings) {
    const struct {
        const char* what;
        std::optional<long long> since;
        std::set<std::int32_t> notIt;
        bool rowsBeforeKnown;
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"both rows there before it was sent", At(9, 0), {9, 10}, true, LostBookingSearch::kNotThere, 0},
        {"the newer row its own", At(9, 0), {9}, true, LostBookingSearch::kFound, 10},
        {"rows before it not known", At(9, 0), {9}, false, LostBookingSearch::kCannotTell, 0},
        {"rows before it not known, none since", At(9, 31), {}, false, LostBookingSearch::kNotThere, 0},
        {"a clock without minutes", std::nullopt, {}, true, LostBookingSearch::kCannotTell, 0},
    };
    for (const auto& c : cases) {
        const LostBookingFound found = FindLostBooking(history, topUp, c.since, c.notIt, c.rowsBeforeKnown);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
        if (c.search != LostBookingSearch::kFound) {
            EXPECT_EQ(found.rowsAlike, (std::set<std::int32_t>{9, 10})) << c.what << ": whatever their time";
        }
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
        const SentBooking sent{std::string(kTopUpPage), 7, c.amount, c.remark, "PC1"};
        const LostBookingFound found = FindLostBooking(history, sent, At(9, 0), {}, true);
        EXPECT_EQ(found.id, c.id) << ::testing::PrintToString(std::string(c.remark));
    }
}

TEST(LostBookingSearch, TheSameBookingIsTheSamePageMemberAmountRemarkAndComputer) {
    const SentBooking topUp{std::string(kTopUpPage), 7, 4000, "at counter", "PC1"};
    EXPECT_TRUE(topUp.SameAs({std::string(kTopUpPage), 7, 4000.00001, "at counter", "PC1"}));
    EXPECT_TRUE(topUp.SameAs({std::string(kTopUpPage), 7, 4000, "at counter\t", "PC1"})) << "as the server keeps it";
    EXPECT_TRUE(topUp.SameAs({std::string(kTopUpPage), 7, 4000, "\r\nat counter \n", "PC1"}));
    for (const SentBooking& other : {SentBooking{std::string(kDeductPage), 7, 4000, "at counter", "PC1"},
                                     SentBooking{std::string(kTopUpPage), 8, 4000, "at counter", "PC1"},
                                     SentBooking{std::string(kTopUpPage), 7, 4000.5, "at counter", "PC1"},
                                     SentBooking{std::string(kTopUpPage), 7, 4000, "", "PC1"},
                                     SentBooking{std::string(kTopUpPage), 7, 4000, "at counter", "PC2"}})
        EXPECT_FALSE(topUp.SameAs(other)) << other.page << " " << other.memberId << " " << other.amount;
    EXPECT_STREQ(topUp.Operation(), "top-up");
    const SentBooking deduct{std::string(kDeductPage), 7, 500, "", "PC1"};
    EXPECT_STREQ(deduct.Operation(), "deduct");
}

}  // namespace
}  // namespace brinsolate
