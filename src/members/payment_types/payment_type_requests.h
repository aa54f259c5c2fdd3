// The payment-type windows' requests: each under the busy pointer and the
// please-wait window of the window that asks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brinsolate {

class JSONOBJECT;
class WINDOW;

// Runs `request` while `owner` shows the busy pointer and the please-wait
// window. The pointer stays busy: the caller restores it.
void RunPaymentTypeRequest(WINDOW& owner, const std::function<void()>& request);

// Every window's look-up of one payment type in "/jsphp/luntipcari.php":
// the server's record, with the busy pointer left on `window` for the
// caller, or no object with the normal pointer back (after an error box
// when the answer is no readable object). Any id above 0 is looked up, so
// the first type can be edited too.
std::shared_ptr<JSONOBJECT> GETRECORDLUNTIP(WINDOW& window, uint32_t id);

}  // namespace brinsolate
