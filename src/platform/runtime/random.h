// The runtime's random generator: one per process, seedable.
//
//   Random(0);          // start-up: seed from the clock (the services' RandomSeed)
//   double r = Random();  // 0 <= r < 1
//
// The same seed gives the same sequence on every build and platform.
#pragma once

#include <cstdint>

namespace brinsolate {

// The next number, from 0 up to but not including 1. Thread-safe.
double Random();
// Starts the sequence over from `seed` (0: from the services' RandomSeed)
// and answers its first number.
double Random(uint32_t seed);

}  // namespace brinsolate
