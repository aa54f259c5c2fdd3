// The road of the requests sent once, played at random: an operator books
// top-ups and deducts and registers members against a server in memory
// whose answers meet every fate (answered, refused, lost before the server
// or after it, replaced by a gateway's page, garbled after "Ok:", held on the
// way and arriving at any time within the five minutes a lost request may
// still arrive in), while the operator's next move comes at random or at
// the edges of the minutes the road counts by, the program is restarted
// (under another name of the same server too), killed between any two of its
// posts or registry writes, its records damaged, this computer's clock
// stepped either way and the server's clock read with or without minutes,
// or not at all. The operator answers the program's questions as one who
// checks the server would, and now and then the other way.
//
// After every step and at the end: no intent is on the server more often
// than once and once more for each Yes given against the facts; at the end
// each intent the operator saw done is there (unless a No against the facts
// took another booking for it), and each refused one is not; every box said
// what happened.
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

#include <gtest/gtest.h>

#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/book_once.h"
#include "link/server/member_save_once.h"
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

struct Intent {
    int tag = 0;
    SentKind kind = SentKind::kTopUp;
    std::int32_t member = 0;
    std::int64_t amount = 0;  // ten-thousandths
    std::string remark;
    DBMEMBER entries;
    bool open = true;
    bool refused = false;
    int yesAgainstFacts = 0;      // each may book it once more
    bool noAgainstFacts = false;  // a booking found may have been taken for it
    long long firstSent = 0;
    long long lastSent = 0;
    int saves = 0;
    // This computer's clock at each Save that went without the server's time
    // (its clock page failing or without minutes): aged on this computer's
    // clock, such a record is dropped when that clock steps a week ahead,
    // and the README says the repeat is then not told apart.
    std::vector<long long> untimedAt;
    int untimedDropped = 0;  // of those, how many a Save saw a week old on this computer's clock

