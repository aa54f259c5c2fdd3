// The browse windows the tests drive: each base's browse class with the
// list view ROWS, the list box ENTRIES, the tree view NODES and the five
// buttons from one template, its hooks noted in a log; and a scratch
// member table whose rows the lists show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browse_test_ids.h"
#include "browsers/browse/browsers.h"
#include "edits/combo_edit/combo_edit.h"
#include "platform/gui/lists/tree_view.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {

// The hooks' calls as "HOOK argument" (the argument's symbol name, "-" for NIL).
std::string BrowseHookEntry(const char* hook, const Value& uControl);

template <class Browser>
class LoggingBrowser : public Browser {
public:
    void BUTTONTAMBAH(const Value& u = Value()) override { log.push_back(BrowseHookEntry("TAMBAH", u)); }
    void BUTTONKOREKSI(const Value& u = Value()) override { log.push_back(BrowseHookEntry("KOREKSI", u)); }
    void BUTTONHAPUS(const Value& u = Value()) override { log.push_back(BrowseHookEntry("HAPUS", u)); }
    void BUTTONPILIH(const Value& u = Value()) override {
        log.push_back(BrowseHookEntry("PILIH", u));
        Browser::BUTTONPILIH(u);
    }
    // The delete protocol's record step, noted; the row stays.
    bool LVHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) override {
        log.push_back("DOEX " + uAlias.AsString() + " " + uExtra.AsString());
        return false;
    }
    // One row per record: its NO field and the record number in RECNO.
    bool GETDATA(bool lArg) override;

    // Creates the lists and buttons on the window and hands them over.
    void AddControls();
    void AddRows(int count);
    void Select(std::initializer_list<int> rows);
    void Tick(std::initializer_list<int> rows);
    // The five buttons' IsWindowEnabled, in the order pick, add, edit, delete, print.
    std::string ButtonStates() const;

    // The protected flags, as a derived dialog sets them.
    void Flags(bool all, bool add, bool edit, bool del, bool print, bool printButton, bool pickMode) {
        this->LDISABLEALL = all;
        this->LDISABLETAMBAH = add;
        this->LDISABLEKOREKSI = edit;
        this->LDISABLEHAPUS = del;
        this->LDISABLECETAK = print;
        this->LBUTTONCETAK = printButton;
        this->LPILIH = pickMode;
    }

    TREEVIEW* nodes = nullptr;
    std::vector<std::string> log;
};

using BROWSETEST = LoggingBrowser<_DWBROWSER>;
using DATABROWSETEST = LoggingBrowser<_DWDATABROWSER>;
using CHOICEBROWSETEST = LoggingBrowser<_DWBROWSERPILIH>;

// A combo edit that opens a given pop-up, as its subclasses open theirs.
class BROWSEEDIT : public _BCOMBOEDIT {
public:
    using _BCOMBOEDIT::_BCOMBOEDIT;
    using _BCOMBOEDIT::OpenChoice;
    bool ChoiceOpen() { return ::SendMessageA(HANDLE(), 0x1303, 0, 0) == 1; }
};

// A window holding the combo edit a pop-up browse opens at.
class BROWSEHOST : public _DIALOGWINDOW {
    DECLARE_CLASS(BROWSEHOST, _DIALOGWINDOW)
    bool Open();
    BROWSEEDIT* edit = nullptr;
};

// A browse test: application object, recorded boxes, and the table MEMBER
// (NO N 6, TGL_HAPUS D 8: the deletion date) of `count` records in a scratch folder, closed at the end.
class BrowseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void CreateMembers(int count);
    // Opens a modeless _DWBROWSER on MEMBER with every record listed.
    void OpenDialog(BROWSETEST& dialog, bool fill = true);

    RecordingServices seam;
    _APP app;

private:
    const testing::ScratchFolder folder_{"browse_members"};
    const std::string dir_ = folder_.Folder();
    long previousLanguage_ = 0;
};

}  // namespace brinsolate::test
