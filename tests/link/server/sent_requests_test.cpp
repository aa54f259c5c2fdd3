// The requests sent once, natively over a store in memory: what a program
// that starts again finds of the requests its last run sent, how long a
// request is kept, and what a repeat does about a lost one that may be it.
#include "link/server/sent_requests.h"

#include <map>

#include <gtest/gtest.h>

#include "link/server/server_clock.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

using State = SentRequest::State;
using Result = LookedUp::Result;

// What the registry would keep: the records by name, each as last written.
struct MemoryStore : SentRequestStore {
    std::map<std::string, SentRequest>& kept;
    int named = 0;
    explicit MemoryStore(std::map<std::string, SentRequest>& records) : kept(records) {}
    std::vector<SentRequest> Load() override {
        std::vector<SentRequest> records;
        for (const auto& [name, record] : kept) records.push_back(record);
        return records;
    }
    void Write(SentRequest& record) override {
        if (record.name.empty()) record.name = "r" + std::to_string(++named);
        kept[record.name] = record;
    }
    void WriteState(const SentRequest& record) override {
        kept[record.name].state = record.state;
        kept[record.name].id = record.id;
    }
    void Remove(const SentRequest& record) override { kept.erase(record.name); }
};

constexpr const char* kServer = "http://127.0.0.1:8080/x";

SentRequest TopUp(double amount, const std::string& remark = "") {
    SentRequest request;
    request.server = kServer;
    request.booking = {7, amount, remark, "PC1", 0, {}};
    return request;
}

SentRequest NewMember(const std::string& name) {
    SentRequest request;
    request.kind = SentKind::kNewMember;
    request.server = kServer;
    request.member.CNAMA = name;
    request.member.CALAMAT = "Jl. Test";
    return request;
}

constexpr std::int64_t kNow = 1'800'000'000;

