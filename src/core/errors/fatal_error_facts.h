// What is known about a fatal error when it is reported: gathered once by the
// error handling, then written to the error log and shown in the error window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/frame_stack.h"

namespace brinsolate {

// The error texts end their lines with CR LF: they go to the log file, to
// mail and to the clipboard.
inline constexpr const char* kCrlf = "\r\n";

class ERROR;

// The table driver's current work area.
struct WorkAreaState {
    std::string alias;  // empty when no table is selected
    std::uint32_t recno = 0;
    std::uint32_t lastrec = 0;
};

struct FatalErrorFacts {
    // Heading of the log report.
    std::string build;  // application name, ", Release : ", release
    std::string runtimeVersion;
    std::string computerName;
    std::string windowsVersion;
    std::string dateTime;  // DD/MM/YYYY HH:MM:SS

    const ERROR* error = nullptr;  // none for a state a routine cannot continue from
    std::string osErrorText;       // the text of the error's OSCODE
    std::string message;           // may be empty
    WorkAreaState workArea;
    std::vector<Activation> callStack;  // the routines to list, innermost first
    std::string lastOpenedTable;
    std::string remark;
};

// Levels `first` to 10 of the activation query, stopping at the first level
// without an activation.
std::vector<Activation> ActivationsFrom(std::size_t first);

}  // namespace brinsolate
