// WINREDO: a modeless window with a clip and a blinking text that keeps its
// owner disabled while it is up.
#pragma once

#include <string>

#include "edits/fixed_texts/blinking_text.h"
#include "platform/gui/controls/animation_control.h"
#include "platform/gui/dialog_window.h"

namespace brinsolate {

class WINREDO : public DIALOGWINDOW {
    DECLARE_CLASS(WINREDO, DIALOGWINDOW)
    static constexpr int kIdAnimation = 100;
    static constexpr int kIdInfo = 101;

    // Creates the window, hidden, from the template "WinRedo", with cText as
    // its caption and text; FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const std::string& cText);
    // Disables the owner until the window goes, whichever way it goes;
    // the text, the clip, the busy pointer.
    using DIALOGWINDOW::POSTINIT;
    void POSTINIT(const std::string& cText);
    // Lets what is queued run first, then shows the window.
    void SHOW(int kShowState = SW_SHOWNORMAL) override;

    // "Av_File2.asd" from the current folder; empty when it is missing.
    ANIMATIONCONTROL* ODCANIMATION = nullptr;
    FIXEDTEXTBLINKING* ODCINFO = nullptr;
};

}  // namespace brinsolate
