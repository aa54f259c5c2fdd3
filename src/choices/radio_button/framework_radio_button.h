// _RADIOBUTTON: the framework's radio button. It posts kCheckChanged to its
// owner on every BM_SETCHECK, may be read-only, shows the caption of the
// user-interface language, and switches its library image with its state;
// while disabled it holds the image back and shows its plain caption.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "choices/choice_basics/read_only_choice.h"
#include "platform/gui/controls/radio_button.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _RADIOBUTTON : public RADIOBUTTON, public LockableChoice {
    DECLARE_CLASS(_RADIOBUTTON, RADIOBUTTON)
    using RADIOBUTTON::RADIOBUTTON;

    // TRUE when the last BM_SETCHECK set another state than the one before.
    bool VALCHANGED = false;

    // FALSE while hidden, or disabled when lCheckState; else VALUE.
    bool GETVALUE(bool lCheckState = true) const;
    using RADIOBUTTON::TEXTVALUE;
    // The text read by the button's FIELDSPEC (anything but TRUE releases),
    // or without one ".T." presses and any other text releases; a change sets MODIFIED.
    void TEXTVALUE(const std::string& cValue) override;

    // --- Images (a bitmap or an icon) ----------------------------------------------
    // Shown at once, or held back while the button is disabled.
    void IMAGE(std::shared_ptr<VOBJECT> oImage);
    void IMAGEPRESSED(std::shared_ptr<VOBJECT> oImage);
    void IMAGEUNPRESSED(std::shared_ptr<VOBJECT> oImage);

    // --- Read-only and captions ------------------------------------------------------
    bool READONLY() const override { return readOnly_.On(); }
    void READONLY(bool lReadOnly) override { readOnly_.Set(*this, lReadOnly); }
    void READONLYTABSTOP(bool lReadOnly) { readOnly_.SetWithTabStop(*this, lReadOnly); }
    using RADIOBUTTON::CAPTION;
    void CAPTION(const std::string& cCaption) override;
    // Hides CONTROL's: keeps the English caption as well as showing it.
    std::string CAPENGLISH(const std::string& cEnglish);
    void REFRESHCAPTION();

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    ReadOnlyChoice readOnly_;
    std::int32_t lastCheckState_ = BST_UNCHECKED;
    std::shared_ptr<VOBJECT> imagePressed_;
    std::shared_ptr<VOBJECT> imageUnpressed_;
    std::shared_ptr<VOBJECT> heldBack_;
    std::string captionBase_;
    std::string captionEnglish_;
};

}  // namespace brinsolate
