// The fatal path for a state a routine cannot continue from, such as a bad
// argument of a string, date or array helper. The error handler installs
// SYSTEMERROR here at start-up: it writes the error report, shows the error
// window and ends the program. Until one is installed the program ends
// through the runtime's program end. When a test's program-end seam lets the
// call return, the helper answers its failure value.
#pragma once

#include <functional>
#include <string>

namespace brinsolate {

using SystemErrorHandler = std::function<void(const std::string& cMessage)>;

// Installs the fatal path; an empty handler restores the plain program end.
void SetSystemErrorHandler(SystemErrorHandler handler);
void RaiseSystemError(const std::string& cMessage);

}  // namespace brinsolate
