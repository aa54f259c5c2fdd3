// The typed edits that take only some characters: any other typed character
// beeps and is used up before the edit's key handling sees it.
#pragma once

#include <string_view>

#include "platform/gui/event.h"

namespace brinsolate {

// TRUE (after the beep) when `e` is a typed character not in `accepted`.
bool RefusedCharacter(const EVENT& e, std::string_view accepted);

}  // namespace brinsolate
