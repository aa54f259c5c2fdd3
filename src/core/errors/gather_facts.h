// Collecting the facts of a fatal error from the machine, the global
// settings and the table driver.
#pragma once

#include <string>
#include <vector>

#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

FatalErrorFacts GatherFatalErrorFacts(const ERROR* error, const std::string& message,
                                      std::vector<Activation> callStack);

}  // namespace brinsolate
