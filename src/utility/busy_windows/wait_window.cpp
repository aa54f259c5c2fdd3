/*
 * Builds the please-wait window on _DIALOGWINDOW with one blinking text and passes the owner to
 * POSTINIT. POSTINIT switches the text to English when asked, copies it into the caption and sets
 * the busy pointer. SHOW registers the window with the message boxes once it is on screen, and the
 * destructor takes it off again, so the registration ends with the window.
 */
#include "utility/busy_windows/wait_window.h"

#include <memory>

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/pointer.h"

namespace brinsolate {

bool WINTUNGGU::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinTunggu", true)) return false;
    ODCINFO = OwnControl(std::make_unique<FIXEDTEXTBLINKING>(this, kIdInfo));
    ODCINFO->HyperLabel(HYPERLABEL("INFO"_sym, "MOHON TUNGGU SEBENTAR, LAGI PROSES..."));
    ODCINFO->LUSEDRAWTEXT(false);
    ODCINFO->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCINFO->TEXTCOLOR(COLOR(128, 255, 128));
    ODCINFO->FONT(std::make_shared<class FONT>(8, "Microsoft Sans Serif", true));
    HyperLabel(HYPERLABEL("WINTUNGGU"_sym, "Dialog Caption"));
    BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    // The owner goes as the first argument and an empty value as the second.
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINTUNGGU::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    // Any other language keeps the text set in INIT.
    if (LANGUAGEGET() == 2) ODCINFO->CAPTION("PLEASE WAIT, IN PROCESS...");
    CAPTION(ODCINFO->CAPTION());  // its name in a window list and to a screen reader
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
}

WINTUNGGU::~WINTUNGGU() { ForgetBeforeNextBox(*this); }

void WINTUNGGU::SHOW(int kShowState) {
    _DIALOGWINDOW::SHOW(kShowState);
    // Registered only after the base SHOW, so a box ends it only once it is shown.
    CloseBeforeNextBox(*this);
    UPDATE();
}

DEFINE_CLASS(WINTUNGGU)

}  // namespace brinsolate
