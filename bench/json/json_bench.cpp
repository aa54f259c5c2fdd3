// Reading and writing the server's texts with our reader and writer and with
// two well-known libraries, on the same inputs in one run.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <nlohmann/json.hpp>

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

void Inputs(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); }
BENCHMARK(Read_Brinsolate)->Apply(Inputs);
BENCHMARK(Read_RapidJSON)->Apply(Inputs);
BENCHMARK(Read_Nlohmann)->Apply(Inputs);
BENCHMARK(Write_Brinsolate)->Apply(Inputs);
BENCHMARK(Write_Nlohmann)->Apply(Inputs);

}  // namespace
}  // namespace brinsolate::bench

BENCHMARK_MAIN();
