// The payment-type requests to the server: each under the busy pointer and
// the please-wait window of the window that asks, and, where an object
// should come back, the answer read as one or shown to the operator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

class JSONOBJECT;
class WINDOW;

using PaymentTypeFields = std::vector<std::pair<std::string_view, Value>>;

// Posts `fields` to `path` in the run's session while `owner` shows the busy
// pointer and the please-wait window; answers the answer text (or the
// session's "HTTP: " text). The pointer stays busy: the caller restores it.
std::string PostPaymentTypeRequest(WINDOW& owner, const PaymentTypeFields& fields, std::string_view path);

// The root object of an answer that begins with '{"' and parses; else no
// object after an error box owned by `owner`: the answer unchanged, or the
// parser's text, CR LF and the answer.
std::shared_ptr<JSONOBJECT> PaymentTypeAnswerObject(WINDOW& owner, const std::string& answer);

// Every window's look-up of one payment type in "/jsphp/luntipcari.php":
// the server's record, with the busy pointer left on `window` for the
// caller, or no object with the normal pointer back. Any id above 0 is
// looked up, so the first type can be edited too.
std::shared_ptr<JSONOBJECT> GETRECORDLUNTIP(WINDOW& window, uint32_t id);

}  // namespace brinsolate
