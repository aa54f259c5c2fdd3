// The text a log file gets for a runtime error object.
#pragma once

#include <string>

namespace brinsolate {

class ERROR;

// The dump: a banner, the runtime version, date and time, then every field
// of the error under a 17-character label, lines ended by CRLF.
std::string ErrorDumpText(const ERROR& oError);

}  // namespace brinsolate
