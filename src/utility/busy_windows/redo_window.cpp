/*
 * Builds the redo window from its template: a clip control, a blinking text and the window's
 * background and small icon. POSTINIT then receives the caller's text. POSTINIT runs after the
 * base one: it disables the owner, puts cText in the caption and in the blinking line, opens the
 * clip and sets the busy pointer.
 */
#include "utility/busy_windows/redo_window.h"

#include <memory>

#include "platform/gui/app.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/icon.h"
#include "platform/gui/pointer.h"

namespace brinsolate {

bool WINREDO::INIT(WINDOW* oOwner, const std::string& cText) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinRedo", false)) return false;
    ODCANIMATION = OwnControl(std::make_unique<ANIMATIONCONTROL>(this, kIdAnimation));
    ODCANIMATION->NAMESYM("ANIMATION"_sym);
    // The name is relative, so it is resolved against the current folder when OPEN runs in
    // POSTINIT.
    ODCANIMATION->FILESPEC("Av_File2.asd");
    ODCINFO = OwnControl(std::make_unique<FIXEDTEXTBLINKING>(this, kIdInfo));
    ODCINFO->HyperLabel(HYPERLABEL("INFO"_sym, "Redo??? ..."));
    ODCINFO->LUSEDRAWTEXT(false);
    ODCINFO->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCINFO->TEXTCOLOR(COLOR(3));
    HyperLabel(HYPERLABEL("WINREDO"_sym, "Redo??? ..."));
    BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_SETUP"), DIMENSION{16, 16}));
    // POSTINIT runs inside INIT, so the window is fully set up before the caller's SHOW.
    POSTINIT(cText);
    return true;
}

// The owner comes back with the window's end, not only with a close: a
// window destroyed without one must not leave the program disabled.
void WINREDO::POSTINIT(const std::string& cText) {
    DIALOGWINDOW::POSTINIT();
    DisableOwnerWhileOpen();
    CAPTION(cText);
    ODCINFO->CAPTION(cText);
    ODCANIMATION->OPEN();
    // The busy pointer is set last, after the clip has been opened.
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
}

void WINREDO::SHOW(int kShowState) {
    ApplicationExec(1);
    DIALOGWINDOW::SHOW(kShowState);
}

DEFINE_CLASS(WINREDO)

}  // namespace brinsolate
