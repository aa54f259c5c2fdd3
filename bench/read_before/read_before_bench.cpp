// The client half of the read-before benchmark (run.sh): what a top-up's or
// deduct's Save reads before the booking goes, timed under Wine through the
// program's own session (NewSession, logged in on the scope as the tests
// log in) against the test server, for members whose histories run.sh made.
// Three ways, taking turns run by run so that each meets the same load:
//   page  the page alone: "/jsphp/mutasilist.php" posted in a fresh frame
//         (process code and page), its answer not read;
//   old   the read before as it was: MemberHistory into a BASMUTATION, the
//         id of its last row;
//   new   the read before as it is: MemberHistoryRows and RowsPlacing.
// Each warms up twice, then RUNS are timed. Every timed read must list the
// member's ROWS bookings and old and new must name the same last row, else
// the bench fails. Prints one line per member, in milliseconds:
//   ROWS BYTES PAGE OLD NEW
//
//   read_before_bench SCOPE RUNS ROWS:MEMBER_ID...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/records/history_table.h"
#include "link/server/lost_booking_search.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_history.h"
#include "link/server/server_session.h"
#include "live_server.h"
#include "windows/app/app_object.h"
#include "../run_timing.h"

namespace brinsolate {

using bench::Median;
using bench::Milliseconds;
namespace {

constexpr int kWarmUps = 2;

struct Member {
    std::uint32_t rows = 0;
    std::int32_t id = 0;
};

// What one way read: whether it read, the answer's length (the page alone),
// or the rows and the last row's id (a read before).
struct Read {
    bool ok = false;
    std::size_t bytes = 0;
    std::uint32_t rows = 0;
    std::int32_t last = 0;
};

Read PageAlone(std::int32_t memberId) {
    const HttpAnswer answer = PostPage(Session(), "/jsphp/mutasilist.php", {{"id", Value(memberId)}});
    const bool history = answer.outcome == HttpOutcome::Answered && answer.text.starts_with("{\"records\":");
    return {history, answer.text.size(), 0, 0};
}

Read OldReadBefore(std::int32_t memberId) {
    BASMUTATION history;
    if (!MemberHistory(Session(), memberId, history).Ok()) return {};
    if (history.LASTREC() < 1) return {true, 0, 0, 0};
    history.GOTO(history.LASTREC());
    return {true, 0, history.LASTREC(), static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong())};
}

Read NewReadBefore(std::int32_t memberId) {
    const Answer<std::vector<HistoryRow>> history = MemberHistoryRows(Session(), memberId);
    if (!history.Ok()) return {};
    const RowsBefore placing = RowsPlacing(history.value);
    return {true, 0, static_cast<std::uint32_t>(history.value.size()), placing.last};
}

// Times the three ways `runs` times after the warm-ups, each run in another
// order; FALSE when a read before did not list the member's bookings whole.
bool TimeMember(const Member& member, int runs) {
    using Way = Read (*)(std::int32_t);
    const Way ways[3] = {&PageAlone, &OldReadBefore, &NewReadBefore};
    std::vector<double> times[3];
    Read reads[3];
    bool whole = true;
    for (int run = -kWarmUps; run < runs; ++run) {
        for (int turn = 0; turn < 3; ++turn) {
            const int way = (turn + run + kWarmUps) % 3;
            const auto start = std::chrono::steady_clock::now();
            reads[way] = ways[way](member.id);
            const auto end = std::chrono::steady_clock::now();
            if (run >= 0) times[way].push_back(Milliseconds(start, end));
        }
        const bool sameLast = reads[1].last == reads[2].last && (member.rows == 0 || reads[2].last != 0);
        if (!reads[0].ok || !reads[1].ok || !reads[2].ok || reads[1].rows != member.rows ||
            reads[2].rows != member.rows || !sameLast)
            whole = false;
    }
    std::printf("%u %zu %.2f %.2f %.2f\n", member.rows, reads[0].bytes, Median(times[0]), Median(times[1]),
                Median(times[2]));
    if (!whole)
        std::fprintf(stderr, "read_before_bench: member %d: a read did not list its %u bookings whole\n", member.id,
                     member.rows);
    return whole;
}

int RunReadBeforeBench(int argc, char** argv) {
    if (testing::Environment("BRI_TEST_SERVER").empty() || argc < 4) {
        std::fprintf(stderr, "usage: read_before_bench SCOPE RUNS ROWS:MEMBER_ID... (under scripts/with-wine.sh)\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<Member> members;
    for (int a = 3; a < argc; ++a) {
        const std::string pair = argv[a];
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos) return 2;
        members.push_back({static_cast<std::uint32_t>(std::stoul(pair.substr(0, colon))),
                           static_cast<std::int32_t>(std::stol(pair.substr(colon + 1)))});
    }
    // The program's application object: a request lets the window queue run while it waits.
    _APP app;
    SetAppObject_(&app);
    NewSession("WINETEST");
    testing::LogIn(Session(), argv[1]);
    bool whole = true;
    for (const Member& member : members) whole = TimeMember(member, runs) && whole;
    SetAppObject_(nullptr);
    return whole ? 0 : 1;
}

}  // namespace
}  // namespace brinsolate

int main(int argc, char** argv) { return brinsolate::RunReadBeforeBench(argc, argv); }
