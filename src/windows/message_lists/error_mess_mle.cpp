/*
 * INIT builds the dialog's edit and Close button, then POSTINIT applies warning mode. ADDMESSAGE
 * appends to the edit's own text, so the edit's value is the only store of messages. ERRORFOUND
 * and SHOWMESSAGE read that value back through Text.
 */
#include "windows/message_lists/error_mess_mle.h"

#include "core/system/clipboard.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/icon.h"

namespace brinsolate {

bool ERRORMESSMLE::INIT(WINDOW* oOwner, bool lWarning) {
    PREINIT();
    // When the dialog cannot be created, no controls are made and text_ stays null.
    if (!_DIALOGWINDOW::INIT(oOwner, "ErrorMessMLE", true)) return false;
    text_ = OwnControl(std::make_unique<MULTILINEEDIT>(this, kIdText));
    text_->NAMESYM("MLEERROR"_sym);
    text_->BACKGROUND(std::make_shared<BRUSH>(COLOR(255, 128, 128)));
    text_->TEXTCOLOR(COLOR(0));
    close_ = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdClose));
    close_->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    HyperLabel(HYPERLABEL("ERRORMESSMLE"_sym, "Error!!!"));
    ICONSM(std::make_shared<class ICON>("ICON_ERROR", DIMENSION{16, 16}));
    POSTINIT(Value(RefTo(oOwner)), Value(lWarning));
    return true;
}

void ERRORMESSMLE::POSTINIT(const Value& oOwner, const Value& lWarning) {
    // A value that is not a logic value counts as FALSE, just as a logic FALSE does.
    lWarning_ = lWarning.IsLogic() && lWarning.AsLogic();
    if (lWarning_) text_->BACKGROUND(std::make_shared<BRUSH>(COLOR(128, 255, 255)));
    CAPTION(lWarning_ ? "Warning..." : "Error!!!");
    _DIALOGWINDOW::POSTINIT(oOwner, lWarning);
    // Empties the edit after the base setup, so the first ADDMESSAGE starts from no text.
    text_->VALUE(Value(""));
    close_->SETFOCUS();
}

bool ERRORMESSMLE::ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    const std::string text = Text();
    // Messages are parted by a blank line: "A" then "B" becomes "A\r\n\r\nB".
    text_->VALUE(Value(text.empty() ? cMessage : text + "\r\n\r\n" + cMessage));
    firstError_.Remember(oControl);
    return true;
}

std::string ERRORMESSMLE::Text() const { return text_->VALUE().AsString(); }

bool ERRORMESSMLE::ERRORFOUND() const { return !Text().empty(); }

Symbol ERRORMESSMLE::SHOWMESSAGE() {
    if (!ERRORFOUND()) {
        // With nothing to report, the dialog ends without ever being shown.
        ENDDIALOG(0);
        return Symbol();
    }
    VOCLIPBOARDCOPY(Text());
    SHOW();
    return firstError_.TakeAfterShow();
}

DEFINE_CLASS(ERRORMESSMLE)
DECLARE_METHODS(ERRORMESSMLE, ERRORFOUND, SHOWMESSAGE)
DECLARE_ACCESSES(ERRORMESSMLE, LWARNING)

}  // namespace brinsolate