// A request is stored before it goes: the program that starts again after a
// kill finds it lost, a booking and a new member's save alike, and the same
// request (its texts as the server keeps them) is the one looked for.
TEST(SentRequests, ARequestStoredBeforeItWentIsLostForTheNextRun) {
    std::map<std::string, SentRequest> registry;
    {
        SentRequests run(std::make_unique<MemoryStore>(registry));
        run.Sending(TopUp(4000, "cash"), kNow);
        run.Sending(NewMember("Rina"), kNow);
        ASSERT_EQ(registry.size(), 2u);
        for (const auto& [name, record] : registry) EXPECT_EQ(record.state, State::kSending) << "stored before it goes";
    }  // killed before the answers came
    SentRequests next(std::make_unique<MemoryStore>(registry));
    const SentRequest* lost = next.LostAlike(TopUp(4000, "cash\t"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->state, State::kLost);
    EXPECT_EQ(lost->sentAt, kNow);
    ASSERT_NE(next.LostAlike(NewMember("Rina\t")), nullptr);
    EXPECT_EQ(next.LostAlike(NewMember("Rini")), nullptr);
    for (const auto& [name, record] : registry) EXPECT_EQ(record.state, State::kLost);
    EXPECT_EQ(next.LostAlike(TopUp(4000, "card")), nullptr);
    SentRequest deduct = TopUp(4000, "cash");
    deduct.kind = SentKind::kDeduct;
    EXPECT_EQ(next.LostAlike(deduct), nullptr) << "a deduct of the top-up's amount";
    SentRequest elsewhere = TopUp(4000, "cash");
    elsewhere.server = "http://127.0.0.1:9090/x";
    EXPECT_EQ(next.LostAlike(elsewhere), nullptr) << "another server";
}

// Answered requests are kept only as long as a look-up for one alike may
// meet their rows; a request not made is not kept at all; lost, unread and
// damaged ones live a week.
TEST(SentRequests, SettledRequestsAreKeptAsLongAsALookUpMayMeetThemAndLostOnesAWeek) {
    std::map<std::string, SentRequest> registry;
    SentRequests requests(std::make_unique<MemoryStore>(registry));
    SentRequest& refused = requests.Sending(TopUp(50), kNow);
    requests.Forget(refused);
    EXPECT_TRUE(registry.empty());

    requests.Settle(requests.Sending(TopUp(100), kNow), State::kAnswered, 41);
    requests.Settle(requests.Sending(TopUp(200), kNow), State::kUnknownId);
    EXPECT_EQ(requests.AnsweredIds(TopUp(1)), std::set<std::int32_t>{41});
    EXPECT_TRUE(requests.UnknownIdAlike(TopUp(200), kNow + 60));
    EXPECT_FALSE(requests.UnknownIdAlike(TopUp(200), kNow + SentRequests::kKeptSeconds + 1));

    // A lost one alike the answered booking, sent just before it, keeps it.
    requests.Settle(requests.Sending(TopUp(100), kNow), State::kLost);
    requests.DropOld(kNow + SentRequests::kKeptSeconds + 1, std::nullopt);
    requests.Sending(TopUp(300), kNow + SentRequests::kKeptSeconds + 1);
    EXPECT_EQ(requests.AnsweredIds(TopUp(1)), std::set<std::int32_t>{41});
    EXPECT_EQ(registry.size(), 3u) << "the unknown-id booking is gone, the answered one kept";
    requests.Forget(*requests.LostAlike(TopUp(100)));
    requests.DropOld(kNow + SentRequests::kKeptSeconds + 2, std::nullopt);
    requests.Sending(TopUp(400), kNow + SentRequests::kKeptSeconds + 2);
    EXPECT_TRUE(requests.AnsweredIds(TopUp(1)).empty());

    // A week on, nothing lost is remembered, nor what did not read whole.
    SentRequest damaged = TopUp(500);
    damaged.name = "damaged";
    damaged.sentAt = kNow;
    damaged.whole = false;
    registry["damaged"] = damaged;
    requests.Settle(requests.Sending(NewMember("Rina"), kNow), State::kUnread);
    SentRequests aDayOn(std::make_unique<MemoryStore>(registry));
    aDayOn.DropOld(kNow + 86400, std::nullopt);
    EXPECT_NE(aDayOn.LostAlike(NewMember("Rina")), nullptr);
    EXPECT_NE(aDayOn.LostAlike(TopUp(9)), nullptr) << "a record that is not whole may be any booking of its member";
    SentRequests aWeekOn(std::make_unique<MemoryStore>(registry));
    aWeekOn.DropOld(kNow + SentRequests::kKeptSeconds + SentRequests::kLostKeptSeconds + 3, std::nullopt);
    EXPECT_TRUE(registry.empty()) << registry.size() << " left";
}

// Records sent with the server's time are aged on the server's clock: a
// step of this computer's clock between a booking and the next (a time sync,
// a clock set at a restart) drops neither the answered booking whose row a
// look-up must not take, nor the lost one a repeat must find. Only a program
// that has read the server's clock drops them.
TEST(SentRequests, AStepOfThisComputersClockDropsNothingEarly) {
    constexpr long long kServerMinutes = 28'000'000;
    constexpr std::int64_t kWeekOn = SentRequests::kLostKeptSeconds + 86400;
    std::map<std::string, SentRequest> registry;
    {
        SentRequests run(std::make_unique<MemoryStore>(registry));
        SentRequest answered = TopUp(3100, "twin");
        answered.serverMinutes = kServerMinutes;
        run.Settle(run.Sending(answered, kNow), State::kAnswered, 26);
        SentRequest lost = TopUp(3000, "week");
        lost.serverMinutes = kServerMinutes;
        run.Settle(run.Sending(lost, kNow), State::kLost);
    }
    SentRequests next(std::make_unique<MemoryStore>(registry));
    EXPECT_NE(next.LostAlike(TopUp(3000, "week")), nullptr) << "nothing dropped before the server's clock is known";
    SentRequest repeat = TopUp(3100, "twin");
    repeat.serverMinutes = kServerMinutes + 1;
    for (const std::int64_t step : {kWeekOn, -kWeekOn}) {
        next.DropOld(kNow + step, kServerMinutes + 1);
        EXPECT_NE(next.LostAlike(TopUp(3000, "week")), nullptr) << "clock stepped " << step << " s";
        EXPECT_EQ(next.AnsweredIds(repeat), std::set<std::int32_t>{26}) << "clock stepped " << step << " s";
    }
    next.DropOld(kNow - kWeekOn, kServerMinutes + SentRequests::kKeptSeconds / 60 + 1);
    EXPECT_TRUE(next.AnsweredIds(repeat).empty()) << "ten minutes on, on the server's clock";
    EXPECT_NE(next.LostAlike(TopUp(3000, "week")), nullptr);
    next.DropOld(kNow - kWeekOn, kServerMinutes + SentRequests::kLostKeptSeconds / 60 + 1);
    EXPECT_EQ(next.LostAlike(TopUp(3000, "week")), nullptr) << "a week on, on the server's clock";
}

long long At(int day, int hour, int minute) { return *ClockMinutes({Date::FromYMD(2024, 4, day), hour, minute, {}}); }

// A repeat takes a lost request found on the server as its answer only the
// same day on the server's clock; while one not found may still reach the
// server (five minutes after it went, a minute for the clocks' minutes),
// "not there" is no answer; whatever cannot be told is the operator's.
TEST(SentRequests, ARepeatTakesALostRequestOnlyTheSameDayAndNeverWhileItMayStillArrive) {
    const struct {
        const char* what;
        std::optional<long long> sent;  // on the server's clock
        State state;
        bool whole;
        Result lookedUp;
        std::optional<long long> now;
        Repeat repeat;
    } cases[] = {
        {"found, the same day", At(4, 9, 3), State::kLost, true, Result::kFound, At(4, 17, 0), Repeat::kTakeFound},
        {"found, two days on", At(2, 9, 3), State::kLost, true, Result::kFound, At(4, 9, 3), Repeat::kAskFoundBefore},
        {"found, past midnight", At(3, 23, 59), State::kLost, true, Result::kFound, At(4, 0, 1),
         Repeat::kAskFoundBefore},
        {"found, its time unknown", std::nullopt, State::kLost, true, Result::kFound, At(4, 9, 3),
         Repeat::kAskFoundBefore},
        {"found, the clock unread", At(4, 9, 3), State::kLost, true, Result::kFound, std::nullopt,
         Repeat::kAskFoundBefore},
        {"not there at once", At(4, 9, 3), State::kLost, true, Result::kNotThere, At(4, 9, 3),
         Repeat::kAskMayStillArrive},
        {"not there, 5 minutes on", At(4, 9, 3), State::kLost, true, Result::kNotThere, At(4, 9, 8),
         Repeat::kAskMayStillArrive},
        {"not there, 6 minutes on", At(4, 9, 3), State::kLost, true, Result::kNotThere, At(4, 9, 9), Repeat::kSend},
        {"not there, its time unknown", std::nullopt, State::kLost, true, Result::kNotThere, At(4, 9, 30),
         Repeat::kAskMayStillArrive},
        {"not there, the clock unread", At(4, 9, 3), State::kLost, true, Result::kNotThere, std::nullopt,
         Repeat::kAskMayStillArrive},
        {"answered unread, not there", At(4, 9, 3), State::kUnread, true, Result::kNotThere, At(4, 9, 3),
         Repeat::kSend},
        {"cannot tell", At(4, 9, 3), State::kLost, true, Result::kCannotTell, At(4, 12, 0), Repeat::kAskCannotTell},
        {"not whole", At(4, 9, 3), State::kLost, false, Result::kFound, At(4, 9, 5), Repeat::kAskNotWhole},
    };
    for (const auto& c : cases) {
        SentRequest lost = TopUp(100000);
        lost.serverMinutes = c.sent;
        lost.state = c.state;
        lost.whole = c.whole;
        EXPECT_EQ(DecideRepeat(lost, c.lookedUp, c.now), c.repeat) << c.what;
    }
}

// The operator is told when a request went, with its date when that is not
// today, on the server's clock when the sending's time on it is known.
TEST(SentRequests, WhenARequestWentNamesItsDateWhenThatIsNotToday) {
    SentRequest lost = TopUp(100000);
    lost.sentAt = LocalSeconds({Date::FromYMD(2024, 4, 4), 10, 20, 30});
    lost.serverMinutes = At(4, 9, 3);
    EXPECT_EQ(SentWhen(lost, At(4, 17, 0), lost.sentAt), "at 09:03");
    EXPECT_EQ(SentWhen(lost, At(6, 8, 0), lost.sentAt), "on 04/04/2024 at 09:03");
    EXPECT_EQ(MayArriveUntil(lost), "09:09");
    lost.serverMinutes = At(2, 23, 58);
    EXPECT_EQ(SentWhen(lost, std::nullopt, lost.sentAt), "on 02/04/2024 at 23:58") << "today on this computer";
    EXPECT_EQ(MayArriveUntil(lost), "00:04");
    lost.serverMinutes.reset();  // the server gave no time: this computer's
    EXPECT_EQ(SentWhen(lost, At(4, 9, 0), lost.sentAt + 3600), "at 10:20");
    EXPECT_EQ(SentWhen(lost, At(4, 9, 0), lost.sentAt + 86400), "on 04/04/2024 at 10:20");
}

}  // namespace
}  // namespace brinsolate
