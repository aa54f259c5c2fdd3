#include "shell/startup/command_line.h"

namespace brinsolate {

std::string CommandLineSwitch(std::string_view commandLine) {
    if (const size_t quote = commandLine.rfind('"'); quote != std::string_view::npos)
        commandLine.remove_prefix(quote + 1);
    const size_t first = commandLine.find_first_not_of(' ');
    std::string text(first == std::string_view::npos ? std::string_view() : commandLine.substr(first));
    // Plain ASCII upper case: the switch is ASCII, and bytes of code page
    // 1252 beyond it stay as they are whatever the C locale says.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool IsBalanceCheckCommandLine(std::string_view commandLine) { return CommandLineSwitch(commandLine) == "/CEKSALDO"; }

}  // namespace brinsolate
