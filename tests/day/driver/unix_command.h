// Runs a command of the Linux machine under Wine and reads what it printed.
#pragma once

#include <optional>
#include <string>

namespace brinsolate::day {

// Runs `command` with bash and answers its standard output once it ended;
// nothing when it could not start, failed or took over `seconds`.
std::optional<std::string> RunUnix(const std::string& command, int seconds = 60);
// A Unix path as Wine's drive Z: shows it.
std::string WindowsPath(std::string unixPath);
// A text as one word of a bash command line, quoted.
std::string ShellWord(const std::string& text);
// The value of an environment variable ("" when not set).
std::string Environment(const char* name);

}  // namespace brinsolate::day
