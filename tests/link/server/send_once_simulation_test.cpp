// The road of the requests sent once, played at random: an operator books
// top-ups and deducts and registers members against a server in memory
// whose answers meet every fate (answered, refused, lost before the server
// or after it, replaced by a gateway's page, garbled after "Ok:", held on the
// way and arriving at any time within the five minutes a lost request may
// still arrive in), while the operator's next move comes at random or at
// the edges of the minutes the road counts by, the program is restarted
// (under another name of the same server too), killed between any two of its
// posts or registry writes, its records damaged, this computer's clock and
// the server's set back or on (each on its own, at any moment) and the
// server's clock read with or without minutes, or not at all. The operator answers the program's questions as one who
// checks the server would, and now and then the other way.
//
// Customers pay the same again at any moment: at once, within the ten
// minutes in which a found booking answers a repeat on its own, and while
// one alike is still open. The operator knows his sendings by their times:
// an answer taken from another one's sending leaves his payment to be done,
// and a sending his Yes settled while it may have been done (asked about as
// another alike was saved) he looks for on the server before saving its
// payment again, as the question told him.
//
// After every step and at the end: no intent is on the server more often
// than once and once more for each Yes given against the facts; a request
// went past a lost or unread one alike only on a Yes, or once the road
// forgot that one when it could no longer reach the server (five minutes
// after it went; or, as the README says, when both clocks that age it were
// set on since, in a run that did not see it go); what a look-up found for a sending is that sending's own
// booking or member, and an answer taken from an earlier sending ("Booked
// before") made nothing now; a new member found says its PIN unseen with
// the answer that carried it, lost or unread; at the end each intent the
// operator saw done is there (unless a No against the facts took another
// booking for it), and each refused one is not; every box said what
// happened.
//
// Each seed is one sequence; a failure names its seed and steps, and
//   BRI_SIMULATION_SEEDS=N BRI_SIMULATION_FIRST=S
// runs N seeds from S (by default 300 from 1).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/book_once.h"
#include "link/server/member_save_once.h"
#include "link/server/repeat_decision.h"
#include "link/server/sent_requests.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/testing/recording_services.h"
#include "simulated_program.h"
#include "simulated_server.h"

namespace brinsolate::test {
namespace {

constexpr long long kStart = 1'718'000'000;  // 10 June 2024, on the server's clock
constexpr std::int64_t kUnit = SimulatedServer::kUnit;
constexpr long long kHeldAtMost = 300;  // a request held on the way reaches the server within five minutes

struct Intent {
    int tag = 0;
    SentKind kind = SentKind::kTopUp;
    std::int32_t member = 0;
    std::int64_t amount = 0;  // ten-thousandths
    std::string remark;
    DBMEMBER entries;
    bool open = true;
    bool refused = false;
    // A question settled one of its sendings, which may have been done, while
    // another intent alike was saved: the operator looks on the server before
    // saving it again, as the question told him.
    bool checkFirst = false;
    int yesAgainstFacts = 0;  // each may book it once more
    // Another's booking or member may have been taken for it: a No against
    // the facts, or a look-up that could no longer pass over the row of a
    // record a week's step of this computer's clock dropped.
    bool mayLackOwn = false;
    long long firstSent = 0;
    int saves = 0;
    // This computer's clock at each Save that went without the server's time
    // (its clock page failing or without minutes): aged on this computer's
    // clock, such a record is dropped when that clock steps a week ahead,
    // and the README says the repeat is then not told apart.
    std::vector<long long> untimedAt;
    int untimedDropped = 0;  // of those, how many a Save saw a week old on this computer's clock
    // Sendings of it, lost or unread, that the road forgot once both clocks
    // that aged them were set on since they went (the README says the repeat
    // is then not told apart).
    int clocksSetOnPast = 0;

    bool IsBooking() const { return kind != SentKind::kNewMember; }
};

// A value of a record kept in the registry; "" when it has none.
std::string ValueIn(const std::map<std::string, std::string>& values, const char* value) {
    const auto text = values.find(value);
    return text == values.end() ? std::string() : text->second;
}

// What the checks read of a record kept before a Save: its state, and its
// check, which every write of it renews.
struct RecordBefore {
    std::string state, check;

