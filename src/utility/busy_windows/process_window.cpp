/*
 * Builds the progress window from its template: the two info lines, the bar and the cancel button
 * become owned controls, and the lines get their colours. POSTINIT, run inside INIT, then sets the
 * captions and resets both flags. Only BUTTONBATAL sets LPROSESBATAL, and the window never stops
 * the caller's loop itself: the loop has to read the flag.
 */
#include "utility/busy_windows/process_window.h"

#include <memory>

#include "core/settings/global_settings.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/icon.h"

namespace brinsolate {

void ProgressLine::CAPTION(const std::string& text) {
    // Comparing with the current caption first means that a loop rewriting the same text on every
    // pass causes no repaint.
    if (text != FIXEDTEXT::CAPTION()) FIXEDTEXT::CAPTION(text);
}

bool WINPROCESS::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinProcess", true)) return false;
    ODCINFO1 = OwnControl(std::make_unique<ProgressLine>(this, kIdInfo1));
    ODCINFO2 = OwnControl(std::make_unique<ProgressLine>(this, kIdInfo2));
    // Both lines get the same background brush and text colour.
    for (ProgressLine* line : {ODCINFO1, ODCINFO2}) {
        line->LUSEDRAWTEXT(false);
        line->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
        line->TEXTCOLOR(COLOR(2));
    }
    ODCINFO1->HyperLabel(HYPERLABEL("INFO1"_sym, "..."));
    ODCINFO2->HyperLabel(HYPERLABEL("INFO2"_sym, "..."));
    ODCPROGRESSBAR = OwnControl(std::make_unique<PROGRESSBAR>(this, kIdProgressBar));
    ODCPROGRESSBAR->NAMESYM("PROGRESSBAR"_sym);
    OCCBUTTONBATAL = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdCancel));
    OCCBUTTONBATAL->HyperLabel(HYPERLABEL("BUTTONBATAL"_sym, "Batal"));
    HyperLabel(HYPERLABEL("WINPROCESS"_sym, "Dialog Window"));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    POSTINIT();
    return true;
}

void WINPROCESS::POSTINIT() {
    CAPTION(APPLICATIONNAMEGET());
    ODCINFO1->CAPTION(APPLICATIONNAMEGET());
    LPROSESBATAL = false;
    LCONTINUEPROCESS = true;
    DIALOGWINDOW::POSTINIT();
    // A LANGUAGEGET of 2 gives the English caption, and any other value keeps "Batal". This is set
    // after the base POSTINIT.
    OCCBUTTONBATAL->CAPTION(LANGUAGEGET() == 2 ? "Cancel" : "Batal");
}

void WINPROCESS::SHOW(int) {
    // The state passed in is ignored. UPDATE then paints at once, so both lines show before the
    // caller's loop takes the thread.
    DIALOGWINDOW::SHOW(SW_SHOWNORMAL);
    UPDATE();
}

bool WINPROCESS::SHOWBUTTONBATAL(bool lShow) {
    // Returns before anything is touched, so neither the size nor the button changes.
    if (!lShow) return lShow;
    const DIMENSION size = SIZE();
    // Example: a window 200 high and a button 23 high give 200 + 23 + 5 = 228.
    SIZE(DIMENSION{size.WIDTH, size.HEIGHT + OCCBUTTONBATAL->SIZE().HEIGHT + 5});
    OCCBUTTONBATAL->SHOW();
    OCCBUTTONBATAL->ENABLE();
    return lShow;
}

void WINPROCESS::BUTTONBATAL() {
    LPROSESBATAL = true;
    LCONTINUEPROCESS = false;
}

DEFINE_CLASS(WINPROCESS)
DECLARE_METHODS(WINPROCESS, BUTTONBATAL)

}  // namespace brinsolate
