/*
 * Builds the saving window from its template with a single styled text. POSTINIT greys Close in
 * the system menu, so the window can't be closed from there, and SHOW paints at once with UPDATE.
 * No control is created for kIdPicture.
 */
#include "utility/busy_windows/saving_data_window.h"

#include <memory>

#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/icon.h"

namespace brinsolate {

bool WINSAVINGDATA::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinSavingData", false)) return false;
    ODCSAVINGDATATEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdText));
    ODCSAVINGDATATEXT->HyperLabel(HYPERLABEL("SAVINGDATATEXT"_sym, "Saving Data..."));
    ODCSAVINGDATATEXT->LUSEDRAWTEXT(false);
    ODCSAVINGDATATEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    ODCSAVINGDATATEXT->TEXTCOLOR(COLOR(0));
    ODCSAVINGDATATEXT->FONT(std::make_shared<class FONT>(8, "MS Sans Serif", true));
    CAPTION("Saving Data...");
    HyperLabel(HYPERLABEL("WINSAVINGDATA"_sym, "Saving Data..."));
    // The window and its text share COLOR(7), so the text's box blends into the window.
    BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    POSTINIT();
    return true;
}

void WINSAVINGDATA::POSTINIT() {
    // Greyed before the base POSTINIT runs.
    DISABLESYSMENU("CLOSE"_sym);
    DIALOGWINDOW::POSTINIT();
}

void WINSAVINGDATA::SHOW(int kShowState) {
    DIALOGWINDOW::SHOW(kShowState);
    // Without UPDATE, painting would wait for the queue to run, which is only after the caller's
    // work.
    UPDATE();
}

DEFINE_CLASS(WINSAVINGDATA)

}  // namespace brinsolate
