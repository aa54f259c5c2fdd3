// Reading and writing the server's texts with our reader and writer and with
// two well-known libraries, on the same inputs in one run. Every case first
// checks that its library read (or, read back, wrote) the same document as
// RapidJSON reads from the input. The run closes with our best times against
// RapidJSON's reader and writer (and nlohmann's writer), then the peak memory
// of a whole process that builds, reads and writes the page with each.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "../peer_ratio.h"
#include "bench_texts.h"
#include "core/json/json_parser.h"
#include "peak_memory.h"
#include "tree_digest.h"

namespace brinsolate::bench {
namespace {

// Argument 0: the member page; 1: the login answer.
const std::string& Input(const benchmark::State& state) {
    return state.range(0) == 0 ? LargeMemberPage() : LoginAnswer();
}

// What RapidJSON reads from `text`: the document every case must agree with.
TreeDigest ReadByRapidJSON(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    return document.HasParseError() ? TreeDigest{} : DigestOf(document);
}

const TreeDigest& Expected(const benchmark::State& state) {
    static const TreeDigest page = ReadByRapidJSON(LargeMemberPage());
    static const TreeDigest answer = ReadByRapidJSON(LoginAnswer());
    return state.range(0) == 0 ? page : answer;
}

// Skips the case when `digest` is not the input's document.
bool Agrees(benchmark::State& state, const TreeDigest& digest, const char* what) {
    if (digest.values > 0 && digest.SameAs(Expected(state))) return true;
    state.SkipWithError(what);
    return false;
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
    JSONPARSER checked;
    checked.LOADFROMSTRING(text);
    if (!Agrees(state, checked.ROOTJSON() ? DigestOf(*checked.ROOTJSON()) : TreeDigest{}, "our tree differs")) return;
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
    if (!Agrees(state, ReadByRapidJSON(nlohmann::json::parse(text).dump()), "nlohmann's tree differs")) return;
    Measure(state, [&] {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
        return text.size();
    });
}

void Write_Brinsolate(benchmark::State& state) {
    JSONPARSER parser;
    parser.LOADFROMSTRING(Input(state));
    if (!Agrees(state, ReadByRapidJSON(parser.SAVETOSTRING(false)), "our text differs")) return;
    Measure(state, [&] {
        const std::string text = parser.SAVETOSTRING(false);
        benchmark::DoNotOptimize(text.data());
        return text.size();
    });
}

// Into RapidJSON's own string buffer, as its users write.
std::size_t WriteByRapidJSON(const rapidjson::Document& document, rapidjson::StringBuffer& buffer) {
    buffer.Clear();
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetSize();
}

void Write_RapidJSON(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(Input(state).data(), Input(state).size());
    rapidjson::StringBuffer buffer;
    WriteByRapidJSON(document, buffer);
    if (!Agrees(state, ReadByRapidJSON(buffer.GetString()), "RapidJSON's text differs")) return;
    Measure(state, [&] {
        rapidjson::StringBuffer text;
        const std::size_t size = WriteByRapidJSON(document, text);
        benchmark::DoNotOptimize(text.GetString());
        return size;
    });
}

void Write_Nlohmann(benchmark::State& state) {
    const auto document = nlohmann::json::parse(Input(state));
    if (!Agrees(state, ReadByRapidJSON(document.dump()), "nlohmann's text differs")) return;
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
BENCHMARK(Write_RapidJSON)->Apply(Inputs);
BENCHMARK(Write_Nlohmann)->Apply(Inputs);

// A whole process's work on the page, for its peak memory: the page built,
// then read and written by one library ("ours", "rapidjson"), or neither
// ("text": what the page itself costs).
int BuildReadAndWriteThePage(const char* library) {
    const std::string& page = LargeMemberPage();
    if (std::strcmp(library, "ours") == 0) {
        JSONPARSER parser;
        if (!parser.LOADFROMSTRING(page)) return 1;
        return parser.SAVETOSTRING(false).empty() ? 1 : 0;
    }
    if (std::strcmp(library, "rapidjson") == 0) {
        rapidjson::Document document;
        document.Parse(page.data(), page.size());
        rapidjson::StringBuffer buffer;
        return document.HasParseError() || WriteByRapidJSON(document, buffer) == 0 ? 1 : 0;
    }
    return page.empty() ? 1 : 0;
}

void PrintPeakMemory() {
    const long text = PeakOfChildRun("--peak=text");
    const long ours = PeakOfChildRun("--peak=ours");
    const long peer = PeakOfChildRun("--peak=rapidjson");
    if (text < 0 || ours < 0 || peer < 0) {
        std::printf("peak memory: a process could not be measured\n");
        return;
    }
    std::printf(
        "peak memory of a process that builds, reads and writes the page: ours %.1f MiB, RapidJSON %.1f MiB; "
        "ratio %.2f (the page text alone: %.1f MiB; above it %.2f)\n",
        ours / 1024.0, peer / 1024.0, double(ours) / double(peer), text / 1024.0,
        double(ours - text) / double(peer - text));
}

std::string SizeText(std::size_t bytes) {
    char text[48];
    if (bytes >= 1 << 20) std::snprintf(text, sizeof text, "%.1f MiB (%zu bytes)", bytes / double(1 << 20), bytes);
    else std::snprintf(text, sizeof text, "%.1f KiB (%zu bytes)", bytes / 1024.0, bytes);
    return text;
}

}  // namespace
}  // namespace brinsolate::bench

// Repeats every case five times unless told otherwise; the ratios compare
// the best runs. "--peak=LIBRARY" is the child run of the memory figure.
int main(int argc, char** argv) {
    using namespace brinsolate::bench;
    if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) {
        const int result = BuildReadAndWriteThePage(argv[1] + 7);
        std::printf("%ld\n", OwnPeakKiB());
        return result;
    }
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
    PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::string page = "the " + SizeText(LargeMemberPage().size()) + " page";
    const std::string answer = "the " + SizeText(LoginAnswer().size()) + " answer";
    reporter.PrintRatio(("read " + page).c_str(), "Read_Brinsolate/0", "Read_RapidJSON/0");
    reporter.PrintRatio(("read " + answer).c_str(), "Read_Brinsolate/1", "Read_RapidJSON/1");
    reporter.PrintRatio(("write " + page).c_str(), "Write_Brinsolate/0", "Write_RapidJSON/0");
    reporter.PrintRatio(("write " + answer).c_str(), "Write_Brinsolate/1", "Write_RapidJSON/1");
    reporter.PrintRatio(("write " + page).c_str(), "Write_Brinsolate/0", "Write_Nlohmann/0");
    reporter.PrintRatio(("write " + answer).c_str(), "Write_Brinsolate/1", "Write_Nlohmann/1");
    PrintPeakMemory();
    return 0;
}