    // Lost, unread or unseen: not known done, or not known to the operator.
    bool Unsettled() const { return state == "lost" || state == "unread" || state == "unseen"; }
};

// A Save that left a record, as the clocks saw it go: its intent, the time,
// this computer's clock, how often each clock had been set on by then (the
// server's counted up to the start of the program's run: it read that clock
// then or later), the run, and whether it went with the server's time.
struct Sending {
    int intent = 0;
    long long seconds = 0;
    long long local = 0;
    int localSetsOn = 0;
    int serverSetsOn = 0;
    int run = 0;
    bool timed = true;
};

class Simulation {
public:
    explicit Simulation(unsigned seed) : rng_(seed) {
        faultRate_ = Chance(0.1, 0.35);
        for (int i = 0; i < 3; ++i)
            members_.push_back(server_.AddMember("Member " + std::to_string(i), 200'000 * kUnit));
        server_.seconds = kStart + Below(86400);
        Start();
    }

    // The sequence, then its end with the network whole: every promise kept, or the first one broken.
    std::string Run(int steps) {
        for (int step = 0; step < steps && failure_.empty(); ++step) Step();
        if (failure_.empty()) Finish();
        return failure_.empty() ? std::string() : failure_ + "\nsteps:\n" + log_.str();
    }

private:
    double Chance(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool OneIn(int n) { return Below(n) == 0; }

    void Log(const std::string& line) {
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02lld:%02lld", server_.seconds % 86400 / 3600,
                      server_.seconds % 3600 / 60);
        log_ << "  [" << DateToDigits(Date::FromYMD(1970, 1, 1).AddDays(int(server_.seconds / 86400))) << " " << clock
             << "] " << line << "\n";
    }
    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }

    PostFate FateOf(std::string_view path) {
        if (!faulty_ || std::uniform_real_distribution<double>(0, 1)(rng_) >= faultRate_) return {};
        static constexpr Fate kFates[] = {Fate::kRefused,  Fate::kNotSent,    Fate::kLostBefore, Fate::kLostAfter,
                                          Fate::kReplaced, Fate::kGarbled,    Fate::kHeld,       Fate::kLostAfter,
                                          Fate::kHeld,     Fate::kKillBefore, Fate::kKillAfter,  Fate::kGarbled,
                                          Fate::kShort};
        Fate fate = kFates[Below(std::size(kFates))];
        if (!Makes(path) && fate == Fate::kGarbled) fate = Fate::kShort;
        if (!Makes(path) && fate == Fate::kHeld) fate = Fate::kLostBefore;
        // A look-up's read that lacks just the rows made since the read before is not told from a whole one
        // (the README says so): histories and searches come short only where none is looked up.
        if (fate == Fate::kShort && (Makes(path) || lookingUp_)) fate = Fate::kLostAfter;
        const long long heldFor = fate == Fate::kHeld ? HeldFor() : fate == Fate::kShort ? Below(3) : 0;
        Log("  " + std::string(path) + ": " + FateName(fate) +
            (heldFor ? " for " + std::to_string(heldFor) + " s" : std::string()));
        return {fate, heldFor};
    }

    // How long a held request takes to reach the server: any time within the
    // five minutes a lost one may still arrive in, often at their very edges.
    long long HeldFor() {
        static constexpr long long kEdges[] = {1, 2, kHeldAtMost - 2, kHeldAtMost - 1, kHeldAtMost};
        return OneIn(3) ? kEdges[Below(std::size(kEdges))] : 1 + Below(kHeldAtMost);
    }

    // Time passes: at random, or up to just before, at, or just after a
    // moment the road counts by: the next held request reaching the server,
    // the end of the minutes a request lost at the last Save may still
    // arrive in, and of the ten in which a found one answers a repeat on its
    // own (and an answered one is kept), on the server's clock.
    void Wait() {
        const long long sentMinute = lastSaved_ / 60;
        std::vector<long long> moments{(sentMinute + kMayStillArriveMinutes) * 60,
                                       (sentMinute + kRepeatFollowsMinutes + 1) * 60};
        if (const std::optional<long long> arrival = server_.NextArrival()) moments.push_back(*arrival);
        const long long moment = moments[Below(static_cast<int>(moments.size()))] + Below(3) - 1;
        if (OneIn(2) && moment > server_.seconds) return server_.Pass(moment - server_.seconds);
        server_.Pass(OneIn(6) ? 3600 * (1 + Below(30)) : 5 + Below(900));
    }

    void Start() {
        static const char* const kAddresses[] = {"http://127.0.0.1:8080", "http://localhost:8080",
                                                 "HTTP://127.0.0.1:8080/"};
        const std::string address = kAddresses[Below(3)];
        run_ = std::make_unique<ProgramRun>(
            server_, registry_,
            [this] {
                if (faulty_ && saving_ && OneIn(120)) throw Killed{};
            },
            address, [this](std::string_view p) { return FateOf(p); }, current_, madeNow_);
        ++runs_;
        serverSetsOnAtStart_ = serverSetsOn_;
        Log("the program starts at " + address);
    }

    void Restart() {
        run_.reset();
        if (OneIn(4)) Damage();
        Start();
    }

    // A record damaged while the program was away: a value cut or changed,
    // or the check of one whose state went past "sending" lost.
    void Damage() {
        if (registry_.sections.empty()) return;
        auto section = registry_.sections.begin();
        std::advance(section, Below(static_cast<int>(registry_.sections.size())));
        auto& values = section->second;
        static const char* const kValues[] = {"Member", "Kind", "Server", "Remark", "Name", "State", "Check"};
        const std::string value = kValues[Below(std::size(kValues))];
        if (!values.contains(value)) return;
        if (value == "Check") {
            if (values["State"] == "sending") return;  // it never went: nothing tells otherwise
            values.erase(value);
        } else {
            values[value] += "?";
        }
        Log("record " + section->first + " damaged: " + value);
    }

    void Step() {
        // A customer who was just served now and then pays the same again at once.
        if (const int done = std::exchange(justDone_, 0); done && OneIn(4)) return Begin(&intents_[done - 1]);
        const int roll = Below(100);
        std::vector<Intent*> open;
        for (Intent& intent : intents_)
            if (intent.open) open.push_back(&intent);
        // An intent is not left open for days: the operator looks on the server (a repeat a week on is none).
        for (Intent* intent : open)
            if (server_.seconds - intent->firstSent > 2 * 86400) return Continue(*intent, true);
        if (roll < 40 && !open.empty()) return Continue(*open[Below(static_cast<int>(open.size()))], OneIn(3));
        if (roll < 62) return Begin();
        if (roll < 80) return Wait();
        if (roll < 88) {
            Log("the program ends");
            return Restart();
        }
        if (roll < 94) return SetClock();
        if (roll < 96) {
            server_.historyByTime = !server_.historyByTime;
            return Log(server_.historyByTime ? "the server lists histories by date and time"
                                             : "the server lists histories in booking order");
        }
        static constexpr SimulatedServer::ClockPage kPages[] = {SimulatedServer::ClockPage::kFull,
                                                                SimulatedServer::ClockPage::kHourOnly,
                                                                SimulatedServer::ClockPage::kFailing};
        server_.clockPage = kPages[Below(3)];
        Log("the server's clock page gives " +
            std::string(server_.clockPage == SimulatedServer::ClockPage::kFull       ? "minutes"
                        : server_.clockPage == SimulatedServer::ClockPage::kHourOnly ? "the hour only"
                                                                                     : "nothing"));
    }

    // A clock set back or on: this computer's or the server's.
    void SetClock() {
        static constexpr long long kSteps[] = {-8 * 86400, -3600, -900, -180, 180, 600, 1800, 86400, 8 * 86400};
        const bool server = OneIn(2);
        long long& offset = server ? server_.clockStep : localOffset_;
        const long long step = kSteps[Below(std::size(kSteps))];
        offset += step;
        if (step > 0) ++(server ? serverSetsOn_ : localSetsOn_);
        Log(std::string(server ? "the server's" : "this computer's") + " clock is set to " +
            std::to_string(offset / 60) + " minutes off");
    }

    // A new customer: a booking or a member, now and then alike one before
    // (a customer who pays the same again), often the last one: at any
    // moment, while that one is still open too.
    void Begin(const Intent* twin = nullptr) {
        Intent intent;
        intent.tag = static_cast<int>(intents_.size()) + 1;
        const int kind = Below(3);
        const int begun = static_cast<int>(intents_.size());
        if (!twin && begun > 0 && OneIn(2)) twin = &intents_[OneIn(3) ? Below(begun) : begun - 1];
        if (twin) {
            intent.kind = twin->kind;
            intent.member = twin->member;
            intent.amount = twin->amount;
            intent.remark = twin->remark;
            intent.entries = twin->entries;
            if (!intent.entries.CKODE.empty()) intent.entries.CKODE = "C-" + std::to_string(intent.tag);
        } else if (kind < 2) {
            intent.kind = kind == 0 ? SentKind::kTopUp : SentKind::kDeduct;
            intent.member = members_[Below(static_cast<int>(members_.size()))];
            intent.amount = (1 + Below(50)) * 1000 * kUnit + (OneIn(4) ? 5000 : 0);
            intent.remark = OneIn(2) ? std::string() : "paid " + std::to_string(Below(5)) + (OneIn(4) ? "\t" : "");
        } else {
            intent.kind = SentKind::kNewMember;
            intent.entries.CKODE = OneIn(2) ? "C-" + std::to_string(intent.tag) : std::string();
            intent.entries.CNAMA = "Rina " + std::to_string(Below(4));
            intent.entries.CALAMAT = "Jl. Test " + std::to_string(Below(3));
            intent.entries.DTGLLAHIR = Date::FromYMD(1990, 1 + Below(12), 1 + Below(28));
            intent.entries.WJENISKEL = Below(2);
        }
        intents_.push_back(intent);
        Log("intent " + std::to_string(intent.tag) + ": " + Describe(intent));
        Save(intents_.back());
    }

    std::string Describe(const Intent& intent) const {
        if (!intent.IsBooking())
            return "new member \"" + intent.entries.CNAMA + "\" code \"" + intent.entries.CKODE + "\"";
        char amount[32];
        std::snprintf(amount, sizeof amount, "%lld.%04lld", static_cast<long long>(intent.amount / kUnit),
                      static_cast<long long>(intent.amount % kUnit));
        return std::string(intent.kind == SentKind::kDeduct ? "deduct " : "top-up ") + amount + " of member " +
               std::to_string(intent.member) + " remark \"" + intent.remark + "\"";
    }

    // The operator goes on with an open intent: saves it again, or looks
    // on the server first and leaves it there when it is there.
    void Continue(Intent& intent, bool look) {
        if (look || intent.checkFirst) {
            if (server_.CountOf(intent.tag) > 0) {
                intent.open = false;
                return Log("intent " + std::to_string(intent.tag) + " is on the server: left as done");
            }
            if (server_.Holds(intent.tag)) return server_.Pass(60);
            intent.checkFirst = false;
        }
        Save(intent);
    }

    // The operator's answer: Yes when it is not on the server and nothing of
    // it is on the way, as one who checks would answer; now and then the other.
    bool Reply(Intent& intent, const std::string& question) {
        if (question.find(" at ") == std::string::npos || !question.ends_with(" now ?"))
            Fail("a question that does not say what it asks about: " + question);
        const bool facts = server_.CountOf(intent.tag) == 0 && !server_.Holds(intent.tag);
        const bool against = faulty_ && OneIn(10);
        const bool yes = against ? !facts : facts;
        if (against && yes) ++intent.yesAgainstFacts;
        if (against && !yes) intent.mayLackOwn = true;
        (yes ? saidYes_ : saidNo_) = true;
        Log(std::string("asked, answers ") + (yes ? "Yes" : "No") + (against ? " against the facts" : "") + ": " +
            question.substr(0, question.find("\r\n")));
        return yes;
    }

    // Each Save may drop the records a week old on this computer's clock.
    void AgeUntimed() {
        const long long localNow = server_.seconds + localOffset_;
        for (Intent& other : intents_)
            for (auto at = other.untimedAt.begin(); at != other.untimedAt.end();) {
                if (localNow - *at > SentRequests::kLostKeptSeconds) {
                    ++other.untimedDropped;
                    at = other.untimedAt.erase(at);
                } else {
                    ++at;
                }
            }
    }

    void Save(Intent& intent) {
        AgeUntimed();
        if (intent.saves++ == 0) intent.firstSent = server_.seconds;
        lastSaved_ = server_.seconds;
        recordsBefore_.clear();
        for (const auto& [name, values] : registry_.sections)
            recordsBefore_[name] = {ValueIn(values, "State"), ValueIn(values, "Check")};
        saidYes_ = saidNo_ = false;
        lookingUp_ = std::any_of(recordsBefore_.begin(), recordsBefore_.end(), [&](const auto& record) {
            return record.second.state != "answered" && record.second.state != "unknown id" &&
                   SameRequest(intents_[sendings_.at(record.first).intent - 1], intent);
        });
        services_.now = LocalTimeAt(server_.seconds + localOffset_);
        current_ = intent.tag;
        madeNow_.clear();
        const AskOperator ask = [&](const std::string& question) { return Reply(intent, question); };
        const Sending sending{intent.tag,   server_.seconds,      server_.seconds + localOffset_,
                              localSetsOn_, serverSetsOnAtStart_, runs_};
        bool killed = false;
        try {
            saving_ = true;
            if (intent.IsBooking()) SaveBooking(intent, ask);
            else SaveMember(intent, ask);
        } catch (const Killed&) {
            killed = true;
            Log("intent " + std::to_string(intent.tag) + ": the program was killed");
        }
        saving_ = false;
        Learn(intent);
        CheckSentPast(intent);
        if (killed) Restart();
        if (!intent.open) justDone_ = intent.tag;
        for (const auto& [name, values] : registry_.sections) {
            if (recordsBefore_.contains(name)) continue;
            Sending& sent = sendings_[name] = sending;
            sent.timed = values.contains("ServerTime") && !values.at("ServerTime").empty();
            if (!sent.timed) intent.untimedAt.push_back(server_.seconds + localOffset_);
        }
        Check();
    }

    // A value of a record as it is kept now; "" when the record or the value is gone.
    std::string KeptValue(const std::string& record, const char* value) const {
        const auto section = registry_.sections.find(record);
        return section == registry_.sections.end() ? std::string() : ValueIn(section->second, value);
    }

    // TRUE for a record kept before this Save whose request was not known
    // done then, and a look-up found done now: its id is `id`.
    bool FoundNow(const std::string& record, const RecordBefore& was, std::int32_t& id) const {
        if (!was.Unsettled()) return false;
        id = std::atoi(KeptValue(record, "Id").c_str());
        return KeptValue(record, "State") == "answered" && id > 0;
    }

    // What this Save told the operator of the sendings of other intents, as
    // their records show it: one a look-up found is done (he saw its question
    // or its box), and the row found must be that sending's own; one his Yes
    // to a question settled while it may have been done (its state now
    // "unknown id") he looks for on the server before saving its intent
    // again, as the question said.
    void Learn(const Intent& saved) {
        for (const auto& [record, was] : recordsBefore_) {
            Intent& sender = intents_[sendings_.at(record).intent - 1];
            const std::string tag = "intent " + std::to_string(sender.tag) + ": ";
            std::int32_t id = 0;
            if (FoundNow(record, was, id)) {
                if (!MayTake(sender, TagOf(sender, id)))
                    Fail(tag + "its sending was found as " + std::to_string(id) + ", which is intent " +
                         std::to_string(TagOf(sender, id)) + "'s");
                if (&sender != &saved && sender.open) {
                    sender.open = false;
                    Log(tag + "its sending found as " + std::to_string(id) + ": left as done");
                }
            } else if (&sender != &saved && sender.open && KeptValue(record, "State") == "unknown id" &&
                       KeptValue(record, "Check") != was.check) {
                sender.checkFirst = true;
            }
        }
    }

    // TRUE when what intent `owner` made may be taken for a sending of
    // `taker`: it is its own, or a record of `owner` sent without the
    // server's time was dropped by a week's step of this computer's clock
    // (the README says its repeat is then not told apart), and then `taker`
    // may end without its own.
    bool MayTake(Intent& taker, int owner) {
        if (owner == taker.tag) return true;
        if (owner == 0 || intents_[owner - 1].untimedDropped == 0) return false;
        taker.mayLackOwn = true;
        return true;
    }

    // A request goes past a lost or unread one alike only on the operator's
    // Yes, or once the road forgot that one when it could no longer reach the
    // server (five minutes after it went). What no clock tells (the README
    // says so): one the road forgot while both clocks that age it were set on
    // since it went, in a run that did not see it go, and one sent without
    // the server's time a week old on this computer's clock, may have been
    // forgotten early, and may be made once more.
    void CheckSentPast(const Intent& intent) {
        const bool madeWithoutYes = !madeNow_.empty() && !saidYes_;
        for (const auto& [record, was] : recordsBefore_) {
            if (!was.Unsettled()) continue;
            const Sending& sent = sendings_.at(record);
            const bool kept = registry_.sections.contains(record);
            const bool setOn = !kept && ClocksSetOnSince(sent);
            if (setOn) ++intents_[sent.intent - 1].clocksSetOnPast;
            const bool untimedAWeekOld =
                !sent.timed && server_.seconds + localOffset_ - sent.local > SentRequests::kLostKeptSeconds;
            if (!madeWithoutYes || !SameRequest(intents_[sent.intent - 1], intent)) continue;
            const std::string passed = "intent " + std::to_string(intent.tag) + ": made without a Yes past the " +
                                       was.state + " record " + record + " alike";
            if (kept) Fail(passed);
            else if (!setOn && !untimedAWeekOld && server_.seconds - sent.seconds < kHeldAtMost)
                Fail(passed + ", which may still reach the server");
        }
    }

    // TRUE when both clocks that age `sending` were set on since it went
    // with the server's time, in a run of the program that did not see it go.
    bool ClocksSetOnSince(const Sending& sending) const {
        return sending.timed && runs_ != sending.run && localSetsOn_ > sending.localSetsOn &&
               serverSetsOn_ > sending.serverSetsOn;
    }

    // The same request for the program: the same kind and entries as the server keeps them.
    static bool SameRequest(const Intent& one, const Intent& other) {
        if (one.kind != other.kind) return false;
        if (!one.IsBooking()) return SameMemberEntries(one.entries, other.entries);
        return one.member == other.member && one.amount == other.amount &&
               ServerTrimmed(one.remark) == ServerTrimmed(other.remark);
    }

    // The intent that made the booking or member `id` of `sender`'s kind; 0 when there is none.
    int TagOf(const Intent& sender, std::int32_t id) const {
        if (sender.IsBooking()) {
            const SimulatedServer::Booking* row = server_.BookingById(id);
            return row ? row->intent : 0;
        }
        const SimulatedServer::Member* member = server_.MemberById(id);
        return member ? member->intent : 0;
    }

    // The earlier sending a look-up found now as `id`, of a booking or a new
    // member: an answer taken from it.
    struct Taken {
        int sender = 0;
        std::string was;  // its state before: "lost" or "unread"
    };
    std::optional<Taken> TakenAs(std::int32_t id, bool booking) const {
        for (const auto& [record, was] : recordsBefore_) {
            std::int32_t found = 0;
            const int sender = sendings_.at(record).intent;
            if (FoundNow(record, was, found) && found == id && intents_[sender - 1].IsBooking() == booking)
                return Taken{sender, was.state};
        }
        return std::nullopt;
    }

    // An answer taken from an earlier sending alike, found now: nothing is
    // made now. The operator knows his sendings by their times: it answers
    // this intent when that sending was its own, or when his No took it for
    // this one; else this one is still to be done.
    void TakeEarlier(Intent& intent, const Taken& taken, const std::string& tag, const std::string& shown) {
        if (!madeNow_.empty()) Fail(tag + shown + ", and made now");
        if (taken.sender == intent.tag || saidNo_) {
            intent.open = false;
            return Log(tag + shown);
        }
        Log(tag + shown + ", intent " + std::to_string(taken.sender) + "'s sending: still to be done");
    }

    void SaveBooking(Intent& intent, const AskOperator& ask) {
        const BookingForm form{intent.member, Value(1), Value::Float(double(intent.amount) / kUnit, 2),
                               intent.remark, "",       "Cash"};
        const std::optional<Answer<Booking>> booked =
            BookOnce(*run_, intent.kind == SentKind::kDeduct ? BookingPage::kDeduct : BookingPage::kTopUp, form, ask);
        const std::string tag = "intent " + std::to_string(intent.tag) + ": ";
        if (!booked) {
            if (!madeNow_.empty()) Fail(tag + "the operator chose to book nothing, and it was booked");
            return Log(tag + "nothing booked now");
        }
        switch (booked->kind) {
            case AnswerKind::Ok: {
                // The program may end before its box: the operator then saw nothing of it.
                if (faulty_ && OneIn(25)) {
                    Log(tag + "answered; the program ends before its box");
                    throw Killed{};
                }
                BookingShown(*run_, booked->value);
                const Booking& booking = booked->value;
                const std::int32_t id = booking.complete ? booking.record->LIID : 0;
                const SimulatedServer::Booking* row = server_.BookingById(id);
                if (booking.complete &&
                    (!row || row->member != intent.member || row->debet + row->kredit != intent.amount))
                    Fail(tag + "the booking shown, " + std::to_string(id) + ", is no booking of it");
                if (!booking.complete && madeNow_.empty()) Fail(tag + "recorded, and nothing was booked");
                const std::string shown =
                    (booking.earlier ? "\"Booked before\": " : "\"Data successfully recorded !\": ") +
                    std::to_string(id);
                if (booking.earlier) {
                    const std::optional<Taken> taken = TakenAs(id, true);
                    if (!taken) return Fail(tag + shown + ", and no earlier sending was found");
                    return TakeEarlier(intent, *taken, tag, shown);
                }
                if (row && !MayTake(intent, row->intent))
                    Fail(tag + "intent " + std::to_string(row->intent) + "'s booking " + std::to_string(id) +
                         " was taken for it");
                intent.open = false;
                return Log(tag + shown);
            }
            case AnswerKind::Lost: return Log(tag + "lost: " + booked->text.substr(0, booked->text.find("\r\n")));
            case AnswerKind::Refused:
            case AnswerKind::TransportFailure:
                if (!madeNow_.empty()) Fail(tag + "refused, and booked: " + booked->text);
                if (booked->text.starts_with("Insufficient balance")) {
                    intent.open = false;
                    intent.refused = true;
                }
                return Log(tag + "refused: " + booked->text);
        }
    }

    void SaveMember(Intent& intent, const AskOperator& ask) {
        const std::optional<Answer<SavedMember>> saved = SaveMemberOnce(*run_, true, 0, intent.entries, ask);
        const std::string tag = "intent " + std::to_string(intent.tag) + ": ";
        if (!saved) {
            if (!madeNow_.empty()) Fail(tag + "the operator chose to register nothing, and it was registered");
            return Log(tag + "nothing registered now");
        }
        switch (saved->kind) {
            case AnswerKind::Ok: {
                using UnseenPin = SavedMember::UnseenPin;
                const SavedMember& shown = saved->value;
                const SimulatedServer::Member* member = server_.MemberById(shown.id);
                if (!member || !SameMemberEntries(intent.entries, ToRecord(*member)))
                    return Fail(tag + "the member shown, " + std::to_string(shown.id) + ", is not it");
                const bool madeNow = std::find(madeNow_.begin(), madeNow_.end(), shown.id) != madeNow_.end();
                if (!shown.pin.empty() && !madeNow) Fail(tag + "a PIN shown of a member not registered now");
                // Its PIN, which only the answer of its save carried: shown, or said unseen with the
                // answer that carried it, lost or unread.
                const std::optional<Taken> taken = TakenAs(shown.id, false);
                const UnseenPin unseen = !member->hasPin || !shown.pin.empty() ? UnseenPin::kNone
                                         : taken && taken->was == "unread"     ? UnseenPin::kAnswerUnread
                                                                               : UnseenPin::kAnswerLost;
                static const char* const kUnseen[] = {"seen", "unseen, its answer lost", "unseen, its answer unread"};
                const std::string said = std::string("saved as ") + std::to_string(shown.id) + ", its PIN " +
                                         kUnseen[static_cast<int>(shown.unseenPin)];
                if (shown.unseenPin != unseen) Fail(tag + said + ", and it is " + kUnseen[static_cast<int>(unseen)]);
                if (taken) return TakeEarlier(intent, *taken, tag, said);
                if (!MayTake(intent, member->intent))
                    Fail(tag + "intent " + std::to_string(member->intent) + "'s member " + std::to_string(shown.id) +
                         " was taken for it");
                intent.open = false;
                return Log(tag + said);
            }
            case AnswerKind::Lost: return Log(tag + "lost: " + saved->text.substr(0, saved->text.find("\r\n")));
            case AnswerKind::Refused:
            case AnswerKind::TransportFailure:
                if (saved->text.starts_with("Code already exists")) {
                    if (server_.CountOf(intent.tag) == 0) Fail(tag + "its code refused, and it is not there");
                    intent.open = false;
                } else if (saved->text.find("was registered") != std::string::npos) {
                    if (server_.CountOf(intent.tag) == 0) Fail(tag + "said registered, and it is not there");
                } else if (!madeNow_.empty()) {
                    Fail(tag + "refused, and registered: " + saved->text);
                }
                return Log(tag + "refused: " + saved->text.substr(0, saved->text.find("\r\n")));
        }
    }

    static DBMEMBER ToRecord(const SimulatedServer::Member& m) {
        DBMEMBER record;
        record.CKODE = m.kode;
        record.CNAMA = m.nama;
        record.CALAMAT = m.alamat;
        record.CTELEPON = m.telepon;
        record.CNOKTP = m.noktp;
        record.CEMAIL = m.email;
        record.CCATATAN = m.catatan;
        record.DTGLLAHIR = m.tgllahir;
        record.DNONAKTIF = m.nonaktif;
        record.WJENISKEL = static_cast<std::uint16_t>(m.jeniskel);
        return record;
    }

    // No intent is on the server more often than it was meant, and once more
    // for each Yes against the facts, and for each Save that went without the
    // server's time before this computer's clock stepped a week ahead.
    void Check() {
        for (const Intent& intent : intents_)
            if (server_.CountOf(intent.tag) >
                1 + intent.yesAgainstFacts + intent.untimedDropped + intent.clocksSetOnPast)
                Fail("intent " + std::to_string(intent.tag) + " (" + Describe(intent) + ") is on the server " +
                     std::to_string(server_.CountOf(intent.tag)) + " times");
    }

    // The network whole again, every held request arrived: the operator
    // finishes what is open, and each intent ends as it was meant.
    void Finish() {
        faulty_ = false;
        server_.clockPage = SimulatedServer::ClockPage::kFull;
        server_.Pass(900);
        Log("the network is whole");
        Restart();
        for (Intent& intent : intents_) {
            for (int tries = 0; intent.open && failure_.empty(); ++tries) {
                if (tries == 6) Fail("intent " + std::to_string(intent.tag) + " never settles");
                if (server_.CountOf(intent.tag) > 0 && tries > 2) intent.open = false;
                else Continue(intent, false);
                server_.Pass(60);
            }
        }
        for (const Intent& intent : intents_) {
            const int count = server_.CountOf(intent.tag);
            const std::string tag = "intent " + std::to_string(intent.tag) + " (" + Describe(intent) + ")";
            if (intent.refused && count > intent.yesAgainstFacts + intent.untimedDropped + intent.clocksSetOnPast)
                Fail(tag + " was refused, and is on the server");
            if (!intent.refused && count == 0 && !intent.mayLackOwn) Fail(tag + " was done, and is not on the server");
        }
        Check();
    }

    std::mt19937 rng_;
    double faultRate_ = 0;
    bool faulty_ = true;
    bool saving_ = false;     // a registry write may be the program's last only while it saves
    bool lookingUp_ = false;  // the Save may look a request alike up
    SimulatedServer server_;
    KeptSections registry_;
    RecordingServices services_;
    long long localOffset_ = 0;
    int localSetsOn_ = 0;          // how often this computer's clock was set on
    int serverSetsOn_ = 0;         // and the server's
    int runs_ = 0;                 // the program's runs so far
    int serverSetsOnAtStart_ = 0;  // serverSetsOn_ as this run started
    long long lastSaved_ = 0;      // the server's clock at the last Save
    int justDone_ = 0;             // the intent the last Save left done, if any
    int current_ = 0;              // the intent the program works on
    std::vector<std::int32_t> madeNow_;
    std::map<std::string, Sending> sendings_;  // each record kept: the Save that sent it
    // Of the Save going on: the records as they were before it, and the operator's answers.
    std::map<std::string, RecordBefore> recordsBefore_;
    bool saidYes_ = false;
    bool saidNo_ = false;
    std::unique_ptr<ProgramRun> run_;
    std::vector<std::int32_t> members_;
    std::vector<Intent> intents_;
    std::ostringstream log_;
    std::string failure_;
};

unsigned EnvironmentNumber(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : otherwise;
}

TEST(SendOnceSimulation, EveryIntentIsOnTheServerOnceWhateverMeetsItsRequests) {
    const unsigned first = EnvironmentNumber("BRI_SIMULATION_FIRST", 1);
    const unsigned seeds = EnvironmentNumber("BRI_SIMULATION_SEEDS", 300);
    for (unsigned seed = first; seed < first + seeds; ++seed) {
        const std::string failure = Simulation(seed).Run(40);
        if (!failure.empty()) {
            ADD_FAILURE() << "seed " << seed << " (BRI_SIMULATION_FIRST=" << seed
                          << " BRI_SIMULATION_SEEDS=1 reproduces it): " << failure;
            return;
        }
    }
}

}  // namespace
}  // namespace brinsolate::test
