// A member's history of 10,000 bookings, under Wine: from the answer text
// to the balance caption (the balance station's own steps: the answer read
// into BASMUTATION, the last row's balance in the money picture), and the
// history window WINMUTATION opened on that table, shown and painted. Two
// runs warm up, seven are timed; prints the medians, the process's CPU time
// per run, and the target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/helpers/number_helpers.h"
#include "data/grid/framework_browser.h"
#include "link/server/pages/history_answer.h"
#include "members/history/mutation_window.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "platform/gui/app.h"
#include "link/server/server_session.h"
#include "windows/app/app_object.h"
#include "../run_timing.h"

namespace brinsolate {

using bench::Median;
using bench::Milliseconds;
using bench::ProcessCpuMilliseconds;
namespace {

constexpr int kBookings = 10000;
constexpr int kWarmUps = 2;
constexpr int kRuns = 7;
constexpr const char* kBenchMoneyPicture = "999,999,999.99";

// The answer of "/jsphp/mutasilist.php" for 10,000 bookings, as the server writes it.
std::string HistoryAnswerText() {
    std::string text = "{\"records\":" + std::to_string(kBookings) + ",\"rows\":[";
    for (int i = 1; i <= kBookings; ++i) {
        const std::string n = std::to_string(i);
        if (i > 1) text += ',';
        text += "{\"id\":" + n + ",\"tanggal\":\"2024" + (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) +
                "15\",\"pukul\":\"10:" + std::to_string(10 + i % 50) + "\",\"catatan\":\"Top-up at the counter, " +
                "receipt " + n + "\",\"debet\":" + std::to_string(1000 + i) +
                ",\"kredit\":0,\"saldo\":" + std::to_string(1000 * i) +
                ".5,\"cabang\":\"Head Office\",\"inputIP\":\"192.168.1." + std::to_string(i % 250) +
                "\",\"inputComputer\":\"COUNTER-" + std::to_string(i % 9) + "\"}";
    }
    return text + "]}";
}

// The history window shown without its modal loop, so the run can time it.
class ShownHistory : public WINMUTATION {
public:
    void EXECMODAL() override {}
};

struct HistoryRun {
    double balance, window, cpu;
};

HistoryRun RunOnce(const std::string& answer, const std::shared_ptr<DBMEMBER>& member) {
    const double cpuBefore = ProcessCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    auto history = std::make_shared<BASMUTATION>();
    std::string error;
    ReadHistoryAnswer(answer, *history, error);
    history->GOBOTTOM();
    const std::string caption = VOTRANSFORM(history->FIELDGET(Value("SALDO")).AsFloat(), kBenchMoneyPicture);
    const auto balanceShown = std::chrono::steady_clock::now();
    ShownHistory window;
    window.INIT(nullptr, member, history);
    window.SHOW();
    ::UpdateWindow(window.Grid()->HANDLE());
    const auto shown = std::chrono::steady_clock::now();
    if (history->LASTREC() != uint32_t(kBookings) || caption.find("10.000.000,50") == std::string::npos ||
        !::IsWindowVisible(window.Grid()->HANDLE()))
        std::fprintf(stderr, "history_bench: the history of %d bookings was not shown (%s)\n", kBookings,
                     caption.c_str());
    return {Milliseconds(start, balanceShown), Milliseconds(balanceShown, shown), ProcessCpuMilliseconds() - cpuBefore};
}

int RunHistoryBench() {
    _APP app;
    SetAppObject_(&app);
    TheBranch().CVALUEPICT = kBenchMoneyPicture;
    auto member = std::make_shared<DBMEMBER>();
    member->CKODE = "M-1";
    member->CNAMA = "Member With History";
    const std::string answer = HistoryAnswerText();
    for (int i = 0; i < kWarmUps; ++i) RunOnce(answer, member);
    std::vector<double> balance, window, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const HistoryRun run = RunOnce(answer, member);
        balance.push_back(run.balance);
        window.push_back(run.window);
        cpu.push_back(run.cpu);
        ApplicationExec(1);
    }
    SetAppObject_(nullptr);
    std::printf("history of %d bookings, %zu bytes; median of %d runs after %d warm-ups (CPU %.1f ms a run)\n",
                kBookings, answer.size(), kRuns, kWarmUps, Median(cpu));
    std::printf("%-40s %9.1f ms, target < 300 ms: %s\n", "answer text to balance caption", Median(balance),
                Median(balance) < 300 ? "met" : "MISSED");
    std::printf("%-40s %9.1f ms, target < 300 ms: %s\n", "WINMUTATION shown and painted", Median(window),
                Median(window) < 300 ? "met" : "MISSED");
    return 0;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::RunHistoryBench(); }
