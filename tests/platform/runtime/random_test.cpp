/*
 * Checks Random as a seeded generator. A call with a seed starts a sequence, calls without one
 * continue it, and seed 0 takes its seed from the recording services.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/random.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// Seeds with the first call and draws 999 more, 1000 numbers in all.
std::vector<double> Sequence(uint32_t seed) {
    std::vector<double> numbers{Random(seed)};
    for (int i = 0; i < 999; ++i) numbers.push_back(Random());
    return numbers;
}

TEST(Random, SameSeedSameSequenceInRange) {
    const std::vector<double> first = Sequence(7);
    EXPECT_EQ(Sequence(7), first);
    EXPECT_NE(Sequence(8), first);
    double sum = 0;
    for (double r : first) {
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        sum += r;
    }
    // The mean of 1000 draws from [0, 1) must land within 0.05 of one half.
    EXPECT_NEAR(sum / first.size(), 0.5, 0.05);
}

TEST(Random, SeedZeroTakesTheClockSeed) {
    RecordingServices seam;
    seam.randomSeed = 99;
    // Both calls start a sequence, so equal first numbers show that 0 was replaced by the seam's
    // seed of 99.
    EXPECT_EQ(Random(0), Random(99));
}

}  // namespace
}  // namespace brinsolate
