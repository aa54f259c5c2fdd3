// The requests sent once, natively over a store in memory: what a program
// that starts again finds of the requests its last run sent, how long a
// request is kept, and what a repeat does about a lost one that may be it.
#include "link/server/sent_requests.h"

#include "link/server/repeat_decision.h"
#include "link/server/sent_request_texts.h"

#include <map>

#include <gtest/gtest.h>

#include "link/server/server_clock.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

using State = SentRequest::State;
using Result = LookedUp::Result;
using Act = RepeatStep::Act;
using Then = RepeatStep::Then;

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

// The record a repeat of `request` is held back by: one alike not settled.
const SentRequest* OpenAlike(SentRequests& requests, const SentRequest& request) {
    for (const SentRequest* record : requests.Alike(request))
        if (record->state == State::kLost || record->state == State::kUnread || record->state == State::kNotWhole)
            return record;
    return nullptr;
}

// A request is stored before it goes: the program that starts again after a
// kill finds it lost, a booking and a new member's save alike, and the same
// request (its texts as the server keeps them) is the one looked for.
TEST(SentRequests, ARequestStoredBeforeItWentIsLostForTheNextRun) {
    std::map<std::string, SentRequest> registry;
    {
        SentRequests run(std::make_unique<MemoryStore>(registry));
        run.Sending(TopUp(4000, "cash"), {kNow});
        run.Sending(NewMember("Rina"), {kNow});
        ASSERT_EQ(registry.size(), 2u);
        for (const auto& [name, record] : registry) EXPECT_EQ(record.state, State::kSending) << "stored before it goes";
    }  // killed before the answers came
    SentRequests next(std::make_unique<MemoryStore>(registry));
    const SentRequest* lost = OpenAlike(next, TopUp(4000, "cash\t"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->state, State::kLost);
    EXPECT_EQ(lost->sentUtc, kNow);
    ASSERT_NE(OpenAlike(next, NewMember("Rina\t")), nullptr);
    EXPECT_EQ(OpenAlike(next, NewMember("Rini")), nullptr);
    for (const auto& [name, record] : registry) EXPECT_EQ(record.state, State::kLost);
    EXPECT_EQ(OpenAlike(next, TopUp(4000, "card")), nullptr);
    SentRequest deduct = TopUp(4000, "cash");
    deduct.kind = SentKind::kDeduct;
    EXPECT_EQ(OpenAlike(next, deduct), nullptr) << "a deduct of the top-up's amount";
    SentRequest elsewhere = TopUp(4000, "cash");
    elsewhere.server = "http://127.0.0.1:9090/x";
    EXPECT_NE(OpenAlike(next, elsewhere), nullptr) << "another address may be the same server";
}

// Answered requests are kept only as long as a look-up for one alike may
// meet their rows, ten minutes, where their age is sure (a week after a
// restart when the server gave no time of their sending: this computer's
// clock alone ages them then, and it may have been stepped); a request not
// made is not kept at all; lost, unread and damaged ones live a week.
TEST(SentRequests, SettledRequestsAreKeptAsLongAsALookUpMayMeetThemAndLostOnesAWeek) {
    std::map<std::string, SentRequest> registry;
    SentRequests requests(std::make_unique<MemoryStore>(registry));
    SentRequest& refused = requests.Sending(TopUp(50), {kNow});
    requests.Forget(refused);
    EXPECT_TRUE(registry.empty());

    // At `local` on this computer's clock, which the server's matches here.
    const auto at = [](std::int64_t local) { return ClockReadings{local, local / 60}; };
    constexpr std::int64_t kKeptOn = kNow + SentRequests::kKeptSeconds + 60;  // a minute after the ten
    requests.Settle(requests.Sending(TopUp(100), at(kNow)), State::kAnswered, 41);
    requests.Settle(requests.Sending(TopUp(200), at(kNow)), State::kUnknownId);
    requests.Settle(requests.Sending(TopUp(200, "untimed"), {kNow}), State::kUnknownId);
    EXPECT_EQ(requests.AnsweredIds(TopUp(1)).here, std::set<std::int32_t>{41});

    // A lost one alike the answered booking, sent just before it, keeps it,
    // and an unread new member the new member of an unknown id sent before it.
    requests.Settle(requests.Sending(TopUp(100), at(kNow)), State::kLost);
    requests.Settle(requests.Sending(NewMember("Rina"), at(kNow)), State::kUnknownId);
    requests.Settle(requests.Sending(NewMember("Rina"), at(kNow + 300)), State::kUnread);
    requests.DropOld(at(kKeptOn));
    requests.Sending(TopUp(300), {kKeptOn});
    EXPECT_EQ(requests.AnsweredIds(TopUp(1)).here, std::set<std::int32_t>{41});
    EXPECT_EQ(requests.Alike(NewMember("Rina")).size(), 2u);
    EXPECT_EQ(registry.size(), 6u) << "the unknown-id booking is gone, the answered and the untimed ones kept";
    requests.Forget(*const_cast<SentRequest*>(OpenAlike(requests, TopUp(100))));
    requests.Forget(*const_cast<SentRequest*>(OpenAlike(requests, NewMember("Rina"))));
    requests.DropOld(at(kKeptOn + 60));
    requests.Sending(TopUp(400), {kKeptOn + 60});
    EXPECT_TRUE(requests.AnsweredIds(TopUp(1)).here.empty());
    EXPECT_TRUE(requests.Alike(NewMember("Rina")).empty());

    // A week on, nothing lost is remembered, nor what did not read whole.
    SentRequest damaged = TopUp(500);
    damaged.name = "damaged";
    damaged.sentUtc = kNow;
    damaged.state = State::kNotWhole;
    registry["damaged"] = damaged;
    requests.Settle(requests.Sending(NewMember("Rina"), {kNow}), State::kUnread);
    SentRequests aDayOn(std::make_unique<MemoryStore>(registry));
    aDayOn.DropOld({kNow + 86400});
    EXPECT_NE(OpenAlike(aDayOn, NewMember("Rina")), nullptr);
    EXPECT_NE(OpenAlike(aDayOn, TopUp(9)), nullptr) << "a record that is not whole may be any booking of its member";
    SentRequests aWeekOn(std::make_unique<MemoryStore>(registry));
    aWeekOn.DropOld({kKeptOn + 60 + SentRequests::kLostKeptSeconds + 1});
    EXPECT_TRUE(registry.empty()) << registry.size() << " left";
}

// A record that does not read whole may be any request of what of it did
// not read: it is asked about before each booking of its member, before
// any booking when its member did not read, and before anything when its
// kind did not.
TEST(SentRequests, ARecordThatDoesNotReadWholeMayBeAnyRequestOfWhatDidNotRead) {
    SentRequest ofMember7 = TopUp(100, "cash");
    ofMember7.state = State::kNotWhole;
    SentRequest ofNoMember = ofMember7;
    ofNoMember.booking.memberId = 0;
    SentRequest ofNoKind = ofNoMember;
    ofNoKind.kind = SentKind::kUnknown;
    SentRequest ofMember8 = TopUp(9);
    ofMember8.booking.memberId = 8;
    SentRequest deduct = TopUp(5);
    deduct.kind = SentKind::kDeduct;
    const struct {
        const char* what;
        const SentRequest& record;
        SentRequest request;
        bool mayBe;
    } cases[] = {
        {"member 7's, another top-up of it", ofMember7, TopUp(9), true},
        {"member 7's, a deduct of it", ofMember7, deduct, true},
        {"member 7's, member 8's", ofMember7, ofMember8, false},
        {"member 7's, a new member", ofMember7, NewMember("Rina"), false},
        {"no member's, member 8's", ofNoMember, ofMember8, true},
        {"no member's, a new member", ofNoMember, NewMember("Rina"), false},
        {"no kind's, member 8's", ofNoKind, ofMember8, true},
        {"no kind's, a new member", ofNoKind, NewMember("Rina"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.record.MayBe(c.request), c.mayBe) << c.what;
}

// A record is as old as the youngest of the ages its clocks tell: a
// setting of this computer's clock or of the server's between a booking and
// the next (a time sync, a clock set at a restart, a server's clock
// corrected or restored) drops neither the answered booking whose row a
// look-up must not take, nor the lost one a repeat must find. Only a program
// that reads the server's clock drops those sent with its time: while it
// cannot be read, this computer's clock drops nothing of them. In the run
// that sent a record, its monotonic clock tells the age alone, with or
// without the server's time. After a restart, one sent without the server's
// time is aged on this computer's clock alone: only a step of it a week
// ahead drops that one, answered or not.
TEST(SentRequests, ASettingOfEitherClockDropsNothingEarly) {
    constexpr long long kServerMinutes = 28'000'000;
    constexpr std::int64_t kWeekOn = SentRequests::kLostKeptSeconds + 86400;
    constexpr long long kWeekOnMinutes = kWeekOn / 60;
    std::map<std::string, SentRequest> registry;
    {
        SentRequests run(std::make_unique<MemoryStore>(registry));
        run.Settle(run.Sending(TopUp(3100, "twin"), {kNow, kServerMinutes}), State::kAnswered, 26);
        run.Settle(run.Sending(TopUp(3000, "week"), {kNow, kServerMinutes}), State::kLost);
        run.Settle(run.Sending(TopUp(3100, "twin"), {kNow}), State::kAnswered, 27);
    }
    SentRequests next(std::make_unique<MemoryStore>(registry));
    EXPECT_NE(OpenAlike(next, TopUp(3000, "week")), nullptr) << "nothing dropped before the server's clock is known";
    const SentRequest repeat = TopUp(3100, "twin");
    next.DropOld({kNow + 86400, kServerMinutes + 1});
    EXPECT_EQ(next.AnsweredIds(repeat).here, (std::set<std::int32_t>{26, 27})) << "this computer's clock a day on";
    // A minute on, one clock or the other set a week back or on, or the server's unread.
    const struct {
        std::int64_t local;
        std::optional<long long> server;
    } settings[] = {
        {kNow + 60, kServerMinutes + kWeekOnMinutes},
        {kNow + 60, kServerMinutes - kWeekOnMinutes},
        {kNow + kWeekOn, kServerMinutes + 1},
        {kNow - kWeekOn, kServerMinutes + 1},
        {kNow + kWeekOn, std::nullopt},
        {kNow - kWeekOn, std::nullopt},
    };
    for (const auto& clocks : settings) {
        next.DropOld({clocks.local, clocks.server});
        const std::string what = "this computer's clock " + std::to_string(clocks.local - kNow) +
                                 " s on, the server's " +
                                 (clocks.server ? std::to_string(*clocks.server - kServerMinutes) + " min" : "unread");
        EXPECT_NE(OpenAlike(next, TopUp(3000, "week")), nullptr) << what;
        EXPECT_TRUE(next.AnsweredIds(repeat).here.contains(26)) << what;
    }
    EXPECT_FALSE(next.AnsweredIds(repeat).here.contains(27)) << "without the server's time, a week on this computer's";
    next.DropOld({kNow + SentRequests::kKeptSeconds + 60, kServerMinutes + SentRequests::kKeptSeconds / 60 + 1});
    EXPECT_TRUE(next.AnsweredIds(repeat).here.empty()) << "ten minutes on, on both clocks";
    EXPECT_NE(OpenAlike(next, TopUp(3000, "week")), nullptr);
    next.DropOld({kNow + kWeekOn, kServerMinutes + kWeekOnMinutes});
    EXPECT_EQ(OpenAlike(next, TopUp(3000, "week")), nullptr) << "a week on, on both clocks";

    SentRequests run(std::make_unique<MemoryStore>(registry));
    run.Settle(run.Sending(TopUp(3000, "week"), {kNow, kServerMinutes, 1000}), State::kLost);
    run.DropOld({kNow + kWeekOn, kServerMinutes + kWeekOnMinutes, 1060});
    EXPECT_NE(OpenAlike(run, TopUp(3000, "week")), nullptr) << "a minute on this run's clock, both others a week on";
    run.DropOld({kNow, kServerMinutes, 1000 + kWeekOn});
    EXPECT_EQ(OpenAlike(run, TopUp(3000, "week")), nullptr) << "a week on this run's clock";
    run.Settle(run.Sending(TopUp(3200, "untimed"), {kNow, std::nullopt, 2000}), State::kAnswered, 31);
    run.DropOld({kNow, std::nullopt, 2000 + SentRequests::kKeptSeconds});
    EXPECT_TRUE(run.AnsweredIds(TopUp(1)).here.contains(31)) << "ten minutes on this run's clock";
    run.DropOld({kNow, std::nullopt, 2000 + SentRequests::kKeptSeconds + 60});
    EXPECT_FALSE(run.AnsweredIds(TopUp(1)).here.contains(31)) << "eleven, without the server's time";
}

// A look-up cannot tell a request's own row or member from one that a
// request alike of an id never known (or whose record no longer reads whole)
// may have made after it went: one sent after it, or not surely six minutes
// or more before it, on every clock that tells.
TEST(SentRequests, AnIdlessRequestAlikeMayHaveMadeTheRowOfOneSentSoonAfterIt) {
    const struct {
        const char* what;
        State state;
        ClockReadings other;  // when the one alike went
        ClockReadings lost;   // when the lost one went
        bool mayFollow;
    } cases[] = {
        {"of an unknown id, six minutes before", State::kUnknownId, {kNow, 1000}, {kNow + 360, 1006}, false},
        {"of an unknown id, five minutes before", State::kUnknownId, {kNow, 1000}, {kNow + 300, 1005}, true},
        {"of an unknown id, after it", State::kUnknownId, {kNow + 60, 1001}, {kNow, 1000}, true},
        {"not whole, six minutes before", State::kNotWhole, {kNow, 1000}, {kNow + 360, 1006}, false},
        {"not whole, a minute before", State::kNotWhole, {kNow, 1000}, {kNow + 60, 1001}, true},
        {"answered, a minute before", State::kAnswered, {kNow, 1000}, {kNow + 60, 1001}, false},
        {"six minutes before on the server's clock, one on this computer's",
         State::kUnknownId,
         {kNow, 1000},
         {kNow + 60, 1006},
         true},
        {"six minutes before on this computer's clock, one on the server's",
         State::kUnknownId,
         {kNow, 1000},
         {kNow + 360, 1001},
         true},
        {"without the server's time", State::kUnknownId, {kNow}, {kNow + 3600, 1060}, true},
        {"six minutes before on this run's clock, an hour after on the others",
         State::kUnknownId,
         {kNow, 1000, 500},
         {kNow - 3600, 940, 860},
         false},
        {"a minute before on this run's clock, an hour before on the others",
         State::kUnknownId,
         {kNow, 1000, 500},
         {kNow + 3600, 1060, 560},
         true},
    };
    for (const auto& c : cases) {
        std::map<std::string, SentRequest> registry;
        SentRequests requests(std::make_unique<MemoryStore>(registry));
        requests.Settle(requests.Sending(TopUp(100), c.other), c.state);
        SentRequest& lost = requests.Sending(TopUp(100), c.lost);
        requests.Settle(lost, State::kLost);
        EXPECT_EQ(requests.IdlessAlikeMayFollow(lost), c.mayFollow) << c.what;
    }
}

long long At(int day, int hour, int minute) { return *ClockMinutes({Date::FromYMD(2024, 4, day), hour, minute, {}}); }

const RequestNames kNames{"The top-up of 1.000,00 for this member sent",
                          "A booking for this member sent",
                          "booked",
                          "is not in the member's history yet",
                          "the member's history does not show it",
                          "check the member's history",
                          "Book this top-up now ?",
                          "No keeps that booking"};

// The repeat's decision about a record that may be the same request, row by
// row as src/link/server/README.md gives it: the record's state and time of
// the sending on the server's clock, what its look-up found, the clocks now
// (this computer's moves as the server's unless a row sets it; this run's
// monotonic clock only where a row gives it), and the operator's answer once
// asked. A found request is the repeat's answer on its own only while the
// repeat follows it closely (ten minutes, on every clock): later the
// customer may pay again; while one not found may still reach the server
// (five minutes after it went, a minute for the clocks' minutes, on any
// clock), "not there" is no answer; whatever cannot be told is the
// operator's.
TEST(RepeatDecision, FollowsTheTableOfStatesLookUpsClocksAndAnswers) {
    const std::optional<bool> asked, yes = true, no = false;
    const struct {
        const char* what;
        State state;
        std::optional<long long> sent;  // on the server's clock
        Result found;
        std::optional<long long> now;
        std::optional<bool> answer;
        Act act;
        Then then;
        const char* says;                   // in the question
        const char* server = kServer;       // the record's; the repeat of 1.000,00 goes to kServer
        double amount = 1000;               // the record's
        long long localSet = 0;             // seconds this computer's clock was set on since the sending
        std::optional<std::int64_t> ran{};  // seconds since the sending on this run's monotonic clock
    } rows[] = {
        // answered and unknown-id records hold no repeat back: the look-ups pass their rows over
        {"answered", State::kAnswered, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked, Act::kSend,
         Then::kUnchanged, nullptr},
        {"unknown id", State::kUnknownId, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked, Act::kSend,
         Then::kUnchanged, nullptr},
        // lost, unread and sending ones are looked up first
        {"lost", State::kLost, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked, Act::kLookUp, Then::kUnchanged,
         nullptr},
        {"unread", State::kUnread, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked, Act::kLookUp,
         Then::kUnchanged, nullptr},
        {"sending, its program ended", State::kSending, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked,
         Act::kLookUp, Then::kUnchanged, nullptr},
        // found
        {"found, 10 minutes on", State::kLost, At(4, 9, 3), Result::kFound, At(4, 9, 13), asked, Act::kTakeFound,
         Then::kAnswered, nullptr},
        {"found unread, 2 minutes on", State::kUnread, At(4, 9, 3), Result::kFound, At(4, 9, 5), asked, Act::kTakeFound,
         Then::kAnswered, nullptr},
        {"found, 11 minutes on", State::kLost, At(4, 9, 3), Result::kFound, At(4, 9, 14), asked, Act::kAsk,
         Then::kUnchanged, "sent at 09:03 got no answer; found on 02/04: No keeps that booking"},
        {"found, the same day hours on", State::kLost, At(4, 9, 3), Result::kFound, At(4, 17, 0), asked, Act::kAsk,
         Then::kUnchanged, "found on 02/04"},
        {"found, before it went on the server's clock", State::kLost, At(4, 9, 3), Result::kFound, At(4, 9, 0), asked,
         Act::kAsk, Then::kUnchanged, "found on 02/04"},
        {"found, two days on", State::kLost, At(2, 9, 3), Result::kFound, At(4, 9, 3), asked, Act::kAsk,
         Then::kUnchanged, "sent on 02/04/2024 at 09:03 got no answer; found on 02/04: No keeps that booking"},
        {"found, two days on: Yes", State::kLost, At(2, 9, 3), Result::kFound, At(4, 9, 3), yes, Act::kSend,
         Then::kAnswered, nullptr},
        {"found, two days on: No", State::kLost, At(2, 9, 3), Result::kFound, At(4, 9, 3), no, Act::kTakeFound,
         Then::kAnswered, nullptr},
        {"found, past midnight", State::kLost, At(3, 23, 59), Result::kFound, At(4, 0, 1), asked, Act::kTakeFound,
         Then::kAnswered, nullptr},
        {"found, its time unknown", State::kLost, std::nullopt, Result::kFound, At(4, 9, 3), asked, Act::kAsk,
         Then::kUnchanged, "found on 02/04"},
        {"found, the clock unread", State::kLost, At(4, 9, 3), Result::kFound, std::nullopt, asked, Act::kAsk,
         Then::kUnchanged, "found on 02/04"},
        // cannot tell
        {"cannot tell, naming what may be it", State::kLost, At(4, 9, 3), Result::kCannotTell, At(4, 12, 0), asked,
         Act::kAsk, Then::kUnchanged,
         "got no answer and may have been booked; found on 02/04; check the member's history"},
        {"cannot tell: Yes", State::kLost, At(4, 9, 3), Result::kCannotTell, At(4, 12, 0), yes, Act::kSend,
         Then::kUnknownId, nullptr},
        {"cannot tell: No", State::kLost, At(4, 9, 3), Result::kCannotTell, At(4, 12, 0), no, Act::kKeep,
         Then::kUnchanged, nullptr},
        // not there
        {"not there at once", State::kLost, At(4, 9, 3), Result::kNotThere, At(4, 9, 3), asked, Act::kAsk,
         Then::kUnchanged, "is not in the member's history yet; it may still reach the server until 09:09"},
        {"not there, 5 minutes on", State::kLost, At(4, 9, 3), Result::kNotThere, At(4, 9, 8), asked, Act::kAsk,
         Then::kUnchanged, "until 09:09"},
        {"not there, 5 minutes on: Yes", State::kLost, At(4, 9, 3), Result::kNotThere, At(4, 9, 8), yes, Act::kSend,
         Then::kUnknownId, nullptr},
        {"not there, 5 minutes on: No", State::kLost, At(4, 9, 3), Result::kNotThere, At(4, 9, 8), no, Act::kKeep,
         Then::kUnchanged, nullptr},
        {"not there, 6 minutes on", State::kLost, At(4, 9, 3), Result::kNotThere, At(4, 9, 9), asked, Act::kSend,
         Then::kForget, nullptr},
        {"not there, its time unknown", State::kLost, std::nullopt, Result::kNotThere, At(4, 9, 30), asked, Act::kAsk,
         Then::kUnchanged, "until"},
        {"not there, the clock unread", State::kLost, At(4, 9, 3), Result::kNotThere, std::nullopt, asked, Act::kAsk,
         Then::kUnchanged, "until 09:09"},
        // every clock tells how long ago it went: one set meanwhile shows as their disagreement
        {"found 2 minutes on the server's clock, 11 on this computer's", State::kLost, At(4, 9, 3), Result::kFound,
         At(4, 9, 5), asked, Act::kAsk, Then::kUnchanged, "found on 02/04", kServer, 1000, 540},
        {"not there 6 minutes on the server's clock, 1 on this computer's", State::kLost, At(4, 9, 3),
         Result::kNotThere, At(4, 9, 9), asked, Act::kAsk, Then::kUnchanged, "until 09:09", kServer, 1000, -300},
        {"not there 2 minutes on the server's clock, 6 on this computer's", State::kLost, At(4, 9, 3),
         Result::kNotThere, At(4, 9, 5), asked, Act::kAsk, Then::kUnchanged, "until 09:09", kServer, 1000, 240},
        {"found 5 minutes on the server's clock, 65 on this computer's UTC clock: both local clocks an hour back",
         State::kLost, At(4, 9, 3), Result::kFound, At(4, 9, 8), asked, Act::kAsk, Then::kUnchanged, "found on 02/04",
         kServer, 1000, 3600},
        // in the run that sent it, this run's clock tells alone
        {"not there 6 minutes on this run's clock, an hour back on the others", State::kLost, At(4, 9, 3),
         Result::kNotThere, At(4, 8, 9), asked, Act::kSend, Then::kForget, nullptr, kServer, 1000, 0, 360},
        {"not there 5 minutes on this run's clock, a day on on the others", State::kLost, At(4, 9, 3),
         Result::kNotThere, At(5, 9, 8), asked, Act::kAsk, Then::kUnchanged, "until 09:09", kServer, 1000, 0, 300},
        {"found 5 minutes on this run's clock, a day on on the others", State::kLost, At(4, 9, 3), Result::kFound,
         At(5, 9, 8), asked, Act::kTakeFound, Then::kAnswered, nullptr, kServer, 1000, 0, 300},
        // unread: the server said it was done, so what the look-up does not show cannot be told
        {"unread, not there", State::kUnread, At(4, 9, 3), Result::kNotThere, At(4, 9, 20), asked, Act::kAsk,
         Then::kUnchanged,
         "sent at 09:03 was booked, but its answer did not read, and the member's history does not show it: check"},
        {"unread, not there: Yes", State::kUnread, At(4, 9, 3), Result::kNotThere, At(4, 9, 20), yes, Act::kSend,
         Then::kUnknownId, nullptr},
        {"unread, not there: No", State::kUnread, At(4, 9, 3), Result::kNotThere, At(4, 9, 20), no, Act::kKeep,
         Then::kUnchanged, nullptr},
        {"unread, cannot tell", State::kUnread, At(4, 9, 3), Result::kCannotTell, At(4, 9, 20), asked, Act::kAsk,
         Then::kUnchanged,
         "sent at 09:03 was booked, but its answer did not read; found on 02/04; check the member's history"},
        {"unread, found hours on", State::kUnread, At(4, 9, 3), Result::kFound, At(4, 12, 0), asked, Act::kAsk,
         Then::kUnchanged, "was booked, but its answer did not read; found on 02/04: No keeps that booking"},
        // unseen: done under a known id, its success never shown to the operator; looked up by its id
        {"unseen", State::kUnseen, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 4), asked, Act::kLookUp,
         Then::kUnchanged, nullptr},
        {"unseen, found 2 minutes on", State::kUnseen, At(4, 9, 3), Result::kFound, At(4, 9, 5), asked, Act::kTakeFound,
         Then::kAnswered, nullptr},
        {"unseen, found hours on", State::kUnseen, At(4, 9, 3), Result::kFound, At(4, 12, 0), asked, Act::kAsk,
         Then::kUnchanged, "sent at 09:03 was booked, but its answer was never shown; found on 02/04: No keeps"},
        {"unseen, found hours on: Yes", State::kUnseen, At(4, 9, 3), Result::kFound, At(4, 12, 0), yes, Act::kSend,
         Then::kAnswered, nullptr},
        {"unseen, not there", State::kUnseen, At(4, 9, 3), Result::kNotThere, At(4, 9, 5), asked, Act::kAsk,
         Then::kUnchanged, "was booked, but its answer was never shown, and the member's history does not show it"},
        {"unseen, not there: Yes", State::kUnseen, At(4, 9, 3), Result::kNotThere, At(4, 9, 5), yes, Act::kSend,
         Then::kAnswered, nullptr},
        {"unseen, cannot tell: Yes", State::kUnseen, At(4, 9, 3), Result::kCannotTell, At(4, 9, 5), yes, Act::kSend,
         Then::kAnswered, nullptr},
        {"unseen, cannot tell: No", State::kUnseen, At(4, 9, 3), Result::kCannotTell, At(4, 9, 5), no, Act::kKeep,
         Then::kUnchanged, nullptr},
        {"unseen elsewhere: Yes", State::kUnseen, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), yes, Act::kSend,
         Then::kAnswered, nullptr, "http://localhost:8080/x"},
        // a record that does not read whole is never looked up
        {"not whole", State::kNotWhole, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked, Act::kAsk,
         Then::kUnchanged,
         "A booking for this member sent at 09:03 got no answer and may have been booked; its "
         "record no longer reads whole: check the member's history"},
        {"not whole: Yes", State::kNotWhole, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), yes, Act::kSend,
         Then::kUnknownId, nullptr},
        {"not whole, another booking of its member: Yes", State::kNotWhole, At(4, 9, 3), Result::kNotLookedUp,
         At(4, 9, 5), yes, Act::kSend, Then::kUnchanged, nullptr, kServer, 2000},
        {"not whole: No", State::kNotWhole, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), no, Act::kKeep,
         Then::kUnchanged, nullptr},
        // kept for another address, which may name the same server: asked, never looked up there
        {"lost elsewhere", State::kLost, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked, Act::kAsk,
         Then::kUnchanged,
         "sent at 09:03 to http://localhost:8080/x got no answer and may have been booked there; check the "
         "member's history",
         "http://localhost:8080/x"},
        {"lost elsewhere: Yes", State::kLost, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), yes, Act::kSend,
         Then::kUnknownId, nullptr, "http://localhost:8080/x"},
        {"lost elsewhere: No", State::kLost, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), no, Act::kKeep,
         Then::kUnchanged, nullptr, "http://localhost:8080/x"},
        {"sending elsewhere, its program ended", State::kSending, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked,
         Act::kAsk, Then::kUnchanged, "to http://localhost:8080/x got no answer and may have been booked there",
         "http://localhost:8080/x"},
        {"sending elsewhere: Yes", State::kSending, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), yes, Act::kSend,
         Then::kUnknownId, nullptr, "http://localhost:8080/x"},
        {"sending elsewhere: No", State::kSending, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), no, Act::kKeep,
         Then::kUnchanged, nullptr, "http://localhost:8080/x"},
        {"unread elsewhere", State::kUnread, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked, Act::kAsk,
         Then::kUnchanged,
         "sent at 09:03 to http://localhost:8080/x was booked, but its answer did not read; check the member's "
         "history",
         "http://localhost:8080/x"},
        {"unread elsewhere: Yes", State::kUnread, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), yes, Act::kSend,
         Then::kUnknownId, nullptr, "http://localhost:8080/x"},
        {"unread elsewhere: No", State::kUnread, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), no, Act::kKeep,
         Then::kUnchanged, nullptr, "http://localhost:8080/x"},
        {"not whole elsewhere", State::kNotWhole, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked, Act::kAsk,
         Then::kUnchanged, "sent at 09:03 to http://localhost:8080/x got no answer", "http://localhost:8080/x"},
        {"answered elsewhere", State::kAnswered, At(4, 9, 3), Result::kNotLookedUp, At(4, 9, 5), asked, Act::kSend,
         Then::kUnchanged, nullptr, "http://localhost:8080/x"},
    };
    for (const auto& row : rows) {
        SentRequest record = TopUp(row.amount);
        record.state = row.state;
        record.serverMinutes = row.sent;
        // This computer's local clock read the server's when it went; its UTC clock some other time.
        record.sentAt = row.sent.value_or(At(4, 9, 3)) * 60;
        record.sentUtc = kNow;
        const std::int64_t serverOn = row.sent && row.now ? (*row.now - *row.sent) * 60 : 0;
        ClockReadings now{kNow + serverOn + row.localSet, row.now, std::nullopt, record.sentAt + serverOn};
        if (row.ran) {
            record.sentMonotonic = 5000;
            now.monotonic = 5000 + *row.ran;
        }
        LookedUp found;
        found.result = row.found;
        found.found = "found on 02/04";
        record.server = row.server;
        const RepeatStep step = DecideRepeat(record, TopUp(1000), found, now, kNames, row.answer);
        EXPECT_EQ(step.act, row.act) << row.what;
        EXPECT_EQ(step.then, row.then) << row.what;
        if (row.says) {
            EXPECT_NE(step.question.find(row.says), std::string::npos) << row.what << ": " << step.question;
            EXPECT_TRUE(step.question.ends_with("\r\n\r\nBook this top-up now ?")) << row.what;
        }
    }
}

// The operator is told when a request went on this computer's clock, the one
// he reads, with its date when that is not today.
TEST(SentRequests, WhenARequestWentNamesItsDateWhenThatIsNotToday) {
    SentRequest lost = TopUp(100000);
    lost.sentAt = LocalSeconds({Date::FromYMD(2024, 4, 4), 9, 3, 30});
    lost.serverMinutes = At(4, 9, 13);  // the server's clock, set on since it was read, is no matter
    EXPECT_EQ(SentWhen(lost, lost.sentAt + 3600), "at 09:03");
    EXPECT_EQ(SentWhen(lost, lost.sentAt + 2 * 86400), "on 04/04/2024 at 09:03");
    EXPECT_EQ(MayArriveUntil(lost), "09:09");
    lost.sentAt = LocalSeconds({Date::FromYMD(2024, 4, 2), 23, 58, 0});
    EXPECT_EQ(SentWhen(lost, lost.sentAt + 180), "on 02/04/2024 at 23:58") << "past midnight";
    EXPECT_EQ(MayArriveUntil(lost), "00:04");
}

}  // namespace
}  // namespace brinsolate
