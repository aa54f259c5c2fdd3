#include "texts_dialog.h"

namespace brinsolate::test {

bool TEXTSDIALOG::Open() {
    PREINIT();
    if (!INIT(nullptr, "TextsDialog", false)) return false;
    POSTINIT();
    SHOW();
    return true;
}

Value TEXTSDIALOG::BUTTONSCLICK(Symbol name, const Value&) {
    log.push_back("BUTTONSCLICK " + name.Name());
    return Value();
}

void TEXTSDIALOG::BUTTONCLICK(CONTROLEVENT& oEvent) {
    if (oEvent.CONTROLID() == IDOK) log.push_back("OK");
    _DIALOGWINDOW::BUTTONCLICK(oEvent);
}

DEFINE_CLASS(TEXTSDIALOG)
DECLARE_METHODS(TEXTSDIALOG, BUTTONABOUT, FALLBACK, KEYCOMMAND)

}  // namespace brinsolate::test
