// Window classes the GUI tests drive: a dialog and a data window built from
// the test templates, with button methods reached by name.
#pragma once

#include <string>

#include "platform/gui/control.h"
#include "platform/gui/data_window.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/form_surface.h"
#include "test_resource_ids.h"

namespace brinsolate::test {

class TESTDIALOG : public DIALOGWINDOW {
    DECLARE_CLASS(TESTDIALOG, DIALOGWINDOW)
    // PREINIT, INIT from "TestDialog", the controls, POSTINIT.
    bool Create(const WindowOwner& owner, bool modal);

    // Called by name: the Apply and OK buttons.
    void BUTTONAPPLY();
    void BUTTONOK() { ENDDIALOG(7); }

    bool QUERYCLOSE(EVENT&) override { return allowClose; }
    void CLOSE(EVENT&) override { ++closeCalls; }

    CONTROL* name = nullptr;
    CONTROL* apply = nullptr;
    int applyCalls = 0;
    std::string nameWhenApplied;
    bool allowClose = true;
    int closeCalls = 0;
};

class TESTDATAWINDOW : public DATAWINDOW, public EscExitRules {
    DECLARE_CLASS(TESTDATAWINDOW, DATAWINDOW)
    bool Create(const WindowOwner& owner, int controlId = 0);

    void BUTTONADD() { ++addCalls; }        // the form's Add button
    void BUTTONTAMBAH() { ++insertCalls; }  // Insert in the form
    void BUTTONTUTUP() { ENDWINDOW(); }     // Esc in the form
    bool LALLOWEDESCEXIT() const override { return allowEscExit; }
    bool LESCEXITDIRECT() const override { return false; }

    int addCalls = 0;
    int insertCalls = 0;
    bool allowEscExit = true;
};

}  // namespace brinsolate::test
