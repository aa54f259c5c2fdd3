// Keys, clicks and modal runs for the edit tests: keys typed through the
// input queue, real clicks, a dialog shown modally with scripted steps.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/testing/modal_script.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

using testing::ModalScript;

// Steps that type `keys` into the focused control, one key a step: digits,
// letters (upper case with Shift), blank, ".", ",", "+", "-", "*", and
// "<" Backspace, "#" Delete, "L" Left, "C", "X", "V" with Ctrl.
std::vector<ModalScript::Step> KeySteps(const std::string& keys);
// The steps of all parts, in order.
std::vector<ModalScript::Step> Joined(std::vector<std::vector<ModalScript::Step>> parts);
// Shows `dialog` modally, runs the steps in it and ends it.
void RunShown(_DIALOGWINDOW& dialog, std::vector<ModalScript::Step> steps);
// A step: the focus to `away`, then to `edit`, so the edit starts a fresh entry.
ModalScript::Step FocusFrom(HWND away, HWND edit);
// A step that waits `ticks` timer ticks: a real click reaches the window
// through the display server, later than keys do.
ModalScript::Step Pause(int ticks);
// A real left click into `window`, `across` of its width from the left and
// halfway down (clicks at two places are no double click).
void ClickInside(HWND window, double across = 0.5);
// Runs what the queue holds for a moment (for windows without a modal loop).
void RunQueuedMessages();
std::string ClipboardText();

}  // namespace brinsolate::test
