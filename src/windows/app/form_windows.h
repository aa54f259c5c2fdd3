// How the application's loop finds the windows around the window that has
// the keyboard focus. Windows the GUI layer did not make have no object.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/grid/grid_control.h"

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
// The grid whose cell editor has the focus (the grid is the editor's
// parent window), or nullptr.
CONTROL* GridAround(HWND focused);
// TRUE when the focused window is a combo box, or the edit field of one,
// whose list is dropped down.
bool ComboListDropped(HWND focused);

}  // namespace brinsolate
