/*
 * Measures peak resident memory. A process reads its own VmHWM from /proc, and a parent reruns its
 * own executable with one argument, then reads back the number the child prints.
 */
#include "peak_memory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace brinsolate::bench {

long OwnPeakKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return peak;
}

long PeakOfChildRun(const char* argument) {
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return -1;
    const std::string command = "'" + std::string(self) + "' " + argument;
    std::FILE* child = ::popen(command.c_str(), "r");
    if (!child) return -1;
    long peak = -1;
    if (std::fscanf(child, "%ld", &peak) != 1) peak = -1;
    return ::pclose(child) == 0 ? peak : -1;
}

}  // namespace brinsolate::bench
