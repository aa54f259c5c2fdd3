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
#include "link/server/book_once.h"
#include "link/server/pages/server_start.h"
#include "platform/runtime/testing/recording_services.h"
#include "simulated_program.h"
#include "simulated_server.h"

namespace brinsolate::test {
namespace {

constexpr const char* kHere = "http://127.0.0.1:8080";
constexpr const char* kElsewhere = "http://localhost:8080";  // another name of the same server

// What befalls the records and this computer's clock before a top-up's program starts.
enum class Meanwhile {
    kNothing,
    kFirstCheckLost,    // the first top-up's record no longer reads whole
    kFirstRemarkLost,   // nor with the remark it went with
    kLocalClockADayOn,  // this computer's clock is set a day on
};

// One top-up of a case: what befalls first, how long after the one before
// it goes, whether the program that sent that one goes on or is started
// again, where, whether the server's clock gives minutes as it goes and is
// set back or on after the program read it, how its booking post fares and
// how a look-up of it at once, and the operator's answer to its questions.
struct TopUpStep {
    Meanwhile meanwhile = Meanwhile::kNothing;
    long long after = 0;
    bool sameRun = false;
    const char* at = kHere;
    bool hourOnly = false;
    long long serverClockSet = 0;
    Fate fate = Fate::kAnswered;
    long long heldFor = 30;
    Fate lookUp = Fate::kAnswered;
    bool yes = true;
};

// What the operator was shown for the last top-up.
enum class Shown { kNothing, kLost, kBooked, kBookedBefore };

void PrintTo(Shown shown, std::ostream* os) {
    static const char* const kShown[] = {"nothing", "lost", "\"Data successfully recorded !\"", "\"Booked before\""};
    *os << kShown[static_cast<int>(shown)];
}

// The same top-up of 250 for one member, by a program that reads the
// server's clock as it starts (the login does).
class SameTopUp {
public:
    SameTopUp() {
        server_.seconds = 1'718'020'000;  // 10 June 2024, 11:46:40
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
            return posted && path == "/jsphp/mutasilist.php" ? PostFate{step.lookUp} : PostFate{};
        };
        if (!step.sameRun) {
            run_.reset();
            run_ = std::make_unique<ProgramRun>(
                server_, registry_, nullptr, step.at, [this](std::string_view path) { return fate_(path); }, intent_,
                made_);
            ServerDateTime(*run_);
        }
        server_.clockStep += step.serverClockSet;
        const BookingForm form{member_, Value(1), Value::Float(250, 2), "cash", "", "Cash"};
        const std::optional<Answer<Booking>> booked =
            BookOnce(*run_, BookingPage::kTopUp, form, [this, &step](const std::string&) {
                ++questions;
                return step.yes;
            });
        server_.clockPage = SimulatedServer::ClockPage::kFull;
        if (!booked) return Shown::kNothing;
        if (booked->kind == AnswerKind::Lost) return Shown::kLost;
        EXPECT_EQ(booked->kind, AnswerKind::Ok) << booked->text;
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
        // the sending is its own whatever time it bears, and a lost one may still arrive until this computer's
        // clocks too say it cannot.
        {"the server's clock set three minutes back; the top-up lost after the server, its look-up lost; again "
         "seven minutes on",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true}},
         Shown::kBookedBefore,
         0,
         1},
        {"the same with the server's clock ten minutes back",
         {{.serverClockSet = -600, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true}},
         Shown::kBookedBefore,
         0,
         1},
        {"the same with the server's clock set back, then on again before the repeat",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore},
          {.after = 420, .sameRun = true, .serverClockSet = 180}},
         Shown::kBookedBefore,
         0,
         1},
        {"the same with the program started again before the repeat",
         {{.serverClockSet = -180, .fate = Fate::kLostAfter, .lookUp = Fate::kLostBefore}, {.after = 420}},
         Shown::kBookedBefore,
         0,
         1},
        {"the server's clock set ten minutes on; the top-up held on the way; again a minute on, the program started "
         "again: No",
         {{.serverClockSet = 600, .fate = Fate::kHeld, .heldFor = 300}, {.after = 60, .yes = false}},
         Shown::kNothing,
         1,
         1},
    };
    for (const auto& c : cases) {
        SameTopUp topUp;
        Shown shown = Shown::kNothing;
        for (const TopUpStep& step : c.steps) shown = topUp.Book(step);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(topUp.questions, c.questions) << c.what;
        EXPECT_EQ(topUp.Bookings(), c.bookings) << c.what;
    }
}

}  // namespace
}  // namespace brinsolate::test
