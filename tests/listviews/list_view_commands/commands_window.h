// The dialog the list-view command tests drive: a list view of a chosen
// class, a multiple-selection list box and a grouping list box on the real
// dialog base, taking part in the delete protocol with its hooks written to
// a log; and a dialog it can own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "choices/icon_list_box/grouping_list_box.h"
#include "choices/list_box/framework_list_box.h"
#include "commands_test_ids.h"
#include "core/testing/test_scopes.h"
#include "listviews/delete_protocol/list_view_delete.h"
#include "listviews/list_view/list_view.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

using ListViewMaker = std::function<std::unique_ptr<_LISTVIEW>(WINDOW* owner, int id)>;

class COMMANDSDIALOG : public _DIALOGWINDOW, public ListViewDeleteProtocol {
    DECLARE_CLASS(COMMANDSDIALOG, _DIALOGWINDOW)
    // From "CommandsDialog", modeless, shown; the list view (a _LISTVIEW
    // unless `make` gives another) is named ROWS; `prepare` runs on it
    // before POSTINIT.
    bool Open(const ListViewMaker& make = {}, const std::function<void(_LISTVIEW&)>& prepare = {});
    // Rows of the columns NAME and RECNO (and LVNOTALLOWDELETE when the list has it).
    void AddRow(const std::string& name, const Value& recno, bool protectedRow = false);
    void Select(std::initializer_list<int> rows);
    std::vector<std::string> Names() const;

    // The protocol's hooks, noted; the DOEX hooks answer doexAnswer.
    void LVHAPUSRECORDPRE() override { log.emplace_back("LVHAPUSRECORDPRE"); }
    bool LVHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) override;
    void LVHAPUSRECORDEX() override { log.emplace_back("LVHAPUSRECORDEX"); }
    void LVHAPUSITEMPRE(int nControlID) override { log.push_back("LVHAPUSITEMPRE " + std::to_string(nControlID)); }
    bool LVHAPUSITEMDOEX(const LISTVIEWITEM& oRow, int nControlID) override;
    void LVHAPUSITEMEX(int nControlID) override { log.push_back("LVHAPUSITEMEX " + std::to_string(nControlID)); }
    // The check method LVMULAIHAPUS is given by name.
    bool CHECKROW(const Value& uRow);

    _LISTVIEW* rows = nullptr;
    _LISTBOX* box = nullptr;
    _LBGROUPING* groups = nullptr;
    std::vector<std::string> log;
    bool doexAnswer = true;
    bool checkAnswer = true;
    // Runs inside each CHECKROW, after it was noted.
    std::function<void()> duringCheck;
};

// The same dialog with DBTANDAHAPUS, so LVMULAIHAPUS may remove records.
class MARKINGDIALOG : public COMMANDSDIALOG {
    DECLARE_CLASS(MARKINGDIALOG, COMMANDSDIALOG)
    bool DBTANDAHAPUS(const Value& uAlias, const Value& uExtra) override;
};

// A dialog owned by another.
class OWNEDDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(OWNEDDIALOG, _DIALOGWINDOW)
    bool Open(WINDOW* owner);
};

// The record number a row holds, as text ("-" for NIL).
std::string RecnoOf(const LISTVIEWITEM& row);

using testing::Language;
using testing::TestApplicationKey;

// A dialog of the given class under the application object, boxes recorded.
template <class Dialog = COMMANDSDIALOG>
class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppObject_(&app); }
    void TearDown() override { SetAppObject_(nullptr); }

    const Language english{2};
    RecordingServices seam;
    _APP app;
    Dialog dialog;
};

}  // namespace brinsolate::test
