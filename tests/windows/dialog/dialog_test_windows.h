// The windows the dialog tests drive: a dialog on the base with counting
// hooks, and a stand-in for the framework's push button with its inactive look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_ids.h"
#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/form_surface.h"
#include "windows/window_base/control_contracts.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// The framework's push button as the base sees it: records its inactive-look switch.
class FakePushButton : public PUSHBUTTON, public OwnerFocusLook {
    BRI_DECLARE_CLASS_NAMED(FakePushButton, "_PUSHBUTTON", PUSHBUTTON)
    using PUSHBUTTON::PUSHBUTTON;
    void OWNERLOSTFOCUSDISABLE(bool lDisable) override { inactiveLook = lDisable; }
    bool inactiveLook = false;
};

// The framework's single-line edit as the base sees it: its change hooks
// and the must-not-be-empty flag.
class FakeSingleLineEdit : public EDIT, public ControlOwnEvents, public SingleLineEditHooks {
    BRI_DECLARE_CLASS_NAMED(FakeSingleLineEdit, "_SINGLELINEEDIT", EDIT)
    using EDIT::EDIT;
    void MEVENT_EDITCHANGE() override { ++changeHooks; }
    void CHECKAUTOWORDS() override { ++autoWordCalls; }
    bool NOTALLOWEMPTY() const override { return notAllowEmpty; }
    void GOTO_LASTLOSTFOCUSVALUE() override { ++lastValueCalls; }
    int changeHooks = 0;
    int autoWordCalls = 0;
    int lastValueCalls = 0;
    bool notAllowEmpty = false;
};

// The framework's check box as the base sees it: a choice with a read-only
// mode, and the hover hooks the framework's hover texts and buttons have.
class FakeCheckBox : public CONTROL, public LockableChoice, public MouseOverHooks {
    BRI_DECLARE_CLASS_NAMED(FakeCheckBox, "_CHECKBOX", CONTROL)
    using CONTROL::CONTROL;
    bool OffersReadOnly() const override { return true; }
    void MOUSEENTER() override { hover.push_back("MOUSEENTER"); }
    void MOUSEEXIT() override { hover.push_back("MOUSEEXIT"); }
    std::vector<std::string> hover;
};

class BASEDIALOG : public _DIALOGWINDOW, public DialogCloseHook {
    DECLARE_CLASS(BASEDIALOG, _DIALOGWINDOW)
    // PREINIT, INIT from `resource`, the controls, POSTINIT.
    bool Create(const WindowOwner& owner, const char* resource, bool modal);

    void INITDB() override { ++initDbCalls; }
    void DOAFTERACTIVE() override { log.push_back("DOAFTERACTIVE"); }
    void STEPONE() { log.push_back("STEPONE"); }
    void STEPTWO() { log.push_back("STEPTWO"); }
    void CHECKSYSMENUEXTRA3() { log.push_back("CHECKSYSMENUEXTRA3"); }
    void CLOSEWINDOW(WINDOW* closing) override { log.push_back("CLOSEWINDOW " + closing->ClassName()); }
    void EVENT_CHECKBOX(int nControlID) override { log.push_back("EVENT_CHECKBOX " + std::to_string(nControlID)); }
    void EVENT_RADIOBUTTON(int nControlID) override {
        log.push_back("EVENT_RADIOBUTTON " + std::to_string(nControlID));
    }
    void EVENT_EDITCHANGE(int nControlID) override { log.push_back("EVENT_EDITCHANGE " + std::to_string(nControlID)); }
    void EVENT_EDITKILLFOCUS(int nControlID) override {
        log.push_back("EVENT_EDITKILLFOCUS " + std::to_string(nControlID));
    }

    // Subclass settings the tests switch.
    void AllowEscExit(bool allowed) { LALLOWEDESCEXIT(allowed); }
    void OwnerButtonsInactive(bool on) { LOWNERPBDISABLE = on; }

    FakePushButton* buttonA = nullptr;
    FakePushButton* buttonB = nullptr;
    FakeSingleLineEdit* editA = nullptr;
    FakeSingleLineEdit* editB = nullptr;
    FakeCheckBox* check = nullptr;
    int initDbCalls = 0;
    std::vector<std::string> log;
};

}  // namespace brinsolate::test
