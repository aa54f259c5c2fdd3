// Steps that several operation buttons of the main windows share: the
// operation's title on the customer display, the member search, and the
// short server pages the buttons post themselves.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/value.h"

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

using PageFields = std::initializer_list<std::pair<std::string_view, Value>>;

// Posts `fields` to `path` under the busy pointer and the please-wait
// window. TRUE for an "Ok:" answer; any other is shown unchanged in an
// error box owned by `owner`.
bool PostOperationPage(WINDOW& owner, std::string_view path, PageFields fields);

}  // namespace brinsolate
