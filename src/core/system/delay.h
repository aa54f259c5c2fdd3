// Waiting while the windows stay alive.
#pragma once

#include <cstdint>

namespace brinsolate {

// Waits until the tick count has moved on by nMilliseconds, handling the
// queued messages of the thread meanwhile (window events run inside the
// wait); answers the milliseconds that passed. DELAY(0) answers at once.
uint32_t DELAY(uint32_t nMilliseconds);

}  // namespace brinsolate
