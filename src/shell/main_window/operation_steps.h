// Steps that several operation buttons of the main windows share: the
// operation's title on the customer display, the member search, and the
// short server pages the buttons post themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "link/server/answer.h"

namespace brinsolate {

class DBMEMBER;
class WINDOW;

// The rotating texts off, the display cleared and, on a text display, the
// title left-aligned on line 1. The operation's window switches the
// rotation on again when it closes. Nothing without a display.
void WriteOperationTitle(const std::string& title);

// The member search owned by `owner`: the member chosen, or nullptr when the
// search ended without one. `cardOnly`: with the reader, only a card counts.
std::shared_ptr<DBMEMBER> SearchMember(WINDOW& owner, bool cardOnly);

// Runs the server `call` under the busy pointer and the please-wait window.
// TRUE when it succeeded; else its text is shown in an error box owned by `owner`.
bool RunOperation(WINDOW& owner, const std::function<Answer<Done>()>& call);

}  // namespace brinsolate
