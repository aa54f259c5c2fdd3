// The road of the requests sent once, case by case against the server in
// memory: a top-up, then the same top-up again soon after (a customer who
// pays the same again, or the operator's repeat), each booking post meeting
// the fate the case gives it. The second one's look-up reaches back to the
// first one's row whenever the second is lost: that row is never the
// second's, unless the first's own answer was lost and the ten minutes in
// which a found booking answers a repeat on its own have not passed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "link/records/topup_deduct_record.h"
#include "link/server/book_once.h"
#include "platform/runtime/testing/recording_services.h"
#include "simulated_program.h"
#include "simulated_server.h"

namespace brinsolate::test {
namespace {

// What befalls the first of two top-ups alike before the second goes.
enum class Meanwhile {
    kNothing,
    kCheckLost,       // it no longer reads whole
    kClockSetADayOn,  // it went while the server's clock gave no minutes; this computer's clock is set a day on
};

// The same top-up twice, the program started again between them (at the
// same address, or at another name of the same server).
class TopUpTwice {
public:
    explicit TopUpTwice(Meanwhile meanwhile) : meanwhile_(meanwhile) {
        server_.seconds = 1'718'020'000;  // 10 June 2024, 11:46:40 on the server's clock
        member_ = server_.AddMember("Member", 100'000 * SimulatedServer::kUnit);
        if (meanwhile == Meanwhile::kClockSetADayOn) server_.clockPage = SimulatedServer::ClockPage::kHourOnly;
    }

    // The program started again at `address`: its booking post meets `fate`
    // (held: for half a minute); every other post is answered.
    std::optional<Answer<Booking>> Book(Fate fate, const std::string& address) {
        run_ = std::make_unique<ProgramRun>(
            server_, registry_, nullptr, address,
            [fate](std::string_view path) {
                return Makes(path) ? PostFate{fate, 30} : PostFate{};
            },
            intent_, made_);
        const BookingForm form{member_, Value(1), Value::Float(250, 2), "cash", "", "Cash"};
        return BookOnce(*run_, BookingPage::kTopUp, form, [this](const std::string&) {
            ++questions;
            return true;
        });
    }

    // After the first top-up: what befalls it, and `seconds` pass.
    void Between(long long seconds) {
        if (meanwhile_ == Meanwhile::kCheckLost)
            for (auto& [name, values] : registry_.sections) values.erase("Check");
        if (meanwhile_ == Meanwhile::kClockSetADayOn) services_.now.date = services_.now.date.AddDays(1);
        server_.clockPage = SimulatedServer::ClockPage::kFull;
        server_.Pass(seconds);
    }

    SimulatedServer& Server() { return server_; }

    int questions = 0;

private:
    Meanwhile meanwhile_;
    SimulatedServer server_;
    KeptSections registry_;
    RecordingServices services_;
    std::int32_t member_ = 0;
    int intent_ = 0;
    std::vector<std::int32_t> made_;
    std::unique_ptr<ProgramRun> run_;
};

// Each case: where the first top-up went and how its post fared, what
// became of its record, when the second goes and how its post fares (the
// operator says Yes to every question: the second is a payment of its own),
// and what the second answers: lost while the server holds only the first,
// "Booked before" (the first's booking, nothing new booked), or booked anew.
TEST(SendOnceRoad, ALostBookingTakesNoRowButOneItsOwnSendingMayHaveMade) {
    const char* const kHere = "http://127.0.0.1:8080";
    const char* const kElsewhere = "http://localhost:8080";
    using enum Meanwhile;
    const struct {
        const char* what;
        const char* firstAt;  // the second goes to http://127.0.0.1:8080
        Fate first;           // held: for half a minute
        Meanwhile meanwhile;
        long long apart;
        Fate second;
        AnswerKind answered;
        bool bookedBefore;
        int questions;
        int bookings;  // on the server after the second
    } cases[] = {
        {"here, the first's id did not read; the second lost a minute on", kHere, Fate::kGarbled, kNothing, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"here, the first answered; the second lost a minute on", kHere, Fate::kAnswered, kNothing, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"here, the first answered, its record no longer whole; the second lost a minute on", kHere, Fate::kAnswered,
         kCheckLost, 60, Fate::kLostBefore, AnswerKind::Lost, false, 1, 1},
        {"here, the first held on the way; the second nine minutes on", kHere, Fate::kHeld, kNothing, 540,
         Fate::kAnswered, AnswerKind::Ok, true, 0, 1},
        {"here, the first held on the way; the second eleven minutes on", kHere, Fate::kHeld, kNothing, 660,
         Fate::kAnswered, AnswerKind::Ok, false, 1, 2},
        {"elsewhere, the first's id did not read; the second lost a minute on", kElsewhere, Fate::kGarbled, kNothing,
         60, Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"elsewhere, the first answered; the second lost a minute on", kElsewhere, Fate::kAnswered, kNothing, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"here, the first answered, this computer's clock set a day on; the second lost a minute on", kHere,
         Fate::kAnswered, kClockSetADayOn, 60, Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
    };
    for (const auto& c : cases) {
        TopUpTwice twice(c.meanwhile);
        const std::optional<Answer<Booking>> first = twice.Book(c.first, c.firstAt);
        ASSERT_TRUE(first) << c.what;
        twice.Between(c.apart);
        const std::optional<Answer<Booking>> second = twice.Book(c.second, kHere);
        ASSERT_TRUE(second) << c.what;
        EXPECT_EQ(second->kind, c.answered) << c.what << ": " << second->text;
        EXPECT_EQ(second->value.earlier.has_value(), c.bookedBefore) << c.what;
        EXPECT_EQ(twice.questions, c.questions) << c.what;
        EXPECT_EQ(twice.Server().Bookings().size(), size_t(c.bookings)) << c.what;
        if (c.bookedBefore) {
            EXPECT_EQ(second->value.record->LIID, 1) << c.what << ": the first's booking";
        }
    }
}

}  // namespace
}  // namespace brinsolate::test
