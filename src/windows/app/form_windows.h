// How the application's loop finds the windows around the window that has
// the keyboard focus. Windows the GUI layer did not make have no object.
#pragma once

#include "platform/gui/dialog_window.h"

namespace brinsolate {

class CONTROL;

// The window object of the focused window's parent.
WINDOW* ParentObject(HWND focused);
// The dialog that holds the focused control: its parent when that is a
// dialog (a data window's form surface counts), else its grandparent (the
// edit field inside a combo box, a control inside a grid).
DIALOGWINDOW* DialogAround(HWND focused);
// The first window above the focused window's parent that is no child
// window: the top-level window the focus is in.
HWND TopLevelAbove(HWND focused);
// TRUE when `object` has the logic property `name` and it answers FALSE.
bool AnswersFalse(VOBJECT* object, Symbol name);
// TRUE when the control is a cell editor of a grid (its OWNER is one).
bool IsInGrid(CONTROL* control);

}  // namespace brinsolate
