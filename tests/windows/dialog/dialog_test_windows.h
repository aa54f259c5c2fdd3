// The windows the dialog tests drive: a dialog on the base with counting
// hooks, and a stand-in for the framework's push button with its inactive look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_ids.h"
#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/form_surface.h"
#include "windows/dialog/control_contracts.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// The framework's push button as the base sees it: records its inactive-look switch.
class FakePushButton : public PUSHBUTTON, public OwnerFocusLook {
    BRI_DECLARE_CLASS_NAMED(FakePushButton, "_PUSHBUTTON", PUSHBUTTON)
    using PUSHBUTTON::PUSHBUTTON;
    void OWNERLOSTFOCUSDISABLE(bool lDisable) override { inactiveLook = lDisable; }
    bool inactiveLook = false;
};

// The framework's edits and choices as the base sees them: a kind and a read-only mode.
class FakeEdit : public CONTROL {
    BRI_DECLARE_CLASS_NAMED(FakeEdit, "EDIT", CONTROL)
    using CONTROL::CONTROL;
};
DECLARE_ACCESSES(FakeEdit, READONLY)

// The framework's single-line edit: its change hooks and the must-not-be-empty flag.
class FakeSingleLineEdit : public FakeEdit {
    BRI_DECLARE_CLASS_NAMED(FakeSingleLineEdit, "_SINGLELINEEDIT", FakeEdit)
    using FakeEdit::FakeEdit;
    void MEVENT_EDITCHANGE() { ++changeHooks; }
    void CHECKAUTOWORDS() { ++autoWordCalls; }
    bool NOTALLOWEMPTY() const { return notAllowEmpty; }
    int changeHooks = 0;
    int autoWordCalls = 0;
    bool notAllowEmpty = false;
};
DECLARE_METHODS(FakeSingleLineEdit, MEVENT_EDITCHANGE, CHECKAUTOWORDS)
DECLARE_ACCESSES(FakeSingleLineEdit, NOTALLOWEMPTY)

class FakeCheckBox : public CONTROL {
    BRI_DECLARE_CLASS_NAMED(FakeCheckBox, "_CHECKBOX", CONTROL)
    using CONTROL::CONTROL;
    // Hover hooks, as the framework's hover texts and buttons have them.
    void MOUSEENTER() { hover.push_back("MOUSEENTER"); }
    void MOUSEEXIT() { hover.push_back("MOUSEEXIT"); }
    std::vector<std::string> hover;
};
DECLARE_METHODS(FakeCheckBox, MOUSEENTER, MOUSEEXIT)
DECLARE_ACCESSES(FakeCheckBox, READONLY)

class BASEDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(BASEDIALOG, _DIALOGWINDOW)
    // PREINIT, INIT from `resource`, the controls, POSTINIT.
    bool Create(const WindowOwner& owner, const char* resource, bool modal);

    void INITDB() { ++initDbCalls; }
    void DOAFTERACTIVE() { log.push_back("DOAFTERACTIVE"); }
    void STEPONE() { log.push_back("STEPONE"); }
    void STEPTWO() { log.push_back("STEPTWO"); }
    void CHECKSYSMENUEXTRA3() { log.push_back("CHECKSYSMENUEXTRA3"); }
    void CLOSEWINDOW(BASEDIALOG* closing) { log.push_back("CLOSEWINDOW " + closing->ClassName()); }
    void EVENT_CHECKBOX(int nControlID) override { log.push_back("EVENT_CHECKBOX " + std::to_string(nControlID)); }
    void EVENT_RADIOBUTTON(int nControlID) override { log.push_back("EVENT_RADIOBUTTON " + std::to_string(nControlID)); }
    void EVENT_EDITCHANGE(int nControlID) override { log.push_back("EVENT_EDITCHANGE " + std::to_string(nControlID)); }
    void EVENT_EDITKILLFOCUS(int nControlID) override { log.push_back("EVENT_EDITKILLFOCUS " + std::to_string(nControlID)); }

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
DECLARE_METHODS(BASEDIALOG, INITDB, DOAFTERACTIVE, STEPONE, STEPTWO, CHECKSYSMENUEXTRA3, CLOSEWINDOW)

}  // namespace brinsolate::test
