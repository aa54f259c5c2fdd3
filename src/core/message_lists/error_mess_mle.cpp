/*
 * Implements a dialog that gathers messages in one multi-line text control with a coloured
 * background. INIT builds the text control and the close button and then runs POSTINIT, which
 * picks the warning or error look and clears the text. The text control's caption is the only
 * store of messages: ADDMESSAGE appends to it, ERRORFOUND tests it, and SHOWMESSAGE copies it to
 * the clipboard before showing the dialog.
 */
#include "core/message_lists/error_mess_mle.h"

#include "core/system/clipboard.h"
#include "platform/gui/control.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/icon.h"

namespace brinsolate {
namespace {

// The message text: its background brush and a text colour of its own.
class MessageText : public CONTROL {
public:
    MessageText(WINDOW* owner, int id, COLORREF textColor) : CONTROL(owner, id), textColor_(textColor) {}

    // The text colour is set on the device context that comes with the colour request. The base
    // class still answers the request.
    std::optional<LRESULT> Reflected(const EVENT& notification) override {
        const UINT message = notification.MESSAGE();
        if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC)
            ::SetTextColor(reinterpret_cast<HDC>(notification.WPARAM()), textColor_);
        return CONTROL::Reflected(notification);
    }

private:
    COLORREF textColor_;
};

}  // namespace

bool ERRORMESSMLE::INIT(WINDOW* oOwner, bool lWarning) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "ErrorMessMLE", true)) return false;
    text_ = OwnControl(std::make_unique<MessageText>(this, kIdText, COLOR(0).Value()));
    text_->NAMESYM("MLEERROR"_sym);
    text_->BACKGROUND(std::make_shared<BRUSH>(COLOR(255, 128, 128)));
    close_ = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdClose));
    close_->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    HyperLabel(HYPERLABEL("ERRORMESSMLE"_sym, "Error!!!"));
    ICONSM(std::make_shared<class ICON>("ICON_ERROR", DIMENSION{16, 16}));
    // The owner and the flag are passed as Values so this path matches the framework's POSTINIT.
    POSTINIT(Value(RefTo(oOwner)), Value(lWarning));
    return true;
}

void ERRORMESSMLE::POSTINIT(const Value& oOwner, const Value& lWarning) {
    // A flag that is not a logic value counts as an error, not a warning.
    lWarning_ = lWarning.IsLogic() && lWarning.AsLogic();
    // A warning replaces the background brush that INIT installed.
    if (lWarning_) text_->BACKGROUND(std::make_shared<BRUSH>(COLOR(128, 255, 255)));
    CAPTION(lWarning_ ? "Warning..." : "Error!!!");
    _DIALOGWINDOW::POSTINIT(oOwner, lWarning);
    // The caption is cleared here so ERRORFOUND starts out false.
    text_->CAPTION("");
    close_->SETFOCUS();
}

bool ERRORMESSMLE::ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    const std::string text = text_->CAPTION();
    // Messages are separated by one blank line (two CRLFs).
    text_->CAPTION(text.empty() ? cMessage : text + "\r\n\r\n" + cMessage);
    firstError_.Remember(oControl);
    return true;
}

bool ERRORMESSMLE::ERRORFOUND() const { return !text_->CAPTION().empty(); }

Symbol ERRORMESSMLE::SHOWMESSAGE() {
    // Without messages the dialog is ended with 0 and never shown, and an empty symbol is
    // answered.
    if (!ERRORFOUND()) {
        ENDDIALOG(0);
        return Symbol();
    }
    VOCLIPBOARDCOPY(text_->CAPTION());
    SHOW();
    return firstError_.TakeAfterShow();
}

}  // namespace brinsolate
