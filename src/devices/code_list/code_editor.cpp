/*
 * Edits a list row's byte code as separate byte entries. INIT makes the label, the preset combo,
 * kEntries entries and two buttons, and keeps oItem in item_. POSTINIT fills the entries from the
 * row's ASCIIHEX text and hides those past MAXLENGTH. DISPATCH runs CHECKSTATE on every edit
 * change and refills all entries when a preset is chosen. BUTTONMASUKLIST writes the valid entries
 * back into item_ and ends the dialog with 1.
 */
#include "devices/code_list/code_editor.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "devices/byte_entry/byte_entry.h"
#include "devices/code_list/list_hex.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

bool WINASCII::INIT(const WindowOwner& oOwner, const LISTVIEWITEM& oItem) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinASCII", true)) return false;
    ODCASCIITEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdLabel));
    ODCASCIITEXT->HyperLabel(HYPERLABEL("ASCIITEXT"_sym, "Hide Cursor :"));
    ODCSETDEFAULT = OwnControl(std::make_unique<_COMBOBOX>(this, kIdSetDefault));
    ODCSETDEFAULT->HyperLabel(HYPERLABEL("SETDEFAULT"_sym));
    for (int n = 1; n <= kEntries; ++n) {
        ODCASCII[size_t(n - 1)] = OwnControl(std::make_unique<_SLEASCIIENTRY>(this, kIdFirstEntry + n - 1));
        ODCASCII[size_t(n - 1)]->HyperLabel(HYPERLABEL(Symbol("ASCII" + std::to_string(n))));
    }
    OCCBUTTONMASUKLIST = OwnControl(std::make_unique<_PBADD2LIST1>(this, kIdMasukList));
    OCCBUTTONMASUKLIST->HyperLabel(HYPERLABEL("BUTTONMASUKLIST"_sym, "&Masuk List"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ASCII Entry");
    HyperLabel(HYPERLABEL("WINASCII"_sym, "ASCII Entry"));
    item_ = oItem;
    POSTINIT(Value(RefTo(oOwner.Window())), Value());
    return true;
}

void WINASCII::POSTINIT(const Value& oOwner, const Value& uExtra) {
    ODCASCIITEXT->CAPTION(item_.GETVALUE("TEXTINFO"_sym).AsString() + " :");
    const int limit = item_.GETVALUE("MAXLENGTH"_sym).AsLong();
    const std::string hex = item_.GETVALUE("ASCIIHEX"_sym).AsString();
    for (int n = 1; n <= kEntries; ++n) {
        _SLEASCIIENTRY& entry = *ODCASCII[size_t(n - 1)];
        // Entry 1 always stays visible; with a MAXLENGTH of 3, entries 4 onward are hidden.
        if (n > 1 && limit < n) entry.HIDE();
        ASSIGNASCII(n, entry, hex);
    }
    _DIALOGWINDOW::POSTINIT(oOwner, uExtra);
    ::SetFocus(ODCASCII[0]->HANDLE());
    CHECKSTATE();
}

LRESULT WINASCII::DISPATCH(EVENT& oEvent) {
    // Edit and combo messages are acted on only while the dialog is visible.
    if (oEvent.MESSAGE() == WM_COMMAND && ::IsWindowVisible(HANDLE())) {
        const UINT code = HIWORD(oEvent.WPARAM());
        if (code == EN_CHANGE) {
            CHECKSTATE();
        } else if (code == CBN_SELCHANGE && LOWORD(oEvent.WPARAM()) == kIdSetDefault) {
            const Value chosen = ODCSETDEFAULT->VALUE();
            // The "---" choice leaves the entries as they are.
            if (chosen.IsString() && chosen.AsString() != "---") {
                const std::string hex = CodeToListHex(chosen.AsString());
                for (int n = 1; n <= kEntries; ++n) ASSIGNASCII(n, *ODCASCII[size_t(n - 1)], hex);
            }
        }
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

// Entry n+1 is enabled only when entry n is enabled, not blank and two characters long. Because
// ISVALIDENTRYEX also checks ISENABLE, one pass from front to back carries a gap to every later
// entry.
void WINASCII::CHECKSTATE() {
    for (int n = 1; n < kEntries; ++n)
        ::EnableWindow(ODCASCII[size_t(n)]->HANDLE(), ODCASCII[size_t(n - 1)]->ISVALIDENTRYEX());
}

// Byte n sits at characters 3n-3 and 3n-2 of groups like "1B 40 ". For n = 2, start is 3 and the
// text must have at least 5 characters, giving "40"; a shorter text empties the entry.
void WINASCII::ASSIGNASCII(int n, _SLEASCIIENTRY& oEntry, const std::string& cHex) {
    const size_t start = size_t(3 * n - 3);
    if (cHex.size() >= size_t(3 * n - 1)) {
        std::string digits = cHex.substr(start, 2);
        while (!digits.empty() && digits.back() == ' ') digits.pop_back();
        while (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
        oEntry.VALUE(Value(digits));
    } else {
        oEntry.VALUE(Value(""));
    }
}

// Invalid, blank or disabled entries are left out, and each kept byte is followed by a space. With
// no valid entry at all, ASCIIHEX becomes a single space.
void WINASCII::BUTTONMASUKLIST() {
    std::string hex;
    for (_SLEASCIIENTRY* entry : ODCASCII)
        if (entry->ISVALIDENTRYEX()) hex += entry->HEXAVALUE() + " ";
    item_.SETVALUE(Value(hex.empty() ? std::string(" ") : hex), "ASCIIHEX"_sym);
    ENDDIALOG(1);
}

DEFINE_CLASS(WINASCII)
DECLARE_METHODS(WINASCII, BUTTONMASUKLIST, CHECKSTATE)

}  // namespace brinsolate
