// What a command prints (standard output and error): the independent readers' cross-checks run them.
#pragma once

#include <cstdio>
#include <string>

namespace brinsolate::tables::testing {

inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

}  // namespace brinsolate::tables::testing
