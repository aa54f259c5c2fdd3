// What an operator does at the screen, done to another program: its windows
// found by their captions and controls by their texts or ids, keys and mouse
// clicks through the input queue, and the texts read back as shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

namespace brinsolate::day {

// Asks `ready` every 20 ms until it answers TRUE or `milliseconds` passed;
// answers its last answer.
bool WaitFor(const std::function<bool()>& ready, DWORD milliseconds = 20000);

// The text of a window or control (its caption, an edit's contents); "" when
// the window is gone or its program does not answer within 20 s.
std::string TextOf(HWND window);
// A caption as read: without the '&' that marks its access key.
std::string Plain(const std::string& caption);
// The visible top-level windows of a process, topmost first.
std::vector<HWND> TopWindows(DWORD processId);
// A control of `parent` or of its children by id; nullptr when none.
HWND Child(HWND parent, int id);
// A visible control of `parent` or of its children whose text, read plain, is
// `text`; nullptr when none.
HWND ChildWithText(HWND parent, const std::string& text);
// Every visible text of a window and its controls, in order, one per line.
std::string AllTexts(HWND window);
// The items of a combo box as its drop-down shows them.
std::vector<std::string> ComboItems(HWND combo);

// The operator without a mouse, for a whole day: Click then reaches the
// control with Tab and presses the key that works it (Enter for a push
// button, Space for a check box or radio button, Alt+Down for a combo box,
// which opens its list as a click does; an edit, a list or a grid is only
// reached); a window comes to the front by itself, as nothing may bring it
// there; and the pointer is never moved.
void UseKeyboardOnly(bool keyboardOnly);
bool KeyboardOnly();

// TRUE when the control has the keyboard focus in its program.
bool HasFocus(HWND control);
// Brings a top-level window to the front, so that keys reach it, and waits
// (up to 5 s) until its program has activated it. Without a mouse the
// window is only waited for.
void Activate(HWND window);
// Clicks a control with the mouse, in its middle, once it and its window are
// shown and enabled (waits up to 30 s, a server request's limit) and no
// other window covers it (up to 3 s); a button is pressed again when the
// press does not reach it. Without a mouse: see UseKeyboardOnly.
void Click(HWND control);
// Moves the focus with Tab, key by key, until it is on `control` (or a
// child of it, such as a combo box's edit field); FALSE (and the test told)
// when a whole round of the window's controls does not reach it.
bool TabTo(HWND control);
// Types `text` key by key into the control with the focus.
void Type(const std::string& text);
// One key, with modifiers held around it.
void Press(WORD virtualKey, bool control = false, bool shift = false);
// Clicks into an edit, selects its whole text and types `text` over it.
void TypeInto(HWND edit, const std::string& text);

// Keeps a picture of the screen as NAME.png in the folder named by
// BRI_DAY_SCREENSHOTS (nothing when it is not set): the part that `window`
// covers, or the whole screen.
void Screenshot(const std::string& name, HWND window = nullptr);

}  // namespace brinsolate::day
