/*
 * Builds the test dialog from the "ControlsDialog" template, binds an object to each control id,
 * and hands each one to the dialog through OwnControl. It also records button clicks and then
 * passes them on to the base dialog's handling. Create must run before a test touches any control
 * pointer, because the pointers stay null until then.
 */
#include "controls_dialog.h"

namespace brinsolate::test {

bool CONTROLSDIALOG::Create(const WindowOwner& owner, bool modal) {
    // If the template cannot be loaded, this returns before any control is bound, so every pointer
    // stays null.
    if (!INIT(owner, "ControlsDialog", modal)) return false;
    save = OwnControl(std::make_unique<PUSHBUTTON>(this, ID_PUSH));
    // The symbol matches the BUTTONSAVE method that DECLARE_METHODS names below.
    save->NAMESYM("BUTTONSAVE"_sym);
    active = OwnControl(std::make_unique<CHECKBOX>(this, ID_CHECK));
    cash = OwnControl(std::make_unique<RADIOBUTTON>(this, ID_RADIO_CASH));
    card = OwnControl(std::make_unique<RADIOBUTTON>(this, ID_RADIO_CARD));
    payment = OwnControl(std::make_unique<RADIOBUTTONGROUP>(this, ID_GROUP));
    // The group maps each radio button to the value it stands for. Both buttons must be bound
    // first, which is why they are created above.
    payment->FILLUSING({{cash, Value("CASH")}, {card, Value("CARD")}});
    tabs = OwnControl(std::make_unique<TABCONTROL>(this, ID_TABS));
    spinner = OwnControl(std::make_unique<VERTICALSPINNER>(this, ID_SPIN));
    spinnerEdit = OwnControl(std::make_unique<CONTROL>(this, ID_SPIN_EDIT));
    calendar = OwnControl(std::make_unique<MONTHCALENDAR>(this, ID_CALENDAR));
    progress = OwnControl(std::make_unique<PROGRESSBAR>(this, ID_PROGRESS));
    return true;
}

void CONTROLSDIALOG::BUTTONCLICK(CONTROLEVENT& e) {
    Record("BUTTONCLICK", e.CONTROLID());
    // Recording comes first, and the base handling still runs afterwards.
    DIALOGWINDOW::BUTTONCLICK(e);
}

DEFINE_CLASS(CONTROLSDIALOG)
DECLARE_METHODS(CONTROLSDIALOG, BUTTONSAVE)

}  // namespace brinsolate::test
