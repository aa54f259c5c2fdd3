// The remembered default of a choice control: the number "Value" under the
// control's registry key, -1 for none. The check box and the combo box set
// and reset it; the list box only reads it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/control.h"

namespace brinsolate::remembered_default {

constexpr std::int32_t kNone = -1;

// The stored value; kNone when it is missing, unreadable or not a number.
std::int32_t Read(const CONTROL& control);
// Writes `value` (creating the key first when asked). A failed write shows
// the registry's error text in an error box over the control's owner and
// answers FALSE, so the caller confirms nothing.
bool Write(const CONTROL& control, std::int32_t value, bool createKey);

// Gives the control a context menu with the items 8001 "set" and 8002 "reset".
void GiveMenu(CONTROL& control);

// "Default Value was reset !", or its Indonesian text.
std::string ResetText();

}  // namespace brinsolate::remembered_default
