// The window the list-view dialog tests drive: a list view on the real
// dialog base, whose context menu opens the dialogs; and the person's side:
// a right click on a row, the way through the "Additional" submenu, the
// open dialog's controls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browsers/column_configuration/lv_column_configuration.h"
#include "core/testing/test_scopes.h"
#include "listviews/context_menu/column_configuration_dialog.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

inline constexpr int kHostListId = 101;

class LVDIALOGSHOST : public _DIALOGWINDOW {
    DECLARE_CLASS(LVDIALOGSHOST, _DIALOGWINDOW)
    // Modeless and shown; `prepare` makes the list's columns before POSTINIT.
    bool Open(const std::function<void(_LISTVIEW&)>& prepare);
    // A row of values in column order.
    void AddRow(std::initializer_list<Value> values);
    void Select(std::initializer_list<int> rows);

    _LISTVIEW* rows = nullptr;
};

using Steps = std::vector<testing::ModalScript::Step>;

// The submenu position of an "Additional" command (separators counted).
int AdditionalPosition(int command);
// Steps that wait for the context menu, open "Additional" and choose the
// command at `position`.
Steps ChooseAdditional(const _LISTVIEW& list, int position);
// Right-clicks row `row` of the list view as the mouse would.
void RightClickRow(const _LISTVIEW& list, int row);
// The visible top-level window with that caption, or null.
HWND OpenWindow(const char* caption);
// A step that waits for the window with that caption and keeps its handle.
testing::ModalScript::Step WaitForWindow(const char* caption, HWND& window);
// Selects item `index` (from 0; -1 none) of a combo box of `dialog` and tells
// the dialog, as a choice with the mouse does.
bool ChooseInCombo(HWND dialog, int comboId, int index);
// Whether a control of `dialog` is visible or enabled by its own style.
bool ControlVisible(HWND dialog, int controlId);
bool ControlEnabled(HWND dialog, int controlId);
// The click of an enabled button, told its dialog through the queue, so
// that a dialog it opens runs its loop while the script goes on.
bool PostClick(HWND dialog, int controlId);
// Replaces an edit's text as typing would.
bool TypeInto(HWND dialog, int editId, const std::string& text);
std::string ClipboardText();

using testing::Language;
using testing::TestApplicationKey;

class ListViewDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        InstallColumnConfigurationDialog();
    }
    void TearDown() override {
        SetColumnConfigurationDialog(nullptr);
        SetAppObject_(nullptr);
    }
    // Opens the host, right-clicks row `row` and runs the menu's way to
    // `command` followed by `steps` in the dialog; TRUE once all ran.
    bool RunFromMenu(int command, int row, Steps steps);
    // The texts of the boxes shown so far.
    std::vector<std::string> BoxTexts() const;

    const Language english{2};
    RecordingServices seam;
    _APP app;
    LVDIALOGSHOST host;
};

}  // namespace brinsolate::test
