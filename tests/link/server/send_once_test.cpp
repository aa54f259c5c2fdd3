// The road of the requests sent once, case by case against the server in
// memory: the same top-up booked again soon after (a customer who pays the
// same again, or the operator's repeat), each booking post meeting the fate
// the case gives it. A lost top-up's look-up reaches back to the rows of the
// ones alike before it, and to rows that reach the server late: it takes
// none of them for its own unless nothing else may have made it, asking the
// operator when it cannot tell, and a booking it finds answers a repeat on
// its own only within ten minutes of the sending it was found for. The
// server's clock may be set back or on between a sending and its repeat:
// a row is found by where it stands, and a request is waited for on every
// clock.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "link/records/topup_deduct_record.h"
#include "link/records/member_record.h"
#include "link/server/book_once.h"
#include "link/server/member_save_once.h"
#include "link/server/pages/server_start.h"
#include "link/server/server_identity.h"
#include "link/server/text_request_store.h"
#include "platform/runtime/testing/recording_services.h"
#include "memory_sections.h"
#include "simulated_program.h"
#include "simulated_server.h"

namespace brinsolate::test {
namespace {

constexpr const char* kHere = "http://127.0.0.1:8080";
constexpr const char* kElsewhere = "http://localhost:8080";  // another name of the same server

// What befalls the records and the clocks before a top-up's program starts.
enum class Meanwhile {
    kNothing,
    kFirstCheckLost,      // the first top-up's record no longer reads whole
    kFirstRemarkLost,     // nor with the remark it went with
    kLocalClockADayOn,    // this computer's clock is set a day on
    kDaylightSavingEnds,  // this computer's local clock and the server's go an hour back; the UTC clock goes on
};

// One booking of a case: what befalls first, how long after the one before
// it goes, whether the program that sent that one goes on or is started
// again, where, whether the server's clock gives minutes as it goes and is
// set back or on after the program read it, how the member's history read
// before the booking post fares, how the post fares and how a look-up of it
// at once, the operator's answer to its questions, and whether its success
// box was seen (a program ended before it showed it).
struct TopUpStep {
    Meanwhile meanwhile = Meanwhile::kNothing;
    long long after = 0;
    bool sameRun = false;
    const char* at = kHere;
    bool hourOnly = false;
    long long serverClockSet = 0;
    PostFate readBefore{};
    Fate fate = Fate::kAnswered;
    long long heldFor = 30;
    Fate lookUp = Fate::kAnswered;
    bool yes = true;
    double amount = 250;
    BookingPage page = BookingPage::kTopUp;
    bool shown = true;
};

// What the operator was shown for the last top-up.
enum class Shown { kNothing, kLost, kBooked, kBookedBefore };

void PrintTo(Shown shown, std::ostream* os) {
    static const char* const kShown[] = {"nothing", "lost", "\"Data successfully recorded !\"", "\"Booked before\""};
    *os << kShown[static_cast<int>(shown)];
}

// The same top-up of 250 for one member (unless a step says otherwise), by
// a program that reads the server's clock as it starts (the login does).
class SameTopUp {
public:
    explicit SameTopUp(bool historyByTime = false) {
        server_.seconds = 1'718'020'000;  // 10 June 2024, 11:46:40
        server_.historyByTime = historyByTime;
        member_ = server_.AddMember("Member", 100'000 * SimulatedServer::kUnit);
    }

    Shown Book(const TopUpStep& step) {
        Befall(step.meanwhile);
        server_.Pass(step.after);
        services_.now = LocalTimeAt(server_.seconds + localOffset_);
        if (step.hourOnly) server_.clockPage = SimulatedServer::ClockPage::kHourOnly;
        bool posted = false;
        fate_ = [&step, &posted](std::string_view path) {
            if (Makes(path)) {
                posted = true;
                return PostFate{step.fate, step.heldFor};
            }
            if (path != "/jsphp/mutasilist.php") return PostFate{};
            return posted ? PostFate{step.lookUp} : step.readBefore;
        };
        if (!step.sameRun) {
            run_.reset();
            run_ = std::make_unique<ProgramRun>(
                server_, registry_, nullptr, step.at, [this](std::string_view path) { return fate_(path); }, intent_,
                made_);
            ServerDateTime(*run_);
        }
        server_.clockStep += step.serverClockSet;
        const BookingForm form{member_, Value(1), Value::Float(step.amount, 2), "cash", "", "Cash"};
        const std::optional<Answer<Booking>> booked =
            BookOnce(*run_, step.page, form, [this, &step](const std::string&) {
                ++questions;
                return step.yes;
            });
        server_.clockPage = SimulatedServer::ClockPage::kFull;
        if (!booked) return Shown::kNothing;
        if (booked->kind == AnswerKind::Lost) return Shown::kLost;
        EXPECT_EQ(booked->kind, AnswerKind::Ok) << booked->text;
        if (step.shown) BookingShown(*run_, booked->value);
        return booked->value.earlier ? Shown::kBookedBefore : Shown::kBooked;
    }

    // The bookings on the server once every top-up held on the way reached it.
    int Bookings() {
        server_.Pass(300);
        return static_cast<int>(server_.Bookings().size());
    }

    int questions = 0;

private:
    void Befall(Meanwhile meanwhile) {
        switch (meanwhile) {
            case Meanwhile::kNothing: break;
            case Meanwhile::kFirstCheckLost: registry_.sections.begin()->second.erase("Check"); break;
            case Meanwhile::kFirstRemarkLost: registry_.sections.begin()->second["Remark"] += "?"; break;
            case Meanwhile::kLocalClockADayOn: localOffset_ += 86400; break;
            case Meanwhile::kDaylightSavingEnds:
                localOffset_ -= 3600;
                services_.utcOffset -= 3600;
                server_.clockStep -= 3600;
                break;
        }
    }

    SimulatedServer server_;
    KeptSections registry_;
    RecordingServices services_;
    long long localOffset_ = 0;
    std::int32_t member_ = 0;
    int intent_ = 0;
    std::vector<std::int32_t> made_;
    std::function<PostFate(std::string_view)> fate_;
    std::unique_ptr<ProgramRun> run_;
};

// Each case: the top-ups in order, and what the last one showed, with the
// questions asked and the bookings on the server after it. "Lost" is the
// answer of a lost top-up that its look-up did not find: the server holds
// only the others.
TEST(SendOnceRoad, ALostBookingTakesNoRowButOneItsOwnSendingMayHaveMade) {
    using enum Meanwhile;
    const struct {
        const char* what;
        std::initializer_list<TopUpStep> steps;
        Shown shown;
        int questions;
        int bookings;
        bool historyByTime = false;  // the server lists a member's history by date and time
    } cases[] = {
        {"the first's id did not read; the second lost a minute on",
         {{.fate = Fate::kGarbled}, {.after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the first answered; the second lost a minute on",
         {{}, {.after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the first answered, its record no longer whole; the second lost a minute on",
         {{}, {.meanwhile = kFirstCheckLost, .after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         1,
         1},
        {"the first held until just before six minutes on, its record no longer whole; the second lost six minutes on",
         {{.fate = Fate::kHeld, .heldFor = 299},
          {.meanwhile = kFirstRemarkLost, .after = 360, .fate = Fate::kLostBefore}},
         Shown::kLost,
         1,
         1},
        {"the first answered, its record no longer whole; the second answered; the third lost",
         {{}, {.meanwhile = kFirstCheckLost, .after = 30}, {.after = 30, .fate = Fate::kLostBefore}},
         Shown::kLost,
         1,
         2},
        {"the first answered; the second lost; the first's record no longer whole; the second again",
         {{}, {.after = 30, .fate = Fate::kLostBefore}, {.meanwhile = kFirstCheckLost, .after = 30}},
         Shown::kBooked,
         2,
         2},
        {"the first held on the way; the second nine minutes on",
         {{.fate = Fate::kHeld}, {.after = 540}},
         Shown::kBookedBefore,
         0,
         1},
        {"the first held on the way; the second eleven minutes on",
         {{.fate = Fate::kHeld}, {.after = 660}},
         Shown::kBooked,
         1,
         2},
        {"the first held on the way; the second lost before it arrived; the second again after",
         {{.fate = Fate::kHeld}, {.after = 10, .fate = Fate::kLostBefore}, {.after = 50}},
         Shown::kBooked,
         2,
         2},
        {"the first's id did not read elsewhere; the second lost a minute on",
         {{.at = kElsewhere, .fate = Fate::kGarbled}, {.after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the first held elsewhere until just before six minutes on; the second answered; the third lost then",
         {{.at = kElsewhere, .fate = Fate::kHeld, .heldFor = 299},
          {.after = 10},
          {.after = 350, .fate = Fate::kLostBefore}},
         Shown::kLost,
         1,
         2},
        {"the first held; the second, a day on on this computer's clock and without the server's minutes, lost; "
         "the second again eleven minutes on: No",
         {{.fate = Fate::kHeld, .heldFor = 130},
          {.meanwhile = kLocalClockADayOn, .after = 10, .hourOnly = true, .fate = Fate::kLostBefore},
          {.after = 650, .yes = false}},
         Shown::kNothing,
         2,
         1},
        {"the first answered elsewhere; the second lost a minute on",
         {{.at = kElsewhere}, {.after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the first answered elsewhere; the second lost a minute on, and again ten minutes on",
         {{.at = kElsewhere}, {.after = 60, .fate = Fate::kLostBefore}, {.after = 600, .yes = false}},
         Shown::kBooked,
         0,
         2},
        {"the first answered without the server's minutes; this computer's clock a day on; the second lost",
         {{.hourOnly = true}, {.meanwhile = kLocalClockADayOn, .after = 60, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        // The server's clock set back or on between a sending and its repeat: the row after the rows read before
        // the sending bears a time before it, which places it there no more, and the operator is asked; a lost
        // one may still arrive until this computer's clocks too say it cannot.
        {"the server's clock set three minutes back; the top-up lost after the server, its look-up lost; again "
         "seven minutes on: No",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true, .yes = false}},
         Shown::kNothing,
         1,
         1},
        {"the same with the server's clock ten minutes back",
         {{.serverClockSet = -600, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true, .yes = false}},
         Shown::kNothing,
         1,
         1},
        {"the same with the server's clock set back, then on again before the repeat",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true, .serverClockSet = 180, .yes = false}},
         Shown::kNothing,
         1,
         1},
        {"the same with the program started again before the repeat",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .yes = false}},
         Shown::kNothing,
         1,
         1},
        {"the server's clock set ten minutes on; the top-up lost after the server, found at once",
         {{.serverClockSet = 600, .fate = Fate::kLostAfter}},
         Shown::kBooked,
         0,
         1},
        {"the server's clock set ten minutes on; the top-up held on the way; again a minute on, the program started "
         "again: No",
         {{.serverClockSet = 600, .fate = Fate::kHeld, .heldFor = 300}, {.after = 60, .yes = false}},
         Shown::kNothing,
         1,
         1},
        // A short read before the booking (an empty list, or one without its newest rows) puts an earlier
        // booking alike after it by its place and its id, never by its time.
        {"yesterday's top-up alike; the history read before answered empty, the booking lost before the server",
         {{}, {.after = 86400, .readBefore = {Fate::kShort, 1000}, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the same, and again a minute on: No",
         {{},
          {.after = 86400, .readBefore = {Fate::kShort, 1000}, .fate = Fate::kLostBefore},
          {.after = 60, .yes = false}},
         Shown::kNothing,
         1,
         1},
        {"yesterday's deduct alike; the history read before answered empty, the deduct lost before the server",
         {{.page = BookingPage::kDeduct},
          {.after = 86400,
           .readBefore = {Fate::kShort, 1000},
           .fate = Fate::kLostBefore,
           .page = BookingPage::kDeduct}},
         Shown::kLost,
         0,
         1},
        {"the same top-up eleven minutes before; the history read before without its newest row, the booking lost "
         "before the server",
         {{.amount = 100}, {.after = 60}, {.after = 660, .readBefore = {Fate::kShort, 1}, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         2},
        // Nothing read before the booking places nothing: a row alike cannot be told, whatever time it bears.
        {"the server's clock set an hour on; the same top-up eleven minutes before; the history read before refused, "
         "the booking lost before the server",
         {{.serverClockSet = 3600},
          {.after = 660, .sameRun = true, .readBefore = {Fate::kRefused}, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"the server's clock set an hour on; the same top-up's id did not read; seven minutes on the history read "
         "before refused, the booking lost before the server",
         {{.serverClockSet = 3600, .fate = Fate::kGarbled},
          {.after = 420, .sameRun = true, .readBefore = {Fate::kRefused}, .fate = Fate::kLostBefore}},
         Shown::kLost,
         0,
         1},
        {"a deduct lost after the server, found at once",
         {{.fate = Fate::kLostAfter, .page = BookingPage::kDeduct}},
         Shown::kBooked,
         0,
         1},
        // Both local clocks an hour back (daylight saving ends): this computer's UTC clock still tells the hour.
        {"the top-up lost after the server, its look-up lost; again 65 minutes on, both local clocks an hour back, "
         "the program started again: No",
         {{.fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.meanwhile = kDaylightSavingEnds, .after = 3900, .yes = false}},
         Shown::kBookedBefore,
         1,
         1},
        // A booking the operator was never shown (the program ended before its box) is found by the next alike.
        {"the top-up answered, its box never shown; again a minute on, the program started again",
         {{.shown = false}, {.after = 60}},
         Shown::kBookedBefore,
         0,
         1},
        {"the same, again twelve minutes on: No",
         {{.shown = false}, {.after = 720, .yes = false}},
         Shown::kBookedBefore,
         1,
         1},
        {"the same, its box shown: a new top-up", {{}, {.after = 60}}, Shown::kBooked, 0, 2},
        {"a lost top-up taken by its repeat, whose box was never shown; again a minute on, the program started again",
         {{.fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 60, .sameRun = true, .shown = false},
          {.after = 60}},
         Shown::kBookedBefore,
         0,
         1},
        {"the top-up's id did not read, its box never shown; again a minute on, the program started again",
         {{.fate = Fate::kGarbled, .shown = false}, {.after = 60}},
         Shown::kBookedBefore,
         0,
         1},
        {"the same, its box shown: a new top-up", {{.fate = Fate::kGarbled}, {.after = 60}}, Shown::kBooked, 0, 2},
        // A history listed by date and time: a booking made after the read before, on a server whose clock was
        // set back since the program read it, stands before the rows read then. Its id still places it after
        // them, so it can no longer be "not there"; its place and time do not, so it cannot be told.
        {"listed by date and time, the server's clock set ten minutes back; the top-up lost after the server; again "
         "six minutes on: No",
         {{.amount = 100},
          {.after = 120, .sameRun = true, .serverClockSet = -600, .fate = Fate::kLostAfter},
          {.after = 360, .sameRun = true, .yes = false}},
         Shown::kNothing,
         1,
         2,
         true},
        {"listed by date and time, the server's clock set ten minutes on; the top-up lost after the server, found at "
         "once",
         {{.amount = 100}, {.after = 120, .sameRun = true, .serverClockSet = 600, .fate = Fate::kLostAfter}},
         Shown::kBooked,
         0,
         2,
         true},
    };
    for (const auto& c : cases) {
        SameTopUp topUp(c.historyByTime);
        Shown shown = Shown::kNothing;
        for (const TopUpStep& step : c.steps) shown = topUp.Book(step);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(topUp.questions, c.questions) << c.what;
        EXPECT_EQ(topUp.Bookings(), c.bookings) << c.what;
    }
}

// A new member whose save got no answer is taken for a member the search
// shows only when the search before the save listed members with its entries
// and the one shown came after them: a search that listed none (it may have
// been short) or none read (an earlier version's record) places nothing, and
// the member shown is put to the operator by its id, code and entries.
TEST(SendOnceRoad, ANamesakeIsNeverTakenForALostNewMember) {
    enum class Saved { kNothing, kLost, kSaved };
    const struct {
        const char* what;
        bool firstShort;       // the first member search answers none
        bool earlierVersion;   // the lost save is a record an earlier version kept, nothing read before it
        Fate fate;             // of the save
        Saved first;           // what the first save showed
        Saved again;           // and the same save again, the operator answering No
        std::int32_t savedAs;  // by the first save
        int questions;
    } cases[] = {
        {"the search before short, the save lost before the server", true, false, Fate::kLostBefore, Saved::kLost,
         Saved::kNothing, 0, 1},
        {"the search before short, the save lost after the server", true, false, Fate::kLostAfter, Saved::kLost,
         Saved::kNothing, 0, 1},
        {"the search before listing the namesake, the save lost after the server", false, false, Fate::kLostAfter,
         Saved::kSaved, Saved::kSaved, 3, 0},
        {"an earlier version's lost save", false, true, Fate::kAnswered, Saved::kNothing, Saved::kNothing, 0, 2},
    };
    for (const auto& c : cases) {
        SimulatedServer server;
        server.seconds = 1'718'020'000;
        server.AddMember("Citra E1", 0);
        const std::int32_t namesake = server.AddMember("Citra E1", 0);
        KeptSections registry;
        RecordingServices services;
        services.now = LocalTimeAt(server.seconds);
        DBMEMBER entries;
        entries.CNAMA = "Citra E1";
        if (c.earlierVersion) {
            SentRequest kept;
            kept.kind = SentKind::kNewMember;
            kept.server = ServerIdentity(kHere);
            kept.member = entries;
            kept.sentAt = server.seconds - 120;
            kept.state = SentRequest::State::kLost;
            TextRequestStore(std::make_unique<MemorySections>(registry)).Write(kept);
        }
        int intent = 0, questions = 0, searches = 0;
        std::vector<std::int32_t> made;
        bool saved = false;
        ProgramRun run(
            server, registry, nullptr, kHere,
            [&](std::string_view path) {
                if (Makes(path)) return PostFate{saved ? Fate::kAnswered : c.fate};
                const bool first = path == "/jsphp/pelangcari.php" && ++searches == 1;
                return first && c.firstShort ? PostFate{Fate::kShort} : PostFate{};
            },
            intent, made);
        ServerDateTime(run);
        const auto save = [&] {
            const std::optional<Answer<SavedMember>> answer =
                SaveMemberOnce(run, true, 0, entries, [&](const std::string& question) {
                    ++questions;
                    EXPECT_NE(question.find(" (code \""), std::string::npos) << c.what << ": " << question;
                    EXPECT_NE(question.find("\": \"Citra E1\")"), std::string::npos) << c.what << ": " << question;
                    return false;
                });
            saved = true;
            if (!answer) return std::pair{Saved::kNothing, 0};
            if (answer->kind == AnswerKind::Lost) return std::pair{Saved::kLost, 0};
            EXPECT_EQ(answer->kind, AnswerKind::Ok) << c.what << ": " << answer->text;
            return std::pair{Saved::kSaved, answer->value.id};
        };
        const auto [first, firstId] = save();
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(firstId, c.savedAs) << c.what;
        EXPECT_NE(firstId, namesake) << c.what;
        server.Pass(60);
        EXPECT_EQ(save().first, c.again) << c.what;
        EXPECT_EQ(questions, c.questions) << c.what;
    }
}

}  // namespace
}  // namespace brinsolate::test
