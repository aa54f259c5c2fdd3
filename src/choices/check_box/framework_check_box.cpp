/*
 * Extends the platform check box with remembered defaults, state captions, language captions,
 * read-only mode and its own image painting. Both constructors run Init, which adds the
 * set/reset-default context menu. Naming the control through HyperLabel reads the registry default
 * and applies it with VALUE. VALUE and every BM_SETCHECK pass through CHECKVALUE, which swaps the
 * state caption and, when custom drawing is off, the library image. DISPATCH handles enable and
 * check messages before the read-only filter, then Ctrl+Shift+F8, then hands WM_PAINT to
 * DRAWCHECKBOX while an image is set and custom drawing is on.
 */
#include "choices/check_box/framework_check_box.h"

#include "choices/choice_basics/caption_language.h"
#include "choices/choice_basics/state_text.h"
#include "choices/choice_basics/remembered_default.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/system/key_state.h"
#include "platform/gui/app.h"

namespace brinsolate {
_CHECKBOX::_CHECKBOX(WINDOW* oOwner, int xID) : CHECKBOX(oOwner, xID) { Init(); }

_CHECKBOX::_CHECKBOX(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                     DWORD kStyle)
    : CHECKBOX(oOwner, xID, oPoint, oDimension, cText, kStyle) {
    // Kept as the base caption that REFRESHCAPTION falls back to when no English caption applies.
    captionBase_ = cText;
    Init();
}

void _CHECKBOX::Init() { remembered_default::GiveMenu(*this); }

// The base assignment comes first; only then are the registry key created and the stored default
// read.
void _CHECKBOX::HyperLabel(HYPERLABEL oHyperLabel) {
    CHECKBOX::HyperLabel(std::move(oHyperLabel));
    INITREGVALUE();
}

void _CHECKBOX::VALUE(const Value& uValue) {
    CHECKBOX::VALUE(uValue);
    // A plain assignment also updates the state caption and image, just as a BM_SETCHECK does.
    CHECKVALUE(uValue.AsLogic());
}

void _CHECKBOX::TEXTVALUE(const std::string& cValue) {
    const bool checked = StateOfText(*this, cValue);
    // An unchanged state returns early, so MODIFIED is set only by a real change.
    if (checked == CHECKED()) return;
    CHECKED(checked);
    MODIFIED(true);
}

void _CHECKBOX::CHECKVALUE(bool lChecked) {
    // Both state captions must be set. The call goes through this class's CAPTION, so the state
    // caption also becomes captionBase_, which REFRESHCAPTION shows when no English caption
    // applies.
    if (!captionChecked_.empty() && !captionUnchecked_.empty()) CAPTION(lChecked ? captionChecked_ : captionUnchecked_);
    // Only with custom drawing off and both images set; otherwise DRAWCHECKBOX picks the image
    // itself while painting.
    if (!customDrawing_ && image_ && imageUnchecked_) BUTTON::IMAGE(lChecked ? image_ : imageUnchecked_);
}

bool _CHECKBOX::GETVALUE(bool lCheckState) const {
    // For example, a hidden box answers FALSE in both modes, and a disabled checked box answers
    // FALSE only when lCheckState is TRUE.
    if ((lCheckState && !ISENABLE()) || !ISVISIBLE()) return false;
    return VALUE().AsLogic();
}

void _CHECKBOX::CAPTION(const std::string& cCaption) {
    captionBase_ = cCaption;
    CHECKBOX::CAPTION(cCaption);
}

std::string _CHECKBOX::CAPENGLISH(const std::string& cEnglish) {
    // The English caption is always stored, but it is shown at once only while language 2 is
    // active.
    if (EnglishCaptions()) CHECKBOX::CAPTION(cEnglish);
    captionEnglish_ = cEnglish;
    return captionEnglish_;
}

void _CHECKBOX::REFRESHCAPTION() {
    // Shows the English caption under language 2 when one is stored; otherwise the base caption.
    CHECKBOX::CAPTION(EnglishCaptions() && !captionEnglish_.empty() ? captionEnglish_ : captionBase_);
}

void _CHECKBOX::CAPTIONCHECKED(const std::string& cCaption) {
    captionChecked_ = cCaption;
    CHECKVALUE(VALUE().AsLogic());
}

void _CHECKBOX::CAPTIONUNCHECKED(const std::string& cCaption) {
    captionUnchecked_ = cCaption;
    CHECKVALUE(VALUE().AsLogic());
}

void _CHECKBOX::IMAGE(std::shared_ptr<_BITMAP> oImage) {
    // A null image leaves the current one in place, but the state is still reapplied.
    if (oImage) image_ = std::move(oImage);
    CHECKVALUE(VALUE().AsLogic());
}

void _CHECKBOX::IMAGEUNCHECKED(std::shared_ptr<_BITMAP> oImage) {
    // A null image is ignored completely; CHECKVALUE is not run.
    if (!oImage) return;
    imageUnchecked_ = std::move(oImage);
    CHECKVALUE(VALUE().AsLogic());
}

void _CHECKBOX::IMAGEDISABLE(std::shared_ptr<_BITMAP> oImage) {
    // The disabled images are read only while painting, so nothing needs to be reapplied here.
    if (oImage) imageDisabled_ = std::move(oImage);
}

void _CHECKBOX::IMAGEDISABLEUNCHECKED(std::shared_ptr<_BITMAP> oImage) {
    if (oImage) imageDisabledUnchecked_ = std::move(oImage);
}

void _CHECKBOX::INITREGVALUE() {
    QZREGCREATEKEY(ControlRegistryKey(*this));
    const std::int32_t stored = remembered_default::Read(*this);
    // A stored 1 checks the box; any other stored number, such as 0 or 5, unchecks it. kNone
    // leaves the value as it is.
    if (stored != remembered_default::kNone) VALUE(Value(stored == 1));
}

void _CHECKBOX::SETDEFAULTVALUE(bool lShowMessage) {
    // A set error text blocks storing and is shown instead.
    if (!errorTextSetDefault_.empty()) {
        BOXERROR(OWNER(), errorTextSetDefault_);
        return;
    }
    // A failed write has already shown its own error box, so no confirmation follows it.
    if (!remembered_default::Write(*this, VALUE().AsLogic() ? 1 : 0, true)) return;
    if (lShowMessage) BOXINFO(OWNER(), "CheckBox", "CHECKBOX: " + CAPTION() + "\r\nCurrent Value set as default !");
}

void _CHECKBOX::RESETDEFAULTVALUE() {
    // Writes kNone (-1) without creating the key; Read then reports no default.
    if (!remembered_default::Write(*this, remembered_default::kNone, false)) return;
    BOXINFO(OWNER(), "CheckBox", "CHECKBOX: " + CAPTION() + "\r\n" + remembered_default::ResetText());
}

LRESULT _CHECKBOX::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    if (message == WM_ENABLE) {
        REDRAWCONTROL();
        return CHECKBOX::DISPATCH(oEvent);
    }
    // Only wParam 0 to 2 (unchecked, checked, indeterminate) is tracked. This runs before the
    // read-only filter, so assignments made in code still take effect.
    if (message == BM_SETCHECK && oEvent.WPARAM() <= BST_INDETERMINATE) {
        const auto state = static_cast<std::int32_t>(oEvent.WPARAM());
        // VALCHANGED compares against the previous BM_SETCHECK only; for example, two checks in a
        // row leave it FALSE.
        VALCHANGED = lastCheckState_ != state;
        lastCheckState_ = state;
        // An indeterminate state counts as unchecked for the captions and image.
        CHECKVALUE(state == BST_CHECKED);
        // The custom painting depends on the state, so it is redrawn.
        if (image_) REDRAWCONTROL();
        // The owner gets the control ID in wParam, after this box's own state has been updated.
        if (OWNER()) PostToQueue(OWNER()->HANDLE(), msg::kCheckChanged, WPARAM(CONTROLID()), 0);
        return CHECKBOX::DISPATCH(oEvent);
    }
    // Read-only swallows every WM_KEYDOWN, so Ctrl+Shift+F8 below is never reached while
    // read-only.
    if (readOnly_.Swallows(*this, message)) return 1;
    if (message == WM_KEYDOWN && oEvent.WPARAM() == VK_F8 && ISKEYCONTROLPRESS() && ISKEYSHIFTPRESS()) {
        SETDEFAULTVALUE(true);
        // Returning 1 keeps the base class from seeing the key.
        return 1;
    }
    // Returning 0 skips the base painting entirely; without an image the platform draws the box.
    if (message == WM_PAINT && image_ && customDrawing_) {
        DRAWCHECKBOX();
        return 0;
    }
    return CHECKBOX::DISPATCH(oEvent);
}

void _CHECKBOX::FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    CHECKBOX::FOCUSCHANGE(oEvent);
    // DRAWCHECKBOXTEXTBITMAP reads this flag to decide whether to draw the focus rectangle.
    hasFocus_ = oEvent.GOTFOCUS();
    // Push-like boxes are not redrawn here.
    if (!HASSTYLE(BS_PUSHLIKE)) REDRAWCONTROL();
}

DEFINE_CLASS(_CHECKBOX)
DECLARE_ACCESSES(_CHECKBOX, READONLY)

}  // namespace brinsolate
