// What the edit tests drive: a dialog and a data window on the framework's
// bases with real edits, and keys typed through the input queue.
#pragma once

#include <string>
#include <vector>

#include "edits/single_line/single_line_edit.h"
#include "edits_test_ids.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

using testing::ModalScript;

// Three edits and a password edit (FIRST, SECOND, THIRD, PASSWORD) and a button.
class EDITSDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(EDITSDIALOG, _DIALOGWINDOW)
    bool Create(bool modal = true);

    _SINGLELINEEDIT* first = nullptr;
    _SINGLELINEEDIT* second = nullptr;
    _SINGLELINEEDIT* third = nullptr;
    _SINGLELINEEDIT* password = nullptr;
};

// A data window with two edits (FIRST, SECOND) on its form.
class EDITSFORM : public _DATAWINDOW {
    DECLARE_CLASS(EDITSFORM, _DATAWINDOW)
    bool Create();

    _SINGLELINEEDIT* first = nullptr;
    _SINGLELINEEDIT* second = nullptr;
};

// Steps that type `keys` into the focused control, one key a step: digits,
// letters (upper case with Shift), blank, ".", ",", "+", "-", "*", and
// "<" Backspace, "#" Delete, "L" Left, "C", "X", "V" with Ctrl.
std::vector<ModalScript::Step> KeySteps(const std::string& keys);
// Shows `dialog` modally, runs the steps in it and ends it.
void RunShown(_DIALOGWINDOW& dialog, std::vector<ModalScript::Step> steps);
// A step: the focus to `edit` from elsewhere, so the edit starts a fresh entry.
ModalScript::Step FocusFresh(EDITSDIALOG& dialog, _SINGLELINEEDIT& edit);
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
