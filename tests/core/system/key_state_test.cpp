/*
 * Drives the key-state functions by replacing the thread's keyboard state table. KeysDown marks
 * only the listed keys as down and puts the saved table back when it goes out of scope.
 */
#include "core/system/key_state.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

// Puts the thread's key state as if exactly these keys were down, and
// restores it afterwards.
class KeysDown {
public:
    explicit KeysDown(std::initializer_list<int> keys) {
        ::GetKeyboardState(saved_);
        BYTE state[256] = {};
        // The high bit, 0x80, marks a key as down.
        for (int key : keys) state[key] = 0x80;
        ::SetKeyboardState(state);
    }
    ~KeysDown() { ::SetKeyboardState(saved_); }

private:
    BYTE saved_[256] = {};
};

TEST(KeyState, ModifierAndEditingKeysAsTheQueueKnowsThem) {
    const struct {
        std::initializer_list<int> keys;
        bool control, shift, alt, back, del, pure;
    } cases[] = {
        {{}, false, false, false, false, false, true},
        {{VK_CONTROL}, true, false, false, false, false, false},
        {{VK_SHIFT}, false, true, false, false, false, false},
        {{VK_MENU}, false, false, true, false, false, true},
        {{VK_BACK, VK_DELETE}, false, false, false, true, true, true},
        {{VK_CONTROL, VK_SHIFT}, true, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Built inside the loop, so each case starts from a table with only its own keys down.
        KeysDown down(c.keys);
        SCOPED_TRACE(c.keys.size());
        EXPECT_EQ(ISKEYCONTROLPRESS(), c.control);
        EXPECT_EQ(ISKEYSHIFTPRESS(), c.shift);
        // ISSHIFTCONTROLPRESS follows Shift alone and ISALTCONTROLPRESS follows Alt alone;
        // ISKEYPUREPRESS is false only while Control or Shift is down.
        EXPECT_EQ(ISSHIFTCONTROLPRESS(), c.shift);
        EXPECT_EQ(ISALTCONTROLPRESS(), c.alt);
        EXPECT_EQ(ISKEYBACKSPACEPRESS(), c.back);
        EXPECT_EQ(ISKEYDELETEPRESS(), c.del);
        EXPECT_EQ(ISKEYPUREPRESS(), c.pure);
    }
}

}  // namespace
}  // namespace brinsolate
