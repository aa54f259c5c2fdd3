// Reading and writing the server's texts with our reader and writer and with
// two well-known libraries, on the same inputs in one run; closes with our
// best times against RapidJSON's (reading) and nlohmann's (writing).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>

#include <nlohmann/json.hpp>

#include "../peer_ratio.h"
#include "bench_texts.h"
#include "core/json/json_parser.h"

namespace brinsolate::bench {
namespace {

// Argument 0: the 10 MB member page; 1: the 2 KB login answer.
const std::string& Input(const benchmark::State& state) {
    return state.range(0) == 0 ? LargeMemberPage() : LoginAnswer();
}

// Runs `once` untimed a few times first, so that every library works in the
// steady state of a long-running client: the heap has settled (the first
// large blocks are mapped fresh from the system, which is slow on a virtual
// machine and no measure of the parser). Then times it. `once` answers the
// number of text bytes it handled.
template <class Once>
void Measure(benchmark::State& state, Once once) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) once();
    std::size_t bytes = 0;
    for (auto _ : state) bytes += once();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void Read_Brinsolate(benchmark::State& state) {
    const std::string& text = Input(state);
    Measure(state, [&] {
        JSONPARSER parser;
        if (!parser.LOADFROMSTRING(text)) state.SkipWithError(parser.CERRMSG.c_str());
        benchmark::DoNotOptimize(parser.ROOTJSON());
        return text.size();
    });
}

void Read_RapidJSON(benchmark::State& state) {
    const std::string& text = Input(state);
    Measure(state, [&] {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError()) state.SkipWithError("RapidJSON parse error");
        benchmark::DoNotOptimize(document);
        return text.size();
    });
}

void Read_Nlohmann(benchmark::State& state) {
    const std::string& text = Input(state);
    Measure(state, [&] {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
        return text.size();
    });
}

void Write_Brinsolate(benchmark::State& state) {
    JSONPARSER parser;
    parser.LOADFROMSTRING(Input(state));
    Measure(state, [&] {
        const std::string text = parser.SAVETOSTRING(false);
        benchmark::DoNotOptimize(text.data());
        return text.size();
    });
}

void Write_Nlohmann(benchmark::State& state) {
    const auto document = nlohmann::json::parse(Input(state));
    Measure(state, [&] {
        const std::string text = document.dump();
        benchmark::DoNotOptimize(text.data());
        return text.size();
    });
}

void Inputs(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond); }
BENCHMARK(Read_Brinsolate)->Apply(Inputs);
BENCHMARK(Read_RapidJSON)->Apply(Inputs);
BENCHMARK(Read_Nlohmann)->Apply(Inputs);
BENCHMARK(Write_Brinsolate)->Apply(Inputs);
BENCHMARK(Write_Nlohmann)->Apply(Inputs);

}  // namespace
}  // namespace brinsolate::bench

// Repeats every case five times unless told otherwise; the ratios compare the best runs.
int main(int argc, char** argv) {
    // The heap keeps what it was given, as in a long-running client. Left to
    // itself glibc gives freed memory back to the system until the first
    // large block is freed, and then keeps it: a library's figure would
    // depend on what ran before it (each page taken back costs a fault).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    brinsolate::bench::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatio("read the 10 MB page", "Read_Brinsolate/0", "Read_RapidJSON/0");
    reporter.PrintRatio("read the 2 KB answer", "Read_Brinsolate/1", "Read_RapidJSON/1");
    reporter.PrintRatio("write the 10 MB page", "Write_Brinsolate/0", "Write_Nlohmann/0");
    reporter.PrintRatio("write the 2 KB answer", "Write_Brinsolate/1", "Write_Nlohmann/1");
    return 0;
}
