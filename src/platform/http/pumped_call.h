// A blocking call made on a thread of its own while the GUI thread lets
// window messages run, so the windows repaint and timers fire meanwhile.
#pragma once

#include <cstdint>
#include <functional>

namespace brinsolate {

// Runs `work` on a new thread and calls `pump` whenever messages arrive
// until it ends. When `work` has not ended within `timeoutMs`, `cancel`
// runs once on this thread (it must make `work` end soon) and the wait goes
// on: `work` always ends before this returns. TRUE when `work` ended in
// time. When no thread can be made, `work` runs here, without messages.
bool CallWhilePumping(const std::function<void()>& work, const std::function<void()>& pump, uint32_t timeoutMs,
                      const std::function<void()>& cancel);

}  // namespace brinsolate
