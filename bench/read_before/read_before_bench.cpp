// The client half of the read-before benchmark (run.sh): what a top-up's or
// deduct's Save reads before the booking goes, timed under Wine through the
// program's own session (NewSession, logged in on the scope as the tests
// log in) against the test server, for members whose histories run.sh made.
// Five ways, taking turns run by run so that each meets the same load:
//   page         the page alone: "/jsphp/mutasilist.php" posted in a fresh
//                frame (process code and page), its answer not read;
//   old          the read before as it was: MemberHistory into a BASMUTATION,
//                the id of its last row;
//   new          the read before as it is: MemberHistoryRows and RowsPlacing;
//   old reading  the old read of the page's answer already in memory
//                (ReadHistoryAnswer and the last row), without the request;
//   new reading  the same for the new read (ReadHistoryRows, RowsPlacing).
// Each warms up twice, then RUNS are timed. Every read must list the
// member's ROWS bookings and all must name the same last row, else the
// bench fails. Prints one line per member, in milliseconds:
//   ROWS BYTES PAGE OLD NEW OLD_READING NEW_READING
//
//   read_before_bench SCOPE RUNS ROWS:MEMBER_ID...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "link/records/history_table.h"
#include "link/server/lost_booking_search.h"
#include "link/server/page_request.h"
#include "link/server/pages/history_answer.h"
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

// What one way read: whether it read, the answer (the page alone), or the
// rows and the last row's id (a read).
struct Read {
    bool ok = false;
    std::string answer;
    std::uint32_t rows = 0;
    std::int32_t last = 0;
};

// The old read's end: the history table's rows and its last row's id.
Read LastOfTable(BASMUTATION& history) {
    if (history.LASTREC() < 1) return {true, {}, 0, 0};
    history.GOTO(history.LASTREC());
    return {true, {}, history.LASTREC(), static_cast<std::int32_t>(history.FIELDGET(Value("ID")).AsLong())};
}

// The new read's end: the rows and the last row RowsPlacing keeps.
Read LastOfRows(const std::vector<HistoryRow>& rows) {
    return {true, {}, static_cast<std::uint32_t>(rows.size()), RowsPlacing(rows).last};
}

Read PageAlone(std::int32_t memberId, const std::string&) {
    HttpAnswer answer = PostPage(Session(), "/jsphp/mutasilist.php", {{"id", Value(memberId)}});
    const bool history = answer.outcome == HttpOutcome::Answered && answer.text.starts_with("{\"records\":");
    return {history, std::move(answer.text), 0, 0};
}

Read OldReadBefore(std::int32_t memberId, const std::string&) {
    BASMUTATION history;
    return MemberHistory(Session(), memberId, history).Ok() ? LastOfTable(history) : Read{};
}

Read NewReadBefore(std::int32_t memberId, const std::string&) {
    const Answer<std::vector<HistoryRow>> history = MemberHistoryRows(Session(), memberId);
    return history.Ok() ? LastOfRows(history.value) : Read{};
}

// The old and the new read of an answer already in memory: the client's own
// share of each, without the request.
Read OldReading(std::int32_t, const std::string& answer) {
    BASMUTATION history;
    std::string error;
    return ReadHistoryAnswer(answer, history, error) ? LastOfTable(history) : Read{};
}

Read NewReading(std::int32_t, const std::string& answer) {
    std::vector<HistoryRow> rows;
    std::string error;
    return ReadHistoryRows(answer, rows, error) ? LastOfRows(rows) : Read{};
}

// Times the ways `runs` times after the warm-ups, each run in another order
// (the readings in memory read the page's first answer); FALSE when a read
// did not list the member's bookings whole, or named another last row.
bool TimeMember(const Member& member, int runs) {
    using Way = Read (*)(std::int32_t, const std::string&);
    constexpr int kWays = 5;
    const Way ways[kWays] = {&PageAlone, &OldReadBefore, &NewReadBefore, &OldReading, &NewReading};
    std::vector<double> times[kWays];
    Read reads[kWays];
    const std::string answer = PageAlone(member.id, {}).answer;
    bool whole = true;
    for (int run = -kWarmUps; run < runs; ++run) {
        for (int turn = 0; turn < kWays; ++turn) {
            const int way = (turn + run + kWarmUps) % kWays;
            const auto start = std::chrono::steady_clock::now();
            reads[way] = ways[way](member.id, answer);
            const auto end = std::chrono::steady_clock::now();
            if (run >= 0) times[way].push_back(Milliseconds(start, end));
        }
        whole = whole && reads[0].ok;
        for (int way = 1; way < kWays; ++way)
            whole = whole && reads[way].ok && reads[way].rows == member.rows && reads[way].last == reads[2].last;
        whole = whole && (member.rows == 0 || reads[2].last != 0);
    }
    std::printf("%u %zu %.2f %.2f %.2f %.2f %.2f\n", member.rows, reads[0].answer.size(), Median(times[0]),
                Median(times[1]), Median(times[2]), Median(times[3]), Median(times[4]));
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
