/*
 * Builds the delay window from its template with a large blinking line and a smaller grey line,
 * both on the window's COLOR(0) background. INIT calls no POSTINIT and sets no icon, and both
 * lines keep "..." until the caller writes them.
 */
#include "utility/busy_windows/show_delay_window.h"

#include <memory>

#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"

namespace brinsolate {

bool WINSHOWDELAY::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinShowDelay", true)) return false;
    ODCINFOTEXT = OwnControl(std::make_unique<FIXEDTEXTBLINKING>(this, kIdInfoText));
    ODCINFOTEXT->HyperLabel(HYPERLABEL("INFOTEXT"_sym, "..."));
    ODCINFOTEXT->LUSEDRAWTEXT(false);
    ODCINFOTEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCINFOTEXT->FONT(std::make_shared<class FONT>(16, "Microsoft Sans Serif", true));
    ODCDETIKTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdDetikText));
    ODCDETIKTEXT->HyperLabel(HYPERLABEL("DETIKTEXT"_sym, "..."));
    ODCDETIKTEXT->LUSEDRAWTEXT(false);
    ODCDETIKTEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    // The second line is grey, while the blinking line keeps its default text colour.
    ODCDETIKTEXT->TEXTCOLOR(COLOR(192, 192, 192));
    CAPTION("Dialog Caption");
    BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    // The caption stays "Dialog Caption" unless the caller sets one.
    return true;
}

DEFINE_CLASS(WINSHOWDELAY)

}  // namespace brinsolate
