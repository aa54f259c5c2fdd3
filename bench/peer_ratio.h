#pragma once
// The console report of a benchmark run, plus each case's best CPU and wall
// time over its repetitions (on a shared machine the best run is the one
// least disturbed), and lines that set our case against a peer's case
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace brinsolate::bench {

class PeerRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            Best& best = best_[run.benchmark_name()];
            const double iterations = static_cast<double>(run.iterations);
            best.cpu = std::min(best.cpu, run.cpu_accumulated_time / iterations);
            best.wall = std::min(best.wall, run.real_accumulated_time / iterations);
        }
    }

    // "label: ours ... peer ... ratio ..." in microseconds, CPU and wall, or
    // nothing when either case did not run.
    void PrintRatio(const char* label, const std::string& ours, const std::string& peer) const {
        const auto o = best_.find(ours), p = best_.find(peer);
        if (o == best_.end() || p == best_.end()) return;
        std::printf("%s: ours %.1f us CPU / %.1f us wall, %s %.1f us CPU / %.1f us wall; ratio %.2f CPU, %.2f wall\n",
                    label, o->second.cpu * 1e6, o->second.wall * 1e6, peer.c_str(), p->second.cpu * 1e6,
                    p->second.wall * 1e6, o->second.cpu / p->second.cpu, o->second.wall / p->second.wall);
    }

private:
    struct Best {
        double cpu = std::numeric_limits<double>::infinity();  // seconds per iteration
        double wall = std::numeric_limits<double>::infinity();
    };
    std::map<std::string, Best> best_;
};

}  // namespace brinsolate::bench
