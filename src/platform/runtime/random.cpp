#include "platform/runtime/random.h"

#include <mutex>
#include <random>

#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

std::mutex randomLock;
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

// 53 random bits as a fraction; std::generate_canonical is not the same on
// every standard library.
double NextFraction() {
    std::mt19937& g = Generator();
    const uint64_t high = g() >> 5;                                       // 27 bits
    const uint64_t low = g() >> 6;                                        // 26 bits
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;  // 2^53
}

}  // namespace

double Random() {
    std::lock_guard guard(randomLock);
    return NextFraction();
}

double Random(uint32_t seed) {
    const uint32_t start = seed != 0 ? seed : Services().RandomSeed();
    std::lock_guard guard(randomLock);
    Generator().seed(start);
    return NextFraction();
}

}  // namespace brinsolate
