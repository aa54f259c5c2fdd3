/*
 * Builds the web-code dialog with one 20-character edit, an OK and a Close button, and hands back
 * the trimmed code in CKODE only when it is not blank.
 */
#include "shell/login/web_code_window.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/font.h"
#include "shell/login/login_texts.h"

namespace brinsolate {

bool WINWEBCODE::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinWebCode", true)) return false;
    kode_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdCode));
    kode_->HyperLabel(HYPERLABEL("KODE"_sym, ""));
    kode_->TEXTLIMIT(20);
    kode_->FONT(std::make_shared<class FONT>(12, "System", true));
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Web Code");
    HyperLabel(HYPERLABEL("WINWEBCODE"_sym, "Web Code"));
    // The owner goes to POSTINIT as its first argument, which passes it on to the base POSTINIT.
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINWEBCODE::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    kode_->VALUE(Value(std::string()));
    kode_->SETFOCUS();
}

void WINWEBCODE::BUTTONOK() {
    CKODE = TrimBlanks(kode_->TEXTVALUE());
    // A blank or all-space entry leaves the dialog open with no message, and CKODE then holds the
    // empty string.
    if (!CKODE.empty()) ENDDIALOG(1);
}

DEFINE_CLASS(WINWEBCODE)
DECLARE_METHODS(WINWEBCODE, BUTTONOK, BUTTONTUTUP)

}  // namespace brinsolate
