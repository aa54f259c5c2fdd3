// The windows the application tests drive: a dialog with one control of
// each kind the form navigation tells apart, stand-ins for the framework's
// classes the loop recognises by name, and a grid with a cell editor.
#pragma once

#include <vector>

#include "app_test_ids.h"
#include "platform/gui/control.h"
#include "platform/grid/grid_control.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate::test {

// A list box that selects on Enter and leaves the choice to its window.
class _LISTBOX : public CONTROL, public EnterSelectable {
    DECLARE_CLASS(_LISTBOX, CONTROL)
    using CONTROL::CONTROL;
    bool ENTERTOSELECT() const override { return true; }
};

// A list view that selects on Enter by itself.
class _LISTVIEW : public CONTROL, public EnterSelectable {
    DECLARE_CLASS(_LISTVIEW, CONTROL)
    using CONTROL::CONTROL;
    bool ENTERTOSELECT() const override { return true; }
    bool ITEM_SELECT() override {
        ++selects;
        return true;
    }
    int selects = 0;
};

// A grid without rows holding one cell editor (a plain edit, child window
// of the grid).
class BBROWSER : public CONTROL, public GridControl {
    DECLARE_CLASS(BBROWSER, CONTROL)
    explicit BBROWSER(WINDOW* owner);
    long LASTRECNO() const override { return 0; }
    HWND cell = nullptr;
};

class NAVIGATIONDIALOG : public ::brinsolate::_DIALOGWINDOW {
    DECLARE_CLASS(NAVIGATIONDIALOG, ::brinsolate::_DIALOGWINDOW)
    // Modeless, with the list views filled as their names say; the list box
    // is an Enter-to-select one named CUSTOMERS.
    bool Create();

    bool TRAPENTERKEY() const override { return trapEnter; }
    bool TRAPCURSORKEY() const override { return trapCursor; }
    bool CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) override;
    void BUTTONAPPLY() { ++applyCalls; }
    void CUSTOMERS_SELECT() { ++customerSelects; }

    bool trapEnter = true;
    bool trapCursor = true;
    int applyCalls = 0;
    int customerSelects = 0;
    std::vector<int> keysSeen;  // key-down wParams that reached CHECKKEYEVENT
    _LISTBOX* list = nullptr;
    _LISTVIEW* filledList = nullptr;
    BBROWSER* grid = nullptr;
};

// Runs queue-only passes of the application's loop for `milliseconds`, so
// that keys sent through the input queue arrive and are handled.
void RunQueuedMessages(DWORD milliseconds = 150);

}  // namespace brinsolate::test
