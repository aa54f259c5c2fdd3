// The windows the dialog tests drive: a dialog on the base with counting
// hooks, and a stand-in for the framework's push button with its inactive look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_ids.h"
#include "platform/gui/control.h"
#include "platform/gui/form_surface.h"
#include "windows/dialog/control_contracts.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// A push button of the template that records its inactive-look switch.
class FakePushButton : public CONTROL, public OwnerFocusLook {
    BRI_DECLARE_CLASS_NAMED(FakePushButton, "PUSHBUTTON", CONTROL)
    using CONTROL::CONTROL;
    void OWNERLOSTFOCUSDISABLE(bool lDisable) override { inactiveLook = lDisable; }
    bool inactiveLook = false;
};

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

    // Subclass settings the tests switch.
    void AllowEscExit(bool allowed) { LALLOWEDESCEXIT(allowed); }
    void OwnerButtonsInactive(bool on) { LOWNERPBDISABLE = on; }

    FakePushButton* buttonA = nullptr;
    FakePushButton* buttonB = nullptr;
    CONTROL* editA = nullptr;
    int initDbCalls = 0;
    std::vector<std::string> log;
};
DECLARE_METHODS(BASEDIALOG, INITDB, DOAFTERACTIVE, STEPONE, STEPTWO, CHECKSYSMENUEXTRA3, CLOSEWINDOW)

}  // namespace brinsolate::test
