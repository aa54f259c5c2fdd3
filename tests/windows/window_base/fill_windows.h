// The windows the window-base tests drive: a dialog and a data window on
// the same form, each with a GETDATA that records what it was handed and
// what its count text and bar showed at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/lists/list_view.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate::test {

struct GetDataCall {
    std::string args;  // the arguments given, as text
    ObjectRef row;     // the row given first, if any
    uint32_t record;   // MEMBER's record at the call
    std::string info;  // the count text at the call
    int bar;           // the bar's position at the call
};

// The framework's list view as LVUPDATE sees it: finds the row whose
// `column` shows `value` (1-based, 0 when none).
class RowsListView : public LISTVIEW, public ListViewHooks {
    BRI_DECLARE_CLASS_NAMED(RowsListView, "_LISTVIEW", LISTVIEW)
    using LISTVIEW::LISTVIEW;
    int FINDVALUEEX(const Value& value, const Value& column, bool select) override;
    void SORTING(Symbol, std::optional<int>) override {}
    void ITEMSTATECHANGED(int, int) override {}
    bool DISABLEITEMFOCUS() const override { return false; }
    void LVMENUEVENT(int) override {}
};

// The GETDATA record both windows keep.
struct FillLog {
    void Record(const Args& args, const FIXEDTEXT* info, const PROGRESSBAR* bar);
    std::vector<uint32_t> Records() const;

    std::vector<GetDataCall> calls;
    std::function<void(uint32_t record)> onRecord;  // runs inside GETDATA
};

// What both test windows add to their base: the recording GETDATA, a
// cancel button's handler, and the count text and bar of the form.
template <class Base>
class FillRecorder : public Base, public ListRowSource {
public:
    void GETDATA(const Value& a, const Value& b, const Value& c, const Value& d) override {
        log.Record({a, b, c, d}, info, bar);
    }
    void BUTTONBATAL() { this->LCONTINUEPROCESS = false; }

    FIXEDTEXT* info = nullptr;
    PROGRESSBAR* bar = nullptr;
    FillLog log;

protected:
    // The count text, the bar and the cancel button of the form.
    void MakeFillControls();
};

class FILLDIALOG : public FillRecorder<_DIALOGWINDOW> {
    DECLARE_CLASS(FILLDIALOG, _DIALOGWINDOW)
    bool Create(const WindowOwner& owner = nullptr);
    RowsListView* rows = nullptr;
};

class FILLWINDOW : public FillRecorder<_DATAWINDOW> {
    DECLARE_CLASS(FILLWINDOW, _DATAWINDOW)
    bool Create(const WindowOwner& owner = nullptr);
};

// The browse dialogs: their GETDATA(lArg) is recorded as the others'.
class _DWBROWSER : public FILLDIALOG, public BrowseWindow {
    DECLARE_CLASS(_DWBROWSER, FILLDIALOG)
    bool GETDATA(bool lArg) override {
        log.Record({Value(lArg)}, info, bar);
        return true;
    }
};
class _DWDATABROWSER : public FILLWINDOW, public BrowseWindow {
    DECLARE_CLASS(_DWDATABROWSER, FILLWINDOW)
    bool GETDATA(bool lArg) override {
        log.Record({Value(lArg)}, info, bar);
        return true;
    }
};

}  // namespace brinsolate::test
