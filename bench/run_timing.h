#pragma once
// Timing helpers of the Windows benchmarks that time whole steps of a
// window (under Wine): wall time between two points, the process's CPU time
// and the median of repeated figures.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/win32/windows_api.h"

namespace brinsolate::bench {

inline double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// User and kernel time of the whole process so far.
inline double ProcessCpuMilliseconds() {
    FILETIME created, ended, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 10000.0;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace brinsolate::bench
