#include "controls_dialog.h"

namespace brinsolate::test {

bool CONTROLSDIALOG::Create(const WindowOwner& owner, bool modal) {
    if (!INIT(owner, "ControlsDialog", modal)) return false;
    save = OwnControl(std::make_unique<PUSHBUTTON>(this, ID_PUSH));
    save->NAMESYM("BUTTONSAVE"_sym);
    active = OwnControl(std::make_unique<CHECKBOX>(this, ID_CHECK));
    cash = OwnControl(std::make_unique<RADIOBUTTON>(this, ID_RADIO_CASH));
    card = OwnControl(std::make_unique<RADIOBUTTON>(this, ID_RADIO_CARD));
    payment = OwnControl(std::make_unique<RADIOBUTTONGROUP>(this, ID_GROUP));
    payment->FILLUSING({{cash, Value("CASH")}, {card, Value("CARD")}});
    return true;
}

void CONTROLSDIALOG::BUTTONCLICK(CONTROLEVENT& e) {
    Record("BUTTONCLICK", e.CONTROLID());
    DIALOGWINDOW::BUTTONCLICK(e);
}

}  // namespace brinsolate::test