    bool IsBooking() const { return kind != SentKind::kNewMember; }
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
                                          Fate::kHeld,     Fate::kKillBefore, Fate::kKillAfter};
        Fate fate = kFates[Below(std::size(kFates))];
        if (!Makes(path) && fate == Fate::kGarbled) fate = Fate::kLostAfter;
        if (!Makes(path) && fate == Fate::kHeld) fate = Fate::kLostBefore;
        const long long heldFor = fate == Fate::kHeld ? HeldFor() : 0;
        Log("  " + std::string(path) + ": " + FateName(fate) +
            (heldFor ? " for " + std::to_string(heldFor) + " s" : std::string()));
        return {fate, heldFor};
    }

    // How long a held request takes to reach the server: any time within the
    // five minutes a lost one may still arrive in, often at their very edges.
    long long HeldFor() {
        static constexpr long long kEdges[] = {1, 2, 298, 299, 300};
        return OneIn(3) ? kEdges[Below(std::size(kEdges))] : 1 + Below(300);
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

    LocalTime LocalNow() const {
        const long long local = server_.seconds + localOffset_;
        return {Date::FromYMD(1970, 1, 1).AddDays(static_cast<int>(local / 86400)), int(local % 86400 / 3600),
                int(local % 3600 / 60), int(local % 60), 0};
    }

    void Step() {
        const int roll = Below(100);
        Intent* open = nullptr;
        for (Intent& intent : intents_)
            if (intent.open) open = &intent;
        // An intent is not left open for days: the operator looks on the server (a repeat a week on is none).
        if (open && server_.seconds - open->firstSent > 2 * 86400) return Continue(*open, true);
        if (roll < 40 && open) return Continue(*open, OneIn(3));
        if (roll < 62) return Begin();
        if (roll < 80) return Wait();
        if (roll < 88) {
            Log("the program ends");
            return Restart();
        }
        if (roll < 94) {
            static constexpr long long kSteps[] = {-8 * 86400, -3600, -900, 600, 1800, 86400, 8 * 86400};
            localOffset_ += kSteps[Below(std::size(kSteps))];
            return Log("this computer's clock is set to " + std::to_string(localOffset_ / 60) + " minutes off");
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

    // A new customer: a booking or a member, now and then alike one served
    // before (a customer who pays the same again), never alike one still open
    // or sent within a quarter of an hour.
    void Begin() {
        Intent intent;
        intent.tag = static_cast<int>(intents_.size()) + 1;
        const int kind = Below(3);
        std::optional<Intent> twin;
        if (!intents_.empty() && OneIn(3)) twin = intents_[Below(static_cast<int>(intents_.size()))];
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
        for (const Intent& other : intents_)
            if (SameEntries(other, intent) && (other.open || server_.seconds - other.lastSent < 900)) return;
        intents_.push_back(intent);
        Log("intent " + std::to_string(intent.tag) + ": " + Describe(intent));
        Save(intents_.back());
    }

    static bool SameEntries(const Intent& one, const Intent& other) {
        if (one.kind != other.kind) return false;
        if (one.IsBooking())
            return one.member == other.member && one.amount == other.amount &&
                   ServerTrimmed(one.remark) == ServerTrimmed(other.remark);
        DBMEMBER a = one.entries, b = other.entries;
        a.CKODE = b.CKODE = "";
        return SameMemberEntries(a, b);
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
        if (look) {
            if (server_.CountOf(intent.tag) > 0) {
                intent.open = false;
                return Log("intent " + std::to_string(intent.tag) + " is on the server: left as done");
            }
            if (server_.Holds(intent.tag)) return server_.Pass(60);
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
        if (against && !yes) intent.noAgainstFacts = true;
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
        intent.lastSent = server_.seconds;
        lastSaved_ = server_.seconds;
        std::vector<std::string> recordsBefore;
        for (const auto& [name, values] : registry_.sections) recordsBefore.push_back(name);
        services_.now = LocalNow();
        current_ = intent.tag;
        madeNow_.clear();
        const AskOperator ask = [&](const std::string& question) { return Reply(intent, question); };
        try {
            saving_ = true;
            if (intent.IsBooking()) SaveBooking(intent, ask);
            else SaveMember(intent, ask);
            saving_ = false;
        } catch (const Killed&) {
            saving_ = false;
            Log("intent " + std::to_string(intent.tag) + ": the program was killed");
            Restart();
        }
        for (const auto& [name, values] : registry_.sections)
            if (std::find(recordsBefore.begin(), recordsBefore.end(), name) == recordsBefore.end() &&
                (!values.contains("ServerTime") || values.at("ServerTime").empty()))
                intent.untimedAt.push_back(server_.seconds + localOffset_);
        Check();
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
                const Booking& booking = booked->value;
                const std::int32_t id = booking.complete ? booking.record->LIID : 0;
                const SimulatedServer::Booking* row = server_.BookingById(id);
                if (booking.earlier && !madeNow_.empty()) Fail(tag + "\"Booked before\", and booked now");
                if (booking.complete &&
                    (!row || row->member != intent.member || row->debet + row->kredit != intent.amount))
                    Fail(tag + "the booking shown, " + std::to_string(id) + ", is no booking of it");
                if (!booking.complete && madeNow_.empty()) Fail(tag + "recorded, and nothing was booked");
                if (row && row->intent != intent.tag && server_.CountOf(intent.tag) == 0 && !intent.noAgainstFacts)
                    Fail(tag + "another's booking " + std::to_string(id) + " was taken for it");
                intent.open = false;
                return Log(tag + (booking.earlier ? "\"Booked before\": " + std::to_string(id)
                                                  : "\"Data successfully recorded !\": " + std::to_string(id)));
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
                const SimulatedServer::Member* member = server_.MemberById(saved->value.id);
                if (!member || !SameMemberEntries(intent.entries, ToRecord(*member)))
                    Fail(tag + "the member shown, " + std::to_string(saved->value.id) + ", is not it");
                else if (member->intent != intent.tag && server_.CountOf(intent.tag) == 0 && !intent.noAgainstFacts)
                    Fail(tag + "another's member " + std::to_string(member->id) + " was taken for it");
                const bool madeNow = std::find(madeNow_.begin(), madeNow_.end(), saved->value.id) != madeNow_.end();
                if (!saved->value.pin.empty() && !madeNow) Fail(tag + "a PIN shown of a member not registered now");
                const bool pinUnseen = saved->value.unseenPin != SavedMember::UnseenPin::kNone;
                if (saved->value.pin.empty() && !pinUnseen && member && member->hasPin)
                    Fail(tag + "its PIN neither shown nor said unseen");
                intent.open = false;
                return Log(tag + "saved as " + std::to_string(saved->value.id) + (pinUnseen ? ", PIN unseen" : ""));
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
            if (server_.CountOf(intent.tag) > 1 + intent.yesAgainstFacts + intent.untimedDropped)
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
            if (intent.refused && count > intent.yesAgainstFacts + intent.untimedDropped)
                Fail(tag + " was refused, and is on the server");
            if (!intent.refused && count == 0 && !intent.noAgainstFacts)
                Fail(tag + " was done, and is not on the server");
        }
        Check();
    }

    std::mt19937 rng_;
    double faultRate_ = 0;
    bool faulty_ = true;
    bool saving_ = false;  // a registry write may be the program's last only while it saves
    SimulatedServer server_;
    KeptSections registry_;
    RecordingServices services_;
    long long localOffset_ = 0;
    long long lastSaved_ = 0;  // the server's clock at the last Save
    int current_ = 0;          // the intent the program works on
    std::vector<std::int32_t> madeNow_;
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
        const std::string failure = Simulation(seed).Run(60);
        if (!failure.empty()) {
            ADD_FAILURE() << "seed " << seed << " (BRI_SIMULATION_FIRST=" << seed
                          << " BRI_SIMULATION_SEEDS=1 reproduces it): " << failure;
            return;
        }
    }
}

}  // namespace
}  // namespace brinsolate::test
