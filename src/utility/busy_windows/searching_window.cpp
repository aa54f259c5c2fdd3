/*
 * Builds the searching window from its template with one clip control. POSTINIT greys Close, opens
 * the clip and sets the busy pointer. SHOW paints at once, so the clip is on screen before the
 * caller's search holds the thread. EXECMODAL is empty, so nothing here waits.
 */
#include "utility/busy_windows/searching_window.h"

#include <memory>

#include "platform/gui/icon.h"
#include "platform/gui/pointer.h"

namespace brinsolate {

bool WINSEARCHING::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinSearching", true)) return false;
    ODCANIMATION1 = OwnControl(std::make_unique<ANIMATIONCONTROL>(this, kIdAnimation));
    ODCANIMATION1->NAMESYM("ANIMATION1"_sym);
    ODCANIMATION1->FILESPEC("Av_File1.asd");
    CAPTION("Searching...");
    HyperLabel(HYPERLABEL("WINSEARCHING"_sym, "Searching..."));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    POSTINIT();
    return true;
}

void WINSEARCHING::POSTINIT() {
    DISABLESYSMENU("CLOSE"_sym);
    DIALOGWINDOW::POSTINIT();
    ODCANIMATION1->OPEN();
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
}

void WINSEARCHING::SHOW(int kShowState) {
    DIALOGWINDOW::SHOW(kShowState);
    UPDATE();
}

DEFINE_CLASS(WINSEARCHING)

}  // namespace brinsolate
