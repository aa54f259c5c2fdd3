// Data windows the tests drive: one that records which of its hooks ran.
#pragma once

#include <string>
#include <vector>

#include "data_window_test_ids.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/lists/list_view.h"
#include "windows/data_window/data_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate::test {

// Stands in for the framework's single-line edit: it must not be left empty.
class _SINGLELINEEDIT : public EDIT, public SingleLineEditHooks {
    DECLARE_CLASS(_SINGLELINEEDIT, EDIT)
    using EDIT::EDIT;
    bool NOTALLOWEMPTY() const override { return true; }
    void GOTO_LASTLOSTFOCUSVALUE() override {}
    void CHECKAUTOWORDS() override {}
};

// Stands in for the framework's list view: it records the check states and
// selection notices the window passes it.
class _LISTVIEW : public LISTVIEW, public ListViewHooks {
    DECLARE_CLASS(_LISTVIEW, LISTVIEW)
    using LISTVIEW::LISTVIEW;
    void ITEMSTATECHANGED(int nItem, int nStateImage) override { stateChanges.push_back({nItem, nStateImage}); }
    bool DISABLEITEMFOCUS() const override { return false; }
    void SORTING(Symbol, std::optional<int>) override {}
    int FINDVALUEEX(const Value&, const Value&, bool) override { return 0; }
    void LVMENUEVENT(int) override {}
    LRESULT DISPATCH(EVENT& e) override;

    std::vector<std::pair<int, int>> stateChanges;
    int selectionNotices = 0;  // message 0x900B
};

class CUSTOMERWINDOW : public _DATAWINDOW {
    DECLARE_CLASS(CUSTOMERWINDOW, _DATAWINDOW)
    // INIT from "CustomerForm", then its buttons.
    bool Create(const WindowOwner& owner = nullptr, int controlId = 0);

    void BUTTONTAMBAH() { calls.push_back("BUTTONTAMBAH"); }
    void BROWSERTAMBAH() { calls.push_back("BROWSERTAMBAH"); }
    void BUTTONADD() { calls.push_back("BUTTONADD"); }
    void BUTTONHIDDEN() { calls.push_back("BUTTONHIDDEN"); }
    void CHECKSYSMENUEXTRA1() { calls.push_back("CHECKSYSMENUEXTRA1"); }
    void CHECKSYSMENUEXTRA3() { calls.push_back("CHECKSYSMENUEXTRA3"); }
    void EVENT_CHECKBOX(int id) override { calls.push_back("EVENT_CHECKBOX " + std::to_string(id)); }
    void EVENT_RADIOBUTTON(int id) override { calls.push_back("EVENT_RADIOBUTTON " + std::to_string(id)); }
    void EVENT_EDITKILLFOCUS(int id) override { calls.push_back("EVENT_EDITKILLFOCUS " + std::to_string(id)); }
    void BUTTONTAMBAHPILIHAN(Symbol list) { calls.push_back("BUTTONTAMBAHPILIHAN " + list.Name()); }
    void BTNTAMBAHPILIHAN(Symbol list) { calls.push_back("BTNTAMBAHPILIHAN " + list.Name()); }
    void BUTTONHELPCALL(int id) { calls.push_back("BUTTONHELPCALL " + std::to_string(id)); }
    bool QUERYCLOSE(EVENT&) override { return allowClose; }

    std::vector<std::string> calls;
    bool allowClose = true;
    _SINGLELINEEDIT* code = nullptr;
    _LISTVIEW* rows = nullptr;
};

// A browse window: Insert adds through its grid.
class BROWSEWINDOW : public _DATAWINDOW {
    DECLARE_CLASS(BROWSEWINDOW, _DATAWINDOW)
    bool Create() { return INIT(nullptr, "CustomerForm"); }
    void BROWSERTAMBAH() { ++browserAdds; }
    int browserAdds = 0;
};

// A data-window browse dialog, whose list keeps edit and delete as they are.
class _DWDATABROWSER : public CUSTOMERWINDOW, public BrowseWindow {
    DECLARE_CLASS(_DWDATABROWSER, CUSTOMERWINDOW)
    bool GETDATA(bool) override { return true; }
};

}  // namespace brinsolate::test
