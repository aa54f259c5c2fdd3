/*
 * Opens the fixed-text test dialog from its template, logs the calls that reach it by name or
 * through its default button, and measures a text's ink in a font on the screen's device context
 * with GDI.
 */
#include "texts_dialog.h"

#include <algorithm>

#include "platform/win32/handles.h"

namespace brinsolate::test {

bool TEXTSDIALOG::Open() {
    PREINIT();
    if (!INIT(nullptr, "TextsDialog", false)) return false;
    POSTINIT();
    SHOW();
    return true;
}

Value TEXTSDIALOG::BUTTONSCLICK(Symbol name, const Value&) {
    log.push_back("BUTTONSCLICK " + name.Name());
    return Value();
}

void TEXTSDIALOG::BUTTONCLICK(CONTROLEVENT& oEvent) {
    if (oEvent.CONTROLID() == IDOK) log.push_back("OK");
    _DIALOGWINDOW::BUTTONCLICK(oEvent);
}

DEFINE_CLASS(TEXTSDIALOG)
DECLARE_METHODS(TEXTSDIALOG, BUTTONABOUT, FALLBACK, KEYCOMMAND)

TextInk TextInkOf(HFONT font, const std::string& text) {
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.get(), font);
    TextInk ink;
    if (text.empty()) return ink;
    SIZE extent{};
    if (::GetTextExtentPoint32A(screen.get(), text.c_str(), int(text.size()), &extent)) ink.width = int(extent.cx);
    // Going through unsigned char keeps bytes above 127 at codes 128 to 255.
    const auto code = [](char c) { return UINT(static_cast<unsigned char>(c)); };
    ABC first{};
    if (::GetCharABCWidthsA(screen.get(), code(text.front()), code(text.front()), &first)) ink.left = first.abcA;
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen.get(), &metrics);
    ink.top = int(metrics.tmAscent);
    // A FIXED of {0, 1} is 1.0, so this is the unit matrix and the glyph metrics come unscaled.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (char c : text) {
        GLYPHMETRICS glyph{};
        // The ink top is the ascent less a glyph's origin height, kept smallest over all letters:
        // ascent 15 and a tallest origin at 12 give 3.
        if (::GetGlyphOutlineA(screen.get(), code(c), GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
            ink.top = std::min(ink.top, int(metrics.tmAscent) - int(glyph.gmptGlyphOrigin.y));
    }
    return ink;
}

}  // namespace brinsolate::test
