/*
 * Builds the balance station's main window on the common main-window setup: an app icon, an info
 * line and two bitmap buttons, Check Balance and Exit, that share one 10-point bold Tahoma font.
 * POSTINIT lets the base class set its look first and then copies the window caption into the info
 * line.
 */
#include "shell/main_window/balance_main_window.h"

#include <memory>

#include "choices/buttons/bitmap_button.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_icon.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"
#include "members/pictures/program_pictures.h"

namespace brinsolate {

bool WINSTARTING2::INIT(const WindowOwner& oWindow) {
    // Nothing is added when the base setup of the form fails, and INIT answers FALSE.
    if (!InitMainWindow(oWindow, "WinStarting2")) return false;
    auto* icon = OwnControl(std::make_unique<FIXEDICON>(this, kIdIcon, std::make_shared<APP_ICON>(DIMENSION{32, 32})));
    icon->HyperLabel(HYPERLABEL("FIXEDICON1"_sym, ""));
    icon->BACKGROUND(DarkGrey());
    info_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfo));
    info_->HyperLabel(HYPERLABEL("INFOTEXT"_sym, ""));
    info_->FONT(std::make_shared<class FONT>(8, "Tahoma", true));
    info_->TEXTCOLOR(COLOR(7));
    info_->BACKGROUND(DarkGrey());

    const auto font = std::make_shared<class FONT>(10, "Tahoma", true);
    auto* checkBalance = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdCheckBalance));
    checkBalance->HyperLabel(HYPERLABEL("BUTTONCEKSALDO"_sym, "Check Balance"));
    checkBalance->BITMAP(std::make_shared<BMPDOCUMENT>());
    checkBalance->BITMAPDISABLED(std::make_shared<BMPDOCUMENTDISABLE>());
    auto* exit = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdExit));
    exit->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Exit"));
    exit->BITMAP(std::make_shared<BMPCLOSE>());
    exit->BITMAPDISABLED(std::make_shared<BMPCLOSEDISABLE>());
    // Both buttons hold the same font object.
    for (CONTROL* button : {static_cast<CONTROL*>(checkBalance), static_cast<CONTROL*>(exit)}) button->FONT(font);
    POSTINIT();
    return true;
}

void WINSTARTING2::POSTINIT() {
    _WINSTARTING::POSTINIT();
    // This runs after the base POSTINIT, so the info line shows the caption as the base left it.
    info_->CAPTION(CAPTION());
}

DEFINE_CLASS(WINSTARTING2)

}  // namespace brinsolate
