// The program's icon and the main windows' keyboard table.
#pragma once

#include "platform/gui/accelerator.h"
#include "platform/gui/icon.h"

namespace brinsolate {

// The program icon "APP_ICON": big and small icon of the main windows, the
// about box and the balance window; the image of the group nearest `size`.
class APP_ICON : public ICON {
    DECLARE_CLASS(APP_ICON, ICON)
    explicit APP_ICON(DIMENSION size = {}) : ICON(RESOURCEID("APP_ICON"), size) {}
};

// Ctrl+V gives command 10029 ("AccPasteClipboard").
class ACCPASTECLIPBOARD : public ACCELERATOR {
    DECLARE_CLASS(ACCPASTECLIPBOARD, ACCELERATOR)
    ACCPASTECLIPBOARD() : ACCELERATOR(RESOURCEID("AccPasteClipboard")) {}
};

// Gives `window` the program icon, big and small.
void UseAppIcon(class WINDOW& window);

}  // namespace brinsolate
