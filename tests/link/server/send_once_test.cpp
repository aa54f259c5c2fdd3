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

// The same top-up twice, the program started again between them (at the
// same address, or at another name of the same server).
class TopUpTwice {
public:
    TopUpTwice() {
        server_.seconds = 1'718'020'000;  // 10 June 2024, 11:46:40 on the server's clock
        member_ = server_.AddMember("Member", 100'000 * SimulatedServer::kUnit);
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

    // The record of the first top-up no longer reads whole: its check is lost.
    void DamageRecords() {
        for (auto& [name, values] : registry_.sections) values.erase("Check");
    }

    SimulatedServer& Server() { return server_; }

    int questions = 0;

private:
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
    const struct {
        const char* what;
        const char* firstAt;  // the second goes to http://127.0.0.1:8080
        Fate first;           // held: for half a minute
        bool damaged;         // the first's record no longer reads whole when the second goes
        long long apart;
        Fate second;
        AnswerKind answered;
        bool bookedBefore;
        int questions;
        int bookings;  // on the server after the second
    } cases[] = {
        {"here, the first's id did not read; the second lost a minute on", kHere, Fate::kGarbled, false, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"here, the first answered; the second lost a minute on", kHere, Fate::kAnswered, false, 60, Fate::kLostBefore,
         AnswerKind::Lost, false, 0, 1},
        {"here, the first answered, its record no longer whole; the second lost a minute on", kHere, Fate::kAnswered,
         true, 60, Fate::kLostBefore, AnswerKind::Lost, false, 1, 1},
        {"here, the first held on the way; the second nine minutes on", kHere, Fate::kHeld, false, 540, Fate::kAnswered,
         AnswerKind::Ok, true, 0, 1},
        {"here, the first held on the way; the second eleven minutes on", kHere, Fate::kHeld, false, 660,
         Fate::kAnswered, AnswerKind::Ok, false, 1, 2},
        {"elsewhere, the first's id did not read; the second lost a minute on", kElsewhere, Fate::kGarbled, false, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
        {"elsewhere, the first answered; the second lost a minute on", kElsewhere, Fate::kAnswered, false, 60,
         Fate::kLostBefore, AnswerKind::Lost, false, 0, 1},
    };
    for (const auto& c : cases) {
        TopUpTwice twice;
        const std::optional<Answer<Booking>> first = twice.Book(c.first, c.firstAt);
        ASSERT_TRUE(first) << c.what;
        if (c.damaged) twice.DamageRecords();
        twice.Server().Pass(c.apart);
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
