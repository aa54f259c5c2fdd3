// What a request sent once does, about to go again, about each record that
// may be the same request (sent_requests.h): look it up on the server, take
// what was found for its answer, put it to the operator, or go. One function
// decides, by the record, what its look-up found, the clocks and the
// operator's answer; its table: src/link/server/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/server/clock_readings.h"
#include "link/server/sent_request.h"

namespace brinsolate {

// What came of looking a request up on the server.
struct LookedUp {
    enum class Result { kNotLookedUp, kFound, kNotThere, kCannotTell };
    Result result = Result::kNotLookedUp;
    std::int32_t id = 0;  // kFound: its booking's or member's id
    // kFound: how the operator knows it again ("the member's history shows it
    // booked on 02/04/2024 at 10:42"); kCannotTell: what may be it, when
    // something was read ("the member's history shows one alike booked on
    // ...").
    std::string found;
    // kFound: the values of the "Ok:" answer the server would have given for it.
    std::string okValues;
    // kFound, a new member: it has a PIN, which only its save's answer carried.
    bool pinUnseen = false;
    RowsBefore rows;  // what was read now: a request sent next is looked for after it
};

// How the operator's questions name a request.
struct RequestNames {
    std::string what;      // "The top-up of 4.000,00 (remark "cash") for this member sent"
    std::string unknown;   // what a record that does not read whole is: "A booking for this member sent"
    std::string done;      // "booked"
    std::string notYet;    // "is not in the member's history yet"
    std::string notShown;  // one known done that the look-up does not find: "the member's history does not show it"
    std::string check;     // "check the member's history before booking it again"
    std::string sendNow;   // "Book this top-up now ?"
    // What No does when one was found: "No keeps that booking as this one and books nothing now".
    std::string keepFound;
};

// A step of a repeat's decision about a record that may be the same request.
struct RepeatStep {
    enum class Act {
        kLookUp,     // look the record up on the server, and decide again with what was found
        kAsk,        // put `question` to the operator, and decide again with the answer
        kTakeFound,  // what was found is the repeat's answer: nothing is sent
        kKeep,       // nothing is sent now
        kSend,       // the record does not hold the repeat back
    };
    // What becomes of the record.
    enum class Then {
        kUnchanged,
        kAnswered,   // done under its id, or the id found
        kUnknownId,  // it may have been done, under an id never known
        kForget,
    };
    Act act = Act::kSend;
    Then then = Then::kUnchanged;
    std::string question;  // kAsk, Yes meaning: send the repeat now
};

// How long after a request went a repeat that finds it takes it for its own
// answer without asking: the operator's Save after the box of the lost
// answer, or after a restart. Later the customer may be paying again.
inline constexpr long long kRepeatFollowsMinutes = 10;

// What `repeat`, about to go to its server, does about `record`, which may
// be the same request (MayBe), by what its look-up `found`, the clocks now,
// and the operator's answer `yes` once asked. `names` name the record.
RepeatStep DecideRepeat(const SentRequest& record, const SentRequest& repeat, const LookedUp& found,
                        const ClockReadings& now, const RequestNames& names, std::optional<bool> yes = std::nullopt);

}  // namespace brinsolate
