// The window the control tests drive: a dialog from the "ControlsDialog"
// template with one of each control bound, which records the hooks the
// controls' events reach as "HOOK id" texts.
#pragma once

#include <string>
#include <vector>

#include "controls_test_ids.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/month_calendar.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/radio_button_group.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/dialog_window.h"

namespace brinsolate::test {

class CONTROLSDIALOG : public DIALOGWINDOW {
    DECLARE_CLASS(CONTROLSDIALOG, DIALOGWINDOW)
    bool Create(const WindowOwner& owner = nullptr, bool modal = false);

    void BUTTONSAVE() { hooks.push_back("BUTTONSAVE"); }  // the push button, by name

    void BUTTONCLICK(CONTROLEVENT& e) override;
    void TABSELECT(CONTROLEVENT& e) override { Record("TABSELECT", e.CONTROLID()); }
    void VERTICALSPIN(SPINNEREVENT& e) override { Record("VERTICALSPIN", e.CONTROLID()); }
    void MONTHCALSELECTIONCHANGED(CONTROLEVENT& e) override { Record("MONTHCALSELECTIONCHANGED", e.CONTROLID()); }

    PUSHBUTTON* save = nullptr;
    CHECKBOX* active = nullptr;
    RADIOBUTTON* cash = nullptr;
    RADIOBUTTON* card = nullptr;
    RADIOBUTTONGROUP* payment = nullptr;
    TABCONTROL* tabs = nullptr;
    VERTICALSPINNER* spinner = nullptr;
    CONTROL* spinnerEdit = nullptr;
    MONTHCALENDAR* calendar = nullptr;
    PROGRESSBAR* progress = nullptr;
    std::vector<std::string> hooks;

private:
    void Record(const char* hook, int id) { hooks.push_back(std::string(hook) + " " + std::to_string(id)); }
};

}  // namespace brinsolate::test
