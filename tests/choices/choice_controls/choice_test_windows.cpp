/*
 * Builds the test dialog and writes into its log what the framework tells the owner. Create runs
 * PREINIT and INIT, then makes each control and names it through its hyperlabel, then runs
 * POSTINIT. A failing INIT returns false before any control exists. The event overrides, DISPATCH
 * and the list box protocol hooks each push a text with an id, item or alias onto log, which tests
 * clear and compare. Settle pumps for 60 so that posted messages arrive before a test reads the
 * log.
 */
#include "choice_test_windows.h"

#include "core/private_messages.h"
#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {

bool CHOICESWINDOW::Create() {
    PREINIT();
    if (!INIT(nullptr, "ChoicesWindow", false)) return false;
    check = OwnControl(std::make_unique<_CHECKBOX>(this, ID_CHECK));
    check->HyperLabel(HYPERLABEL("ODCMEMBER"_sym, "Member"));
    const char* radioNames[] = {"ODCMALE", "ODCFEMALE", "ODCOTHER"};
    for (int i = 0; i < 3; ++i) {
        // Radio ids run on from ID_RADIO_FIRST: 111, 112 and 113.
        radios[i] = OwnControl(std::make_unique<_RADIOBUTTON>(this, ID_RADIO_FIRST + i));
        radios[i]->HyperLabel(HYPERLABEL(Symbol(radioNames[i])));
    }
    list = OwnControl(std::make_unique<_LISTBOX>(this, ID_LIST));
    list->HyperLabel(HYPERLABEL("ODCLIST"_sym));
    multi = OwnControl(std::make_unique<_LISTBOX>(this, ID_LIST_MULTI));
    multi->HyperLabel(HYPERLABEL("ODCMULTI"_sym));
    icons = OwnControl(std::make_unique<_LBGROUPING>(this, ID_LIST_ICON));
    icons->HyperLabel(HYPERLABEL("ODCGROUPS"_sym));
    combo = OwnControl(std::make_unique<_COMBOBOX>(this, ID_COMBO));
    combo->HyperLabel(HYPERLABEL("ODCFRUIT"_sym, "Fruit"));
    comboList = OwnControl(std::make_unique<_COMBOBOX>(this, ID_COMBO_LIST));
    comboList->HyperLabel(HYPERLABEL("ODCKIND"_sym, "Kind"));
    POSTINIT();
    return true;
}

void CHOICESWINDOW::LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) {
    Note(nMessage == WM_RBUTTONDOWN ? "LISTBOXMOUSEBUTTONDOWN right" : "LISTBOXMOUSEBUTTONDOWN left",
         oListBox->CONTROLID());
}

LRESULT CHOICESWINDOW::DISPATCH(EVENT& oEvent) {
    // The private messages are noted before the base dispatch runs, so their entries come ahead of
    // anything that handling adds.
    if (oEvent.MESSAGE() == msg::kCheckChanged) Note("0x9065", int(oEvent.WPARAM()));
    if (oEvent.MESSAGE() == msg::kListBoxSelChanged) Note("0x9014", int(oEvent.WPARAM()));
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

bool CHOICESWINDOW::LBHAPUSITEMDOEX(int nItem) {
    Note("LBHAPUSITEMDOEX", nItem);
    return true;
}

bool CHOICESWINDOW::LBHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) {
    log.push_back("LBHAPUSRECORDDOEX " + uAlias.AsString() + " " + uExtra.AsString());
    return true;
}

void Settle() { testing::PumpFor(60); }

DEFINE_CLASS(CHOICESWINDOW)

}  // namespace brinsolate::test
