/*
 * Builds WINSHOWBOX from a table of three buttons under a message text, then puts cText into the
 * message through POSTINIT.
 */
#include "utility/text_windows/show_box.h"

#include <memory>

#include "core/system/program_end.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/icon.h"

namespace brinsolate {

bool WINSHOWBOX::INIT(WINDOW* oOwner, const std::string& cText) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinShowBox", true)) return false;
    message_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdMessage));
    message_->HyperLabel(HYPERLABEL("MESSAGE"_sym, "Fixed Text"));
    message_->LUSEDRAWTEXT(false);
    // Each row gives a button's id, symbol and caption. Only message_ is kept as a pointer; the
    // buttons are reached through the methods named in DECLARE_METHODS.
    const struct {
        int id;
        Symbol name;
        const char* caption;
    } buttons[] = {{kIdContinue, "BUTTONCONTINUE"_sym, "Continue"},
                   {kIdQuit, "BUTTONQUIT"_sym, "Quit"},
                   {kIdDebug, "BUTTONDEBUG"_sym, "Debug"}};
    for (const auto& b : buttons)
        OwnControl(std::make_unique<PUSHBUTTON>(this, b.id))->HyperLabel(HYPERLABEL(b.name, b.caption));
    CAPTION("### Temporaly Shown ###");
    HyperLabel(HYPERLABEL("WINSHOWBOX"_sym, "### Temporaly Shown ###"));
    // The small icon is the 16×16 ICON_ERROR resource.
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_ERROR"), DIMENSION{16, 16}));
    POSTINIT(oOwner, cText);
    return true;
}

void WINSHOWBOX::POSTINIT(WINDOW*, const std::string& cText) {
    // The base POSTINIT runs first, then cText replaces the "Fixed Text" placeholder. The owner
    // argument is not used.
    DIALOGWINDOW::POSTINIT();
    message_->CAPTION(cText);
}

// BUTTONQUIT is declared [[noreturn]], so it relies on VOQUIT never returning here.
void WINSHOWBOX::BUTTONQUIT() { VOQUIT(); }

DEFINE_CLASS(WINSHOWBOX)
DECLARE_METHODS(WINSHOWBOX, BUTTONCONTINUE, BUTTONQUIT, BUTTONDEBUG)

}  // namespace brinsolate
