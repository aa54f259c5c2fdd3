/*
 * Handles the framework radio button's value, text, images, captions and messages. The pressed and
 * unpressed images are swapped in on each BM_SETCHECK. While the button is disabled, its current
 * image is parked in heldBack_ and restored when it is enabled again. Both the base caption and
 * the English caption are kept, so REFRESHCAPTION can choose between them when the caption
 * language changes.
 */
#include "choices/radio_button/framework_radio_button.h"

#include "choices/choice_basics/caption_language.h"
#include "choices/choice_basics/state_text.h"
#include "core/private_messages.h"
#include "platform/gui/app.h"

namespace brinsolate {

bool _RADIOBUTTON::GETVALUE(bool lCheckState) const {
    // A hidden button always answers FALSE; a disabled one answers FALSE only when lCheckState is
    // set.
    if ((lCheckState && !ISENABLE()) || !ISVISIBLE()) return false;
    return VALUE().AsLogic();
}

void _RADIOBUTTON::TEXTVALUE(const std::string& cValue) {
    const bool pressed = StateOfText(*this, cValue);
    // Setting the same state again leaves MODIFIED untouched.
    if (pressed == PRESSED()) return;
    PRESSED(pressed);
    MODIFIED(true);
}

void _RADIOBUTTON::IMAGE(std::shared_ptr<VOBJECT> oImage) {
    // A disabled button only remembers the image, so that WM_ENABLE can show it later.
    if (HASSTYLE(WS_DISABLED)) heldBack_ = std::move(oImage);
    else RADIOBUTTON::IMAGE(std::move(oImage));
}

void _RADIOBUTTON::IMAGEPRESSED(std::shared_ptr<VOBJECT> oImage) {
    // The image is shown now only when it matches the current value, and it is kept for later
    // BM_SETCHECK switches.
    if (VALUE().AsLogic()) IMAGE(oImage);
    imagePressed_ = std::move(oImage);
}

void _RADIOBUTTON::IMAGEUNPRESSED(std::shared_ptr<VOBJECT> oImage) {
    if (!VALUE().AsLogic()) IMAGE(oImage);
    imageUnpressed_ = std::move(oImage);
}

void _RADIOBUTTON::CAPTION(const std::string& cCaption) {
    captionBase_ = cCaption;
    RADIOBUTTON::CAPTION(cCaption);
}

std::string _RADIOBUTTON::CAPENGLISH(const std::string& cEnglish) {
    if (EnglishCaptions()) RADIOBUTTON::CAPTION(cEnglish);
    captionEnglish_ = cEnglish;
    return captionEnglish_;
}

void _RADIOBUTTON::REFRESHCAPTION() {
    // The English caption is used only when English captions are on and one was given; otherwise
    // the base caption is shown.
    RADIOBUTTON::CAPTION(EnglishCaptions() && !captionEnglish_.empty() ? captionEnglish_ : captionBase_);
}

LRESULT _RADIOBUTTON::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    if (message == WM_ENABLE) {
        // A WPARAM of 0 means the button is being disabled.
        if (!oEvent.WPARAM() && RADIOBUTTON::IMAGE()) {
            // Disabled: the plain radio button with its caption.
            heldBack_ = RADIOBUTTON::IMAGE();
            RADIOBUTTON::IMAGE(nullptr);
        } else if (oEvent.WPARAM() && heldBack_) {
            RADIOBUTTON::IMAGE(std::move(heldBack_));
            heldBack_.reset();
        }
        return RADIOBUTTON::DISPATCH(oEvent);
    }
    // Only the three standard check states pass here, and BST_INDETERMINATE shows the unpressed
    // image.
    if (message == BM_SETCHECK && oEvent.WPARAM() <= BST_INDETERMINATE) {
        const auto state = static_cast<std::int32_t>(oEvent.WPARAM());
        IMAGE(state == BST_CHECKED ? imagePressed_ : imageUnpressed_);
        // VALCHANGED compares with the previous state, so checking a button that is already
        // checked gives FALSE.
        VALCHANGED = lastCheckState_ != state;
        lastCheckState_ = state;
        // The owner is notified on every BM_SETCHECK, whether the state changed or not.
        if (OWNER()) PostToQueue(OWNER()->HANDLE(), msg::kCheckChanged, WPARAM(CONTROLID()), 0);
        return RADIOBUTTON::DISPATCH(oEvent);
    }
    // A message that the read-only guard swallows returns 1 and never reaches the base class.
    if (readOnly_.Swallows(*this, message)) return 1;
    return RADIOBUTTON::DISPATCH(oEvent);
}

DEFINE_CLASS(_RADIOBUTTON)
DECLARE_ACCESSES(_RADIOBUTTON, READONLY)

}  // namespace brinsolate
