// The run's one server session. The start-up makes it, with the computer's
// name, before any window opens; the login windows fill it in; every
// subsystem that talks to the server reaches it here.
//
//   const Answer<Done> checked = CheckPin(Session(), memberId, pin);   // link/server/pages/
#pragma once

#include <string>

#include "link/server/qzhttp.h"

namespace brinsolate {

// The session of the run. Asked before the start-up made one, it makes an
// empty one (no server address, no computer name), which sends nothing.
QZHTTP& Session();

// The start-up's step: a new session for `computerName`, replacing any
// session made before. References to the old one must not be used again.
QZHTTP& NewSession(const std::string& computerName);

}  // namespace brinsolate
