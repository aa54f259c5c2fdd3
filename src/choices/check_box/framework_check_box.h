// _CHECKBOX: the framework's check box. It posts kCheckChanged to its owner
// on every BM_SETCHECK, may be read-only, shows state captions and the
// caption of the user-interface language, paints itself beside its images,
// and starts with the state remembered in the registry for its name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "choices/choice_basics/read_only_choice.h"
#include "graphics/pictures/resource_bitmap.h"
#include "platform/gui/controls/check_box.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _CHECKBOX : public CHECKBOX, public LockableChoice, public DefaultValueHooks {
    DECLARE_CLASS(_CHECKBOX, CHECKBOX)
    // Bound to the item `xID` of the owner's template.
    _CHECKBOX(WINDOW* oOwner, int xID);
    // Made in code, as the platform check box.
    _CHECKBOX(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
              DWORD kStyle = WS_TABSTOP);

    // TRUE when the last BM_SETCHECK set another state than the one before.
    bool VALCHANGED = false;

    // Applies the remembered default once the window has named the control.
    void HyperLabel(HYPERLABEL oHyperLabel) override;

    // --- State ---------------------------------------------------------------
    using CHECKBOX::VALUE;
    void VALUE(const Value& uValue) override;
    using CHECKBOX::TEXTVALUE;
    // The text read by the box's FIELDSPEC (anything but TRUE unchecks), or
    // without one ".T." checks and any other text unchecks; a change sets MODIFIED.
    void TEXTVALUE(const std::string& cValue) override;
    // The state captions and, with custom drawing off, the library image of the state.
    void CHECKVALUE(bool lChecked);
    // FALSE while hidden, or disabled when lCheckState; else VALUE.
    bool GETVALUE(bool lCheckState = true) const;

    // --- Captions --------------------------------------------------------------
    using CHECKBOX::CAPTION;
    void CAPTION(const std::string& cCaption) override;
    // Hides CONTROL's: keeps the English caption as well as showing it.
    std::string CAPENGLISH(const std::string& cEnglish);
    void REFRESHCAPTION();
    void CAPTIONCHECKED(const std::string& cCaption);
    void CAPTIONUNCHECKED(const std::string& cCaption);

    // --- Images (the checked one switches the own painting on) ----------------
    void IMAGE(std::shared_ptr<_BITMAP> oImage);
    void IMAGEUNCHECKED(std::shared_ptr<_BITMAP> oImage);
    void IMAGEDISABLE(std::shared_ptr<_BITMAP> oImage);
    void IMAGEDISABLEUNCHECKED(std::shared_ptr<_BITMAP> oImage);
    void DESTROYIMAGE() { image_.reset(); }
    void DESTROYIMAGEUNPRESSED() { imageUnchecked_.reset(); }
    void DESTROYIMAGEDISABLE() { imageDisabled_.reset(); }
    void DESTROYIMAGEDISABLEUNPRESSED() { imageDisabledUnchecked_.reset(); }
    void USECUSTOMDRAWING(bool lOn) { customDrawing_ = lOn; }

    // --- Read-only -------------------------------------------------------------
    bool READONLY() const override { return readOnly_.On(); }
    void READONLY(bool lReadOnly) override { readOnly_.Set(*this, lReadOnly); }
    void READONLYTABSTOP(bool lReadOnly) { readOnly_.SetWithTabStop(*this, lReadOnly); }

    // --- Remembered default ------------------------------------------------------
    void INITREGVALUE();
    void SETDEFAULTVALUE() override { SETDEFAULTVALUE(true); }
    void SETDEFAULTVALUE(bool lShowMessage);
    void RESETDEFAULTVALUE() override;
    // A text that refuses storing a default; "" allows it.
    void ERRORTEXTSETDEFAULT(const std::string& cText) { errorTextSetDefault_ = cText; }

    // --- Events and painting -------------------------------------------------------
    LRESULT DISPATCH(EVENT& oEvent) override;
    void FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    void DRAWCHECKBOX();
    // The 13-pixel box, or the whole face of a push-like box.
    void DRAWCHECKBOXBUTTON(HDC hDC, const RECT& pRect, bool lPushLike, bool lChecked, bool lEnabled) const;
    // The image and the caption beside the box, and the focus rectangle.
    void DRAWCHECKBOXTEXTBITMAP(HDC hDC, const RECT& pRect, const std::string& cCaption, bool lPushLike, bool lChecked,
                                bool lEnabled, bool lFlat, ::SIZE textSize) const;

private:
    void Init();

    bool hasFocus_ = false;
    ReadOnlyChoice readOnly_;
    std::string captionChecked_;
    std::string captionUnchecked_;
    std::int32_t lastCheckState_ = BST_UNCHECKED;
    std::string errorTextSetDefault_;
    bool customDrawing_ = true;
    std::shared_ptr<_BITMAP> image_;
    std::shared_ptr<_BITMAP> imageUnchecked_;
    std::shared_ptr<_BITMAP> imageDisabled_;
    std::shared_ptr<_BITMAP> imageDisabledUnchecked_;
    std::string captionBase_;
    std::string captionEnglish_;
};

}  // namespace brinsolate
