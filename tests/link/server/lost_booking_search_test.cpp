// A booking whose answer was lost, looked for in the member's history,
// natively: only a booking with the same page, amount, remark and computer,
// not answered before, that its place, its id and its time all put after
// the sending, is taken for it; none that may stand there, and it is not
// there; anything else cannot be told.
#include "link/server/lost_booking_search.h"

#include <gtest/gtest.h>

#include "link/server/server_clock.h"

namespace brinsolate {
namespace {

long long At(int hour, int minute) { return *ClockMinutes({Date::FromYMD(2024, 1, 31), hour, minute, {}}); }

std::vector<HistoryRow> Rows(const std::string& answer) {
    std::vector<HistoryRow> rows;
    std::string error;
    EXPECT_TRUE(ReadHistoryRows(answer, rows, error)) << error;
    return rows;
}

// A top-up of 4000 at 09:10, another at 09:30, a deduct of 500 after it, and
// a row whose time does not read.
const std::vector<HistoryRow>& History() {
    static const std::vector<HistoryRow> rows = Rows(
        R"({"records":4,"rows":[)"
        R"({"id":9,"tanggal":"20240131","pukul":"09:10","catatan":"","debet":4000,"kredit":0,"saldo":4000,"inputComputer":"PC1"},)"
        R"({"id":10,"tanggal":"20240131","pukul":"09:30","catatan":"","debet":4000,"kredit":0,"saldo":8000,"inputComputer":"PC1"},)"
        R"({"id":11,"tanggal":"20240131","pukul":"09:31","catatan":"","debet":0,"kredit":500,"saldo":7500,"inputComputer":"PC1"},)"
        R"({"id":12,"tanggal":"20240131","pukul":"9:32","catatan":"odd time","debet":100,"kredit":0,"saldo":7600,"inputComputer":"PC1"}]})");
    return rows;
}

// The same history listed by date and time: the top-up 13 was booked after
// the read before (whose last row was 12), on a server whose clock was set
// back since the program read it, and stands before 11 and 12.
const std::vector<HistoryRow>& ByTime() {
    static const std::vector<HistoryRow> rows = Rows(
        R"({"records":5,"rows":[)"
        R"({"id":9,"tanggal":"20240131","pukul":"09:10","catatan":"","debet":4000,"kredit":0,"saldo":4000,"inputComputer":"PC1"},)"
        R"({"id":13,"tanggal":"20240131","pukul":"09:20","catatan":"","debet":4000,"kredit":0,"saldo":11600,"inputComputer":"PC1"},)"
        R"({"id":10,"tanggal":"20240131","pukul":"09:30","catatan":"","debet":4000,"kredit":0,"saldo":8000,"inputComputer":"PC1"},)"
        R"({"id":11,"tanggal":"20240131","pukul":"09:31","catatan":"","debet":0,"kredit":500,"saldo":7500,"inputComputer":"PC1"},)"
        R"({"id":12,"tanggal":"20240131","pukul":"09:32","catatan":"","debet":100,"kredit":0,"saldo":7600,"inputComputer":"PC1"}]})");
    return rows;
}

using Read = RowsBefore::Read;

// A booking of member 7 as it was sent at `sent` on the server's clock,
// looked for after the rows `before`.
SentRequest Sent(SentKind kind, double amount, RowsBefore before, std::optional<long long> sent = At(9, 30),
                 const std::string& remark = "", const std::string& computer = "PC1") {
    SentRequest request;
    request.kind = kind;
    request.booking = {7, amount, remark, computer, 0, {}};
    request.before = before;
    request.serverMinutes = sent;
    return request;
}

TEST(LostTopUp, FindsOnlyTheSameBookingMadeSinceItWasSent) {
    constexpr SentKind kTopUp = SentKind::kTopUp;
    const RowsBefore after9{Read::kRead, 9, 9};
    const struct {
        const char* what;
        SentRequest sent;
        LostBookingSearch search;
        std::int32_t id;
    } cases[] = {
        {"the top-up, with a deduct after it", Sent(kTopUp, 4000, after9), LostBookingSearch::kFound, 10},
        {"made before it was sent", Sent(kTopUp, 4000, {Read::kRead, 10, 10}), LostBookingSearch::kNotThere, 0},
        {"another amount", Sent(kTopUp, 3000, after9), LostBookingSearch::kNotThere, 0},
        {"another remark", Sent(kTopUp, 4000, after9, At(9, 30), "x"), LostBookingSearch::kNotThere, 0},
        {"another computer", Sent(kTopUp, 4000, after9, At(9, 30), "", "PC2"), LostBookingSearch::kNotThere, 0},
        {"a deduct of the top-up's amount", Sent(SentKind::kDeduct, 4000, after9), LostBookingSearch::kNotThere, 0},
        {"the deduct", Sent(SentKind::kDeduct, 500, {Read::kRead, 10, 10}), LostBookingSearch::kFound, 11},
    };
    for (const auto& c : cases) {
        const LostBookingFound found = FindLostBooking(History(), c.sent, {});
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
        EXPECT_EQ(found.rows.last, 12) << c.what << ": the history's last row";
        EXPECT_EQ(found.rows.highest, 12) << c.what;
    }
    const LostBookingFound found = FindLostBooking(History(), Sent(kTopUp, 4000, after9), {});
    EXPECT_EQ(found.okValues, "10;20240131 09:30;8000.0000") << "as the server would have answered";
    EXPECT_EQ(found.day, Date::FromYMD(2024, 1, 31));
    EXPECT_EQ(found.time, "09:30");
}

// A row stands for one booking only, and is the sending's own only when
// every piece of evidence places it after the sending: its place after the
// last row read before, its id above every id read before, and its time from
// a minute before the server's time of the sending on. Each can be false
// alone: a read before that was short (empty, or without its newest rows), a
// history listed by date and time, a server's clock set back. It is not
// there only when no row alike can stand after the sending by its place or
// its id; anything between cannot be told, and what may be it is named.
TEST(LostTopUp, ARowIsItsOwnOnlyWhenItsPlaceItsIdAndItsTimeAgree) {
    const struct {
        const char* what;
        const std::vector<HistoryRow>& history;
        RowsBefore before;
        std::optional<long long> sent;  // on the server's clock
        std::set<std::int32_t> notIt;
        LostBookingSearch search;
        std::int32_t id;    // found
        const char* maybe;  // cannot tell: the time of the row named
    } cases[] = {
        {"placed by all three", History(), {Read::kRead, 9, 9}, At(9, 30), {}, LostBookingSearch::kFound, 10, ""},
        {"its time a minute before the sending's, the clocks' minutes",
         History(),
         {Read::kRead, 9, 9},
         At(9, 31),
         {},
         LostBookingSearch::kFound,
         10,
         ""},
        {"its time two minutes before: the server's clock set back",
         History(),
         {Read::kRead, 9, 9},
         At(9, 32),
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"no time of the sending",
         History(),
         {Read::kRead, 9, 9},
         std::nullopt,
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"nothing after the rows read before",
         History(),
         {Read::kRead, 12, 12},
         At(9, 30),
         {},
         LostBookingSearch::kNotThere,
         0,
         ""},
        {"an empty read before, yesterday's row alike: a short read",
         History(),
         {Read::kRead, 0, 0},
         At(9, 30),
         {10},
         LostBookingSearch::kCannotTell,
         0,
         "09:10"},
        {"an empty read before, two rows alike",
         History(),
         {Read::kRead, 0, 0},
         At(9, 5),
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"a read before without its newest row, which is alike",
         History(),
         {Read::kRead, 9, 9},
         At(9, 35),
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"every row alike answered",
         History(),
         {Read::kRead, 0, 0},
         At(9, 0),
         {9, 10},
         LostBookingSearch::kNotThere,
         0,
         ""},
        {"nothing read before (an earlier version's record)",
         History(),
         {Read::kNotAsked},
         At(9, 30),
         {9},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"the history unreadable before",
         History(),
         {Read::kUnreadable},
         At(9, 30),
         {9},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"the history unreadable before, every row alike answered",
         History(),
         {Read::kUnreadable},
         At(9, 30),
         {9, 10},
         LostBookingSearch::kNotThere,
         0,
         ""},
        {"the row read before is gone",
         History(),
         {Read::kRead, 8, 8},
         At(9, 0),
         {9},
         LostBookingSearch::kCannotTell,
         0,
         "09:30"},
        {"the row read before is gone, every row alike answered: a short read now",
         History(),
         {Read::kRead, 8, 8},
         At(9, 0),
         {9, 10},
         LostBookingSearch::kCannotTell,
         0,
         ""},
        {"listed by time: its id after the rows read before, its place and time before them",
         ByTime(),
         {Read::kRead, 12, 12},
         At(9, 33),
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:20"},
        {"listed by time: its id and time after, listed before the last row read",
         ByTime(),
         {Read::kRead, 12, 12},
         At(9, 20),
         {},
         LostBookingSearch::kCannotTell,
         0,
         "09:20"},
        {"listed by time: its place after the last row read, its id below one read",
         ByTime(),
         {Read::kRead, 9, 14},
         At(9, 20),
         {10},
         LostBookingSearch::kCannotTell,
         0,
         "09:20"},
        {"listed by time: its place and id before",
         ByTime(),
         {Read::kRead, 12, 13},
         At(9, 20),
         {},
         LostBookingSearch::kNotThere,
         0,
         ""},
    };
    for (const auto& c : cases) {
        SentRequest sent = Sent(SentKind::kTopUp, 4000, c.before, c.sent);
        const LostBookingFound found = FindLostBooking(c.history, sent, c.notIt);
        EXPECT_EQ(found.search, c.search) << c.what;
        EXPECT_EQ(found.id, c.id) << c.what;
        EXPECT_EQ(found.search == LostBookingSearch::kCannotTell ? found.time : "", c.maybe) << c.what;
    }
    const LostBookingFound oddTime =
        FindLostBooking(History(), Sent(SentKind::kTopUp, 100, {Read::kRead, 11, 11}, At(9, 30), "odd time"), {});
    EXPECT_EQ(oddTime.search, LostBookingSearch::kCannotTell) << "a row whose time does not read";
}

// A booking done under a known id whose success the operator was not shown
// is the row of that id.
TEST(LostTopUp, OneDoneUnderAKnownIdIsTheRowOfThatId) {
    for (const auto& [id, search] : {std::pair{10, LostBookingSearch::kFound}, {15, LostBookingSearch::kNotThere}}) {
        SentRequest unseen = Sent(SentKind::kTopUp, 4000, {Read::kRead, 12, 12}, At(11, 0));
        unseen.state = SentRequest::State::kUnseen;
        unseen.id = id;
        const LostBookingFound found = FindLostBooking(History(), unseen, {10});
        EXPECT_EQ(found.search, search) << id;
        EXPECT_EQ(found.id, search == LostBookingSearch::kFound ? id : 0) << id;
    }
}

// The server keeps a remark without the blanks, tabs and line ends at its
// ends: the remark sent with them is still the one it keeps, and what stands
// inside it still tells two remarks apart.
TEST(LostBookingSearch, ARemarkIsComparedAsTheServerKeepsIt) {
    const std::vector<HistoryRow> history = Rows(
        R"({"records":2,"rows":[)"
        R"({"id":20,"tanggal":"20240131","pukul":"09:30","catatan":"paid\tcash","debet":100,"kredit":0,"saldo":100,"inputComputer":"PC1"},)"
        R"({"id":21,"tanggal":"20240131","pukul":"09:30","catatan":"paid\r\ncard","debet":200,"kredit":0,"saldo":300,"inputComputer":"PC1"}]})");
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
            FindLostBooking(history, Sent(SentKind::kTopUp, c.amount, {Read::kRead, 0, 0}, At(9, 30), c.remark), {});
        EXPECT_EQ(found.id, c.id) << ::testing::PrintToString(std::string(c.remark));
    }
}

TEST(LostBookingSearch, TheSameBookingIsTheSamePageMemberAmountRemarkAndComputer) {
    const SentRequest topUp = Sent(SentKind::kTopUp, 4000, {}, At(9, 30), "at counter");
    const SentBooking& booking = topUp.booking;
    EXPECT_TRUE(booking.SameAs({7, 4000.00001, "at counter", "PC1", 0, {}}));
    EXPECT_TRUE(booking.SameAs({7, 4000, "at counter\t", "PC1", 0, {}})) << "as the server keeps it";
    EXPECT_TRUE(booking.SameAs({7, 4000, "\r\nat counter \n", "PC1", 0, {}}));
    for (const SentBooking& other :
         {SentBooking{8, 4000, "at counter", "PC1", 0, {}}, SentBooking{7, 4000.5, "at counter", "PC1", 0, {}},
          SentBooking{7, 4000, "", "PC1", 0, {}}, SentBooking{7, 4000, "at counter", "PC2", 0, {}}})
        EXPECT_FALSE(booking.SameAs(other)) << other.memberId << " " << other.amount << " " << other.remark;
    EXPECT_TRUE(topUp.MayBe(Sent(SentKind::kTopUp, 4000, {}, At(9, 30), "at counter\t")));
    EXPECT_FALSE(topUp.MayBe(Sent(SentKind::kDeduct, 4000, {}, At(9, 30), "at counter"))) << "another page";
}

}  // namespace
}  // namespace brinsolate
