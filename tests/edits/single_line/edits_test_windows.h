// What the edit tests drive: a dialog and a data window on the framework's
// bases with real edits, and keys typed through the input queue.
#pragma once

#include "edit_test_keys.h"
#include "edits/single_line/single_line_edit.h"
#include "edits_test_ids.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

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

// FocusFrom the dialog's button to `edit`.
ModalScript::Step FocusFresh(EDITSDIALOG& dialog, _SINGLELINEEDIT& edit);

// A date written the way a reader reads it.
inline Date D(int y, int m, int d) { return Date::FromYMD(y, m, d); }

}  // namespace brinsolate::test
