/*
 * WINSHOWINGTEXT appends each PRINTTEXT value to one multi-line edit. The shown_ flag makes only
 * the first append after POSTINIT show the window.
 */
#include "utility/text_windows/showing_text_window.h"

#include <memory>

#include "platform/runtime/value_text.h"
#include "utility/text_windows/unlimited_text.h"

namespace brinsolate {

bool WINSHOWINGTEXT::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinShowingText", false)) return false;
    MLETEXT = OwnControl(std::make_unique<MULTILINEEDIT>(this, kIdText));
    MLETEXT->NAMESYM("MLETEXT"_sym);
    CAPTION("Showing Text");
    HyperLabel(HYPERLABEL("WINSHOWINGTEXT"_sym, "Showing Text"));
    POSTINIT();
    return true;
}

void WINSHOWINGTEXT::POSTINIT() {
    // Resetting shown_ means the next PRINTTEXT after a POSTINIT calls SHOW again.
    shown_ = false;
    DIALOGWINDOW::POSTINIT();
    LiftTextLimit(*MLETEXT);
    MLETEXT->VALUE(Value(""));
}

void WINSHOWINGTEXT::PRINTTEXT(const Value& uValue) {
    // Each call rewrites the whole text with the value's text form and CR LF added at the end.
    // Example: "a\r\n" then a value whose text is "b" gives "a\r\nb\r\n".
    MLETEXT->VALUE(Value(MLETEXT->VALUE().AsString() + ValueText(uValue) + "\r\n"));
    if (!shown_) {
        shown_ = true;
        SHOW();
    }
}

DEFINE_CLASS(WINSHOWINGTEXT)

}  // namespace brinsolate
