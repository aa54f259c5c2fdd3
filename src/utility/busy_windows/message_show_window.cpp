/*
 * Builds the hidden message window from its template, adopts the multiline edit that the caller
 * writes the text into, and clears the caption.
 */
#include "utility/busy_windows/message_show_window.h"

#include <memory>

namespace brinsolate {

bool WINMESSAGESHOW::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinMessageShow", false)) return false;
    ODCMESSAGE = OwnControl(std::make_unique<MULTILINEEDIT>(this, kIdMessage));
    ODCMESSAGE->NAMESYM("MESSAGE"_sym);
    CAPTION("");
    return true;
}

DEFINE_CLASS(WINMESSAGESHOW)

}  // namespace brinsolate
