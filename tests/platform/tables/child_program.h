// Starting another program of the tests (a second program on the same
// tables) and reading its exit code, natively and on the Windows build.
#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>

#include <cstdint>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace brinsolate::tables::testing {

#ifdef _WIN32
using Child = intptr_t;

// -1 when it could not start.
inline Child StartChild(const std::string& unixPath, const std::vector<std::string>& arguments) {
    // Wine's drive Z: is the Unix root, where the build put the program.
    const std::string program = "Z:" + unixPath;
    std::vector<std::string> quoted{"\"" + program + "\""};
    for (const std::string& argument : arguments) quoted.push_back("\"" + argument + "\"");
    std::vector<const char*> argv;
    for (const std::string& argument : quoted) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    return _spawnv(_P_NOWAIT, program.c_str(), argv.data());
}

// Waits for the child to end; -1 when it was not started or did not exit.
inline int ExitCode(Child child) {
    int code = -1;
    return child == -1 || _cwait(&code, child, 0) == -1 ? -1 : code;
}
#else
using Child = pid_t;

inline Child StartChild(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

inline int ExitCode(Child child) {
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace brinsolate::tables::testing
