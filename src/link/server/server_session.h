// The run's one server session: the link to the server and the operator and
// branch the login settled. The start-up makes it, with the computer's name,
// before any window opens; the login windows fill it in; every subsystem
// that talks to the server or reads the login's settings reaches it here.
//
//   const Answer<Done> checked = CheckPin(Session(), memberId, pin);   // link/server/pages/
//   if (TheBranch().LMEMBERPIN) ...
#pragma once

#include <string>

#include "link/server/qzhttp.h"
#include "link/server/session_settings.h"

namespace brinsolate {

// The link of the run, signed with TheOperator() and TheBranch(). Asked
// before the start-up made one, it makes an empty one (no server address,
// no computer name), which sends nothing.
QZHTTP& Session();
// Who is logged in, and the branch's settings; empty until a login.
SessionOperator& TheOperator();
SessionBranch& TheBranch();

// The start-up's step: a new session for `computerName`, with nobody logged
// in, replacing any session made before. References to the old one (its
// link, operator and branch) must not be used again.
QZHTTP& NewSession(const std::string& computerName);

}  // namespace brinsolate
