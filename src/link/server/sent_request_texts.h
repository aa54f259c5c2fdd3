// How the operator is told when a request sent once went, on this computer's
// clock, the one he reads: the server's may have been set since it was read.
#pragma once

#include <cstdint>
#include <string>

#include "link/server/sent_request.h"

namespace brinsolate {

// When `request` went: "at 10:42", or "on 02/04/2024 at 10:42" when that is
// not today at `nowLocal` (LocalSeconds).
std::string SentWhen(const SentRequest& request, std::int64_t nowLocal);
// The "HH:MM" until which a lost request may still reach the server.
std::string MayArriveUntil(const SentRequest& request);

}  // namespace brinsolate
