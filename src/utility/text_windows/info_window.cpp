/*
 * Builds WININFO with a heading, a multi-line edit with its text limit lifted, and a close button,
 * then runs POSTINIT with the owner, which empties the text. CLEARTEXT and ADDTEXT read and write
 * the edit's whole value, so each ADDTEXT rewrites all the text gathered so far.
 */
#include "utility/text_windows/info_window.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "utility/text_windows/unlimited_text.h"

namespace brinsolate {

bool WININFO::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinInfo", true)) return false;
    // The dialog owns its controls; the public fields are pointers that do not own them.
    ODCINFOTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfoText));
    ODCINFOTEXT->HyperLabel(HYPERLABEL("INFOTEXT"_sym, "..."));
    ODCINFOTEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCINFOTEXT->TEXTCOLOR(COLOR(2));
    ODCINFOTEXT->FONT(std::make_shared<class FONT>(8, "Tahoma", true));
    ODCINFOTEXT->LUSEDRAWTEXT(false);
    ODCMLEINFO = OwnControl(std::make_unique<_MULTILINEEDIT>(this, kIdText));
    ODCMLEINFO->NAMESYM("MLEINFO"_sym);
    ODCMLEINFO->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    ODCMLEINFO->TEXTCOLOR(COLOR(0));
    // Without this, long text would be cut off at the edit's default limit.
    LiftTextLimit(*ODCMLEINFO);
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("...");
    HyperLabel(HYPERLABEL("WININFO"_sym, "..."));
    // POSTINIT runs after the edit exists, since CLEARTEXT uses ODCMLEINFO.
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WININFO::POSTINIT(const Value& uArg1, const Value& uArg2) {
    CLEARTEXT();
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
}

void WININFO::CLEARTEXT() { ODCMLEINFO->VALUE(Value("")); }

void WININFO::ADDTEXT(const std::string& cText) {
    const std::string old = ODCMLEINFO->VALUE().AsString();
    // Example: on empty text, ADDTEXT("a") gives "a", and then ADDTEXT("b") gives "a\r\nb". An
    // empty cText added after non-empty text still adds a line break.
    ODCMLEINFO->VALUE(Value(old.empty() ? cText : old + "\r\n" + cText));
}

DEFINE_CLASS(WININFO)

}  // namespace brinsolate
