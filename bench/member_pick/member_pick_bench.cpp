// The pick list of a member search with 10,000 hits, under Wine: from the
// answer text to the grid shown and painted, through the search window's
// own steps (reading the answer, filling BASFINDMEMBER, WINMEMBERFINDEX).
// Two runs warm up, seven are timed; prints the medians of each step and of
// the whole, the process's CPU time per run, and the target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "data/grid/framework_browser.h"
#include "members/search/find_member_table.h"
#include "members/search/member_pick.h"
#include "platform/http/chttp.h"
#include "link/server/pages/member_search.h"
#include "platform/gui/app.h"
#include "windows/app/app_object.h"
#include "../run_timing.h"

namespace brinsolate {

using bench::Median;
using bench::Milliseconds;
using bench::ProcessCpuMilliseconds;
namespace {

constexpr int kMembers = 10000;
constexpr int kWarmUps = 2;
constexpr int kRuns = 7;

// The answer of "/jsphp/pelangcari.php" for 10,000 members, as the server writes it.
std::string MemberSearchAnswerText() {
    std::string text = "{\"records\":" + std::to_string(kMembers) + ",\"rows\":[";
    for (int i = 1; i <= kMembers; ++i) {
        const std::string n = std::to_string(i);
        if (i > 1) text += ',';
        text += "{\"id\":" + n + ",\"kode\":\"M" + std::string(6 - std::min<size_t>(6, n.size()), '0') + n +
                "\",\"nama\":\"Member Number " + n + " Santoso\",\"alamat\":\"Jl. Merdeka No. " + n +
                ", Jakarta Pusat\",\"telepon\":\"021-555-" + n + "\",\"noktp\":\"31710000" + n +
                "\",\"jeniskel\":" + std::to_string(i % 2) + ",\"tgllahir\":\"1990-01-31\",\"email\":\"member" + n +
                "@example.com\",\"catatan\":\"Registered at the head office, card " + n +
                "\",\"nonaktif\":\"\",\"EmptyPIN\":false}";
    }
    return text + "]}";
}

// The pick list shown without its modal loop, so the run can time it.
class ShownPickList : public WINMEMBERFINDEX {
public:
    void EXECMODAL() override {}
};

struct PickRun {
    double read, fill, window, whole, cpu;
};

PickRun RunOnce(const std::string& answer) {
    const double cpuBefore = ProcessCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    const Answer<MemberSearch> read = ReadMemberSearch({HttpOutcome::Answered, answer});
    const auto readDone = std::chrono::steady_clock::now();
    auto table = std::make_shared<BASFINDMEMBER>();
    table->AppendMembers(read.value.members);
    const auto filled = std::chrono::steady_clock::now();
    ShownPickList pick;
    pick.INIT(nullptr, table);
    pick.SHOW();
    ::UpdateWindow(pick.Grid()->HANDLE());
    const auto shown = std::chrono::steady_clock::now();
    if (table->LASTREC() != uint32_t(kMembers) || !::IsWindowVisible(pick.Grid()->HANDLE()))
        std::fprintf(stderr, "member_pick_bench: the pick list did not show %d members\n", kMembers);
    return {Milliseconds(start, readDone), Milliseconds(readDone, filled), Milliseconds(filled, shown),
            Milliseconds(start, shown), ProcessCpuMilliseconds() - cpuBefore};
}

int RunMemberPickBench() {
    _APP app;
    SetAppObject_(&app);
    const std::string answer = MemberSearchAnswerText();
    for (int i = 0; i < kWarmUps; ++i) RunOnce(answer);
    std::vector<double> read, fill, window, whole, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const PickRun run = RunOnce(answer);
        read.push_back(run.read);
        fill.push_back(run.fill);
        window.push_back(run.window);
        whole.push_back(run.whole);
        cpu.push_back(run.cpu);
        ApplicationExec(1);
    }
    SetAppObject_(nullptr);
    std::printf("answer of %d members, %zu bytes; median of %d runs after %d warm-ups\n", kMembers, answer.size(),
                kRuns, kWarmUps);
    std::printf("%-34s %9.1f ms\n", "read the answer (JSON)", Median(read));
    std::printf("%-34s %9.1f ms\n", "fill BASFINDMEMBER", Median(fill));
    std::printf("%-34s %9.1f ms\n", "WINMEMBERFINDEX shown and painted", Median(window));
    std::printf("%-34s %9.1f ms (CPU %.1f ms), target < 300 ms: %s\n", "answer text to pick grid shown", Median(whole),
                Median(cpu), Median(whole) < 300 ? "met" : "MISSED");
    return 0;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::RunMemberPickBench(); }
