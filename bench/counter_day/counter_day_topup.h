// One top-up at the counter timed from outside: from the click on Save to
// the receipt's PDF in the printer's folder, with the member and its card
// prepared through the server's pages and the reader's card folder.
#pragma once

#include <optional>
#include <string>

#include "program.h"

namespace brinsolate::bench {

// Before the program starts: the scope's card key the factory one, a member
// with a card on the server, the card made and laid on the reader. FALSE
// when the server refused (said on stderr).
bool PrepareTopUpMember(const std::string& scope);

// From the painted main window of `app`: Top Up, the card read, an amount
// typed, then the milliseconds from Save (the success box and the receipt's
// Print answered at once, no preview) to the receipt's PDF; nothing when a
// window did not come. Leaves the main window in front.
std::optional<double> TimeTopUp(const day::Program& app);

}  // namespace brinsolate::bench
