// The program's error block: what happens to a runtime error.
//
// A failed open or a write to protected media may be retried at the
// operator's word; a damaged index erases the index files so they are built
// again at the next start; a lost network connection ends the program; any
// other error is fatal: it is reported to the error log and in the error
// window, and the program ends.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

class ERROR;

// Decides on one runtime error. Returns only when the operator asked for the
// failed operation to be repeated (CHOICE is then ERROR::kRetry); every other
// path ends the program.
void MYERRORHANDLER(ERROR& error);
// The fatal path: report, error window, end of program. `error` may be null,
// `message` empty; the call stack is listed from `level` frames out of this
// function.
[[noreturn]] void MYERRORHANDLEREX(const ERROR* error, const std::string& message, std::uint32_t level);
// Stops the program on a state it cannot continue from; callers pass level 2
// so that the report starts with themselves.
[[noreturn]] void SYSTEMERROR(const std::string& message, std::uint16_t level);

// Makes MYERRORHANDLER the runtime's error block and SYSTEMERROR the fatal
// path of the helpers.
void InstallErrorHandler();

}  // namespace brinsolate
