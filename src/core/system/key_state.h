// Modifier and editing keys as the thread's message queue knows them: the
// state when the current message was sent, not the physical key right now.
#pragma once

namespace brinsolate {

bool ISKEYCONTROLPRESS();
bool ISKEYSHIFTPRESS();
bool ISALTCONTROLPRESS();    // Alt
bool ISSHIFTCONTROLPRESS();  // Shift, from the whole keyboard state
bool ISKEYBACKSPACEPRESS();
bool ISKEYDELETEPRESS();
// Neither Ctrl nor Shift is down; Alt is not looked at.
bool ISKEYPUREPRESS();

}  // namespace brinsolate
