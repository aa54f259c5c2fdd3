// The report of one fatal error as it is appended to the error log.
#pragma once

#include <string>

#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

// The report's lines, each ended by CRLF. The error object's lines appear
// only when the facts carry one, the "Error" line only with a message.
std::string ErrorReportText(const FatalErrorFacts& facts);

}  // namespace brinsolate
