// The dialog the choice-control tests drive: the framework's choice controls
// on the real dialog base, with hooks and owner messages written to a log,
// and the registry on a test application's key.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "choice_test_ids.h"
#include "choices/check_box/framework_check_box.h"
#include "core/testing/test_scopes.h"
#include "choices/combo_box/framework_combo_box.h"
#include "choices/icon_list_box/grouping_list_box.h"
#include "choices/list_box/framework_list_box.h"
#include "choices/list_box_delete/list_box_delete.h"
#include "choices/radio_button/framework_radio_button.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// A list of {text, value} pairs as the list and combo boxes take their contents.
inline Array Items(std::initializer_list<std::pair<const char*, int>> items) {
    Array contents;
    for (const auto& [text, value] : items) contents.Add(Value(Array{Value(text), Value(value)}));
    return contents;
}

class CHOICESWINDOW : public _DIALOGWINDOW, public ListBoxDeleteProtocol {
    DECLARE_CLASS(CHOICESWINDOW, _DIALOGWINDOW)
    // PREINIT, INIT from the template, the controls (each named by its
    // hyperlabel, which applies its remembered default), POSTINIT.
    bool Create();

    void EVENT_CHECKBOX(int nControlID) override { Note("EVENT_CHECKBOX", nControlID); }
    void EVENT_RADIOBUTTON(int nControlID) override { Note("EVENT_RADIOBUTTON", nControlID); }
    void EVENT_LISTBOX(int nControlID) override { Note("EVENT_LISTBOX", nControlID); }
    void EVENT_COMBOBOX(int nControlID) override { Note("EVENT_COMBOBOX", nControlID); }
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The window's own step for each entry the protocol hands on.
    bool LBHAPUSITEMDOEX(int nItem) override;
    bool LBHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) override;

    _CHECKBOX* check = nullptr;
    _RADIOBUTTON* radios[3] = {};
    _LISTBOX* list = nullptr;        // single selection, named ODCLIST
    _LISTBOX* multi = nullptr;       // extended selection, named ODCMULTI
    _LBGROUPING* icons = nullptr;    // owner-drawn, named ODCGROUPS
    _COMBOBOX* combo = nullptr;      // drop-down with an edit field, named ODCFRUIT
    _COMBOBOX* comboList = nullptr;  // drop-down list, named ODCKIND
    std::vector<std::string> log;

private:
    void Note(const char* what, int id) { log.push_back(std::string(what) + " " + std::to_string(id)); }
};

using testing::Language;
using testing::TestApplicationKey;

// Runs the application's queue-only passes for a moment, so posted
// messages and keys put into the input queue arrive.
void Settle();

// The test window shown in front under the application object, its log empty.
class ShownChoicesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        Settle();
        window.log.clear();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    _APP app;
    CHOICESWINDOW window;
};

}  // namespace brinsolate::test
