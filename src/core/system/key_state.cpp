/*
 * Reads key states from the calling thread's input state. Three functions test one key through
 * GetKeyState, and three read the whole GetKeyboardState table. ISKEYPUREPRESS combines the Ctrl
 * and Shift tests.
 */
#include "core/system/key_state.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

// Bit 7 of a key's byte in the GetKeyboardState table, which is set while the key is down.
constexpr unsigned kDown = 0x80;

bool KeyDown(int virtualKey) { return (static_cast<unsigned>(::GetKeyState(virtualKey)) & kDown) != 0; }

bool KeyboardStateDown(int virtualKey) {
    BYTE state[256] = {};
    // When GetKeyboardState fails, the key counts as up.
    return ::GetKeyboardState(state) && (state[virtualKey] & kDown) != 0;
}

}  // namespace

bool ISKEYCONTROLPRESS() { return KeyDown(VK_CONTROL); }
bool ISKEYSHIFTPRESS() { return KeyDown(VK_SHIFT); }
bool ISALTCONTROLPRESS() { return KeyDown(VK_MENU); }
bool ISSHIFTCONTROLPRESS() { return KeyboardStateDown(VK_SHIFT); }
bool ISKEYBACKSPACEPRESS() { return KeyboardStateDown(VK_BACK); }
bool ISKEYDELETEPRESS() { return KeyboardStateDown(VK_DELETE); }
bool ISKEYPUREPRESS() { return !ISKEYCONTROLPRESS() && !ISKEYSHIFTPRESS(); }

}  // namespace brinsolate
