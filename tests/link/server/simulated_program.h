// One run of the program against the server in memory (simulated_server.h):
// its session's link, each post of which meets the fate a test chooses for
// it (answered, refused, lost before the server or after it, replaced by a
// gateway's page, garbled after "Ok:", held on the way, or the program
// killed around it), and the user's registry key in memory, each write of
// which may be the program's last.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "link/server/page_link.h"
#include "link/server/sent_requests.h"
#include "platform/runtime/services.h"
#include "memory_sections.h"
#include "simulated_server.h"

namespace brinsolate::test {

// The program killed: its stack unwinds to the operator, who starts it again.
struct Killed {};

// This computer's clock at `seconds` since 1970, as Services().Now() answers it.
LocalTime LocalTimeAt(long long seconds);

// TRUE for the pages that book or register.
bool Makes(std::string_view path);

// What one post meets on its way.
enum class Fate {
    kAnswered,
    kRefused,
    kNotSent,
    kLostBefore,
    kLostAfter,
    kReplaced,
    kGarbled,
    kHeld,
    kKillBefore,
    kKillAfter,
    kShort,  // a history answered without its newest rows (PostFate::heldFor of them), a member search with none
};

// "lost after the server", for a test's log.
const char* FateName(Fate fate);

// A fate, and for a post held on the way the seconds until it reaches the
// server (for a short history, how many of its newest rows it lacks).
struct PostFate {
    Fate fate = Fate::kAnswered;
    long long heldFor = 0;
};

class ProgramRun : public PageLink {
public:
    // `registry` is the user's registry key, each write of which may be the
    // program's last (`beforeWrite` throws Killed there). What a post books
    // or registers carries the tag `intent`, and its id is added to `madeNow`.
    ProgramRun(SimulatedServer& server, KeptSections& registry, std::function<void()> beforeWrite, std::string address,
               std::function<PostFate(std::string_view)> fate, const int& intent, std::vector<std::int32_t>& madeNow);

    HttpAnswer Post(std::string_view path, PageFields fields) override;
    HttpAnswer PostOnce(std::string_view path, PageFields fields) override { return Post(path, fields); }
    const std::string& ServerAddress() const override { return address_; }
    const std::string& ComputerName() const override { return computer_; }
    SentRequests& Unanswered() override { return sent_; }
    CarriedServerClock& ServerClockKept() override { return clock_; }
    CarriedServerClock::Seconds MonotonicSeconds() const override { return server_.seconds; }

private:
    std::string Handled(std::string_view path, const PageForm& form);

    SimulatedServer& server_;
    std::string address_;
    std::string computer_ = "COUNTER-1";
    std::function<PostFate(std::string_view)> fate_;
    const int& intent_;
    std::vector<std::int32_t>& madeNow_;
    SentRequests sent_;
    CarriedServerClock clock_;
};

}  // namespace brinsolate::test
