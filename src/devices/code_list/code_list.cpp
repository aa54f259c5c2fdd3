/*
 * Shows the display's command codes in a list view, lets one row at a time be edited, and writes
 * the rows back. INITLV builds three visible columns and five zero-width columns that hold each
 * row's kind, number, byte limit, seek key and defaults id. LVPUT adds a row, converts its bytes
 * to the list's hex text and stores its default sets under a 1-based id. Selecting or
 * double-clicking a row runs BUTTONKOREKSI, which edits a copy of the row in WINASCII and puts it
 * back only on result 1. _LVASCII fills the list from a PORTDISPLAY, refills it from a fresh one
 * on reset, and LVSAVE turns kind-1 rows back into bytes for the global display.
 */
#include "devices/code_list/code_list.h"

#include <cstdio>

#include "core/list_look/list_look.h"
#include "choices/combo_box/framework_combo_box.h"
#include "devices/code_list/code_editor.h"
#include "devices/code_list/list_hex.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/font.h"
#include "platform/runtime/held_fill.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

constexpr int kHeaderImage = 5;

// The row's seek key is the kind, then the number, each zero-padded to two digits: kind 1, number
// 5 gives "0105". A number wider than two digits widens the key.
std::string CodeListSeek(int kind, int number) {
    char seek[16];
    std::snprintf(seek, sizeof seek, "%02d%02d", kind, number);
    return seek;
}

}  // namespace

LVASCII_::LVASCII_(WINDOW* owner, int id) : _LISTVIEW(owner, id) { SETSTYLE(LVS_NOCOLUMNHEADER); }

LVASCII_::~LVASCII_() = default;

void LVASCII_::INITLV(int nWidth) {
    defaults_.clear();
    // A new header font is made on each INITLV and shared by every header row that LVADDHEADER
    // adds afterwards.
    headerFont_ = std::make_shared<class FONT>(8, "MS Sans Serif", true);
    DISABLEITEMFOCUS(true);
    ENTERTOSELECT(true);
    FullRowSelect(*this);
    ADD3IMAGES(*this);
    NEWLVCOLUMN("TEXTINFO"_sym, "", nWidth, Value(1));
    NEWLVCOLUMN("TEXTINFOEX"_sym, "", 3, Value(2));
    NEWLVCOLUMN("ASCIIHEX"_sym, "", 15, Value(1));
    // These columns have width 0, so they hold each row's data without showing it.
    for (const char* hidden : {"TIPE", "ELEMENT", "MAXLENGTH", "SEEK", "SETDEFAULTID"})
        NEWLVCOLUMN(Symbol(hidden), "", 0, Value(1));
}

// A header row holds placeholders in every column. Its TIPE of 0 is what makes LVSAVE skip it, and
// it is disabled so it cannot be picked.
void LVASCII_::LVADDHEADER(const std::string& cText) {
    LISTVIEWITEM item;
    item.SETVALUE(Value(cText), "TEXTINFO"_sym);
    item.SETVALUE(Value(" "), "TEXTINFOEX"_sym);
    item.SETVALUE(Value(" "), "ASCIIHEX"_sym);
    item.SETVALUE(Value(0), "TIPE"_sym);
    item.SETVALUE(Value(0), "ELEMENT"_sym);
    item.SETVALUE(Value(0), "MAXLENGTH"_sym);
    item.SETVALUE(Value(" "), "SEEK"_sym);
    item.SETVALUE(Value(0), "SETDEFAULTID"_sym);
    item.IMAGEINDEX(kHeaderImage);
    item.DISABLED(true);
    ADDITEM(item, Value(), Value(int32_t(RGB(0, 0, 128))), Value(), headerFont_);
}

// The limit and the seek key stay in the row's hidden columns for the editor. The caption and the
// hex text are the visible columns.
void LVASCII_::LVPUT(const std::string& cCaption, int nKind, int nNumber, int nLimit, const std::string& cValue,
                     const Value& aDefaults) {
    LISTVIEWITEM item;
    item.SETVALUE(Value(cCaption), "TEXTINFO"_sym);
    item.SETVALUE(Value(":"), "TEXTINFOEX"_sym);
    item.SETVALUE(Value(nKind), "TIPE"_sym);
    item.SETVALUE(Value(nNumber), "ELEMENT"_sym);
    item.SETVALUE(Value(nLimit), "MAXLENGTH"_sym);
    item.SETVALUE(Value(CodeListSeek(nKind, nNumber)), "SEEK"_sym);
    item.SETVALUE(Value(CodeToListHex(cValue)), "ASCIIHEX"_sym);
    // Id 0 means the row has no default sets. Otherwise the id is the array's 1-based position
    // after the push: the third stored array gets 3. A NIL `aDefaults` stores nothing.
    int defaultId = 0;
    if (aDefaults.IsArray()) {
        defaults_.push_back(aDefaults);
        defaultId = int(defaults_.size());
    }
    item.SETVALUE(Value(defaultId), "SETDEFAULTID"_sym);
    ADDITEM(item);
}

// Any id outside 1..size answers NIL. That covers 0, and also an id left over after INITLV has
// cleared the store.
Value LVASCII_::DefaultsOf(int nSetDefaultId) const {
    if (nSetDefaultId < 1 || size_t(nSetDefaultId) > defaults_.size()) return {};
    return defaults_[size_t(nSetDefaultId - 1)];
}

// Nothing happens without a selected row or its attributes. The dialog gets a copy of the row, so
// cancelling leaves the list unchanged.
void LVASCII_::BUTTONKOREKSI() {
    const auto selected = GETSELECTEDITEM();
    if (!selected) return;
    const auto row = GETITEMATTRIBUTES(selected->ITEMINDEX());
    if (!row) return;
    WINASCII editor;
    if (editor.INIT(OWNER(), *row)) {
        // The "---" pair always comes first and is selected below, so no default set is applied
        // when the dialog opens.
        Array choices{Value(Array{Value("---"), Value("---")})};
        const Value defaults = DefaultsOf(row->GETVALUE("SETDEFAULTID"_sym).AsLong());
        if (defaults.IsArray())
            for (const Value& pair : defaults.AsArray().Items()) choices.Add(Value(pair.AsArray().Clone()));
        editor.ODCSETDEFAULT->FILLUSING(choices);
        editor.ODCSETDEFAULT->VALUE(Value("---"));
        editor.SHOW();
        // Only result 1 (the dialog's "Masuk List") replaces the row with the edited copy.
        if (editor.RESULT() == 1) SETITEMATTRIBUTES(editor.Item());
    }
    // Focus goes back to the selected row in every case, including when the dialog failed to
    // initialise.
    SETFOCUSONSELECTEDITEM();
}

// This is reached by Enter, since INITLV turns on ENTERTOSELECT. It edits the row the same way a
// double click does.
bool LVASCII_::ITEM_SELECT() {
    BUTTONKOREKSI();
    return true;
}

// The base handler runs first. Editing follows only when the click landed on an item.
void LVASCII_::MOUSEBUTTONDOUBLECLICK(EVENT& oEvent) {
    _LISTVIEW::MOUSEBUTTONDOUBLECLICK(oEvent);
    if (ISCLICKONITEM()) BUTTONKOREKSI();
}

// The list is filled at construction only when a global display already exists; otherwise it stays
// empty apart from its columns.
_LVASCII::_LVASCII(WINDOW* owner, int id) : LVASCII_(owner, id) {
    MENUCONTEXTADD(true, kMenuResetToDefault, HYPERLABEL("RESETTODEFAULT"_sym, "Reset To Default..."));
    INITLV();
    if (const PORTDISPLAY* display = GlobalPortDisplay()) INITITEM(*display);
}

bool _LVASCII::INITITEM(const PORTDISPLAY& oDisplay) {
    // The fill is held for the delete and the refill together. The header goes in first, and the
    // display's LVASCIIPUT then adds its code rows.
    HeldFill held(this);
    DELETEALL();
    LVADDHEADER("Display");
    oDisplay.LVASCIIPUT(*this);
    return true;
}

// A default-constructed PORTDISPLAY supplies the start values. Only the list changes; the global
// display keeps its codes until LVSAVE.
void _LVASCII::RESETDEFAULT() { INITITEM(PORTDISPLAY()); }

void _LVASCII::LVSAVE() {
    PORTDISPLAY* display = GlobalPortDisplay();
    for (int number = 1; number <= ITEMCOUNT(); ++number) {
        const auto row = GETITEMATTRIBUTES(number);
        // Rows without attributes and header rows (TIPE 0) are skipped.
        if (!row || row->GETVALUE("TIPE"_sym).AsLong() == 0) continue;
        const std::string caption = row->GETVALUE("TEXTINFO"_sym).AsString();
        // The status line names each row as it is saved, and is cleared after the loop.
        MAININFOSHOW("LVASCII Save Item No. " + std::to_string(number) + " - " + caption);
        const std::string bytes = ListHexToCode(row->GETVALUE("ASCIIHEX"_sym).AsString());
        // Only kind-1 rows reach the display, and only when a global display exists. The
        // conversion still runs for other kinds.
        if (display && row->GETVALUE("TIPE"_sym).AsLong() == 1)
            display->LVASCIISAVE(uint32_t(row->GETVALUE("ELEMENT"_sym).AsLong()), bytes);
    }
    MAININFOCLEAR();
}

DEFINE_CLASS(LVASCII_)
DEFINE_CLASS(_LVASCII)
DECLARE_METHODS(LVASCII_, BUTTONKOREKSI)
DECLARE_METHODS(_LVASCII, RESETDEFAULT, LVSAVE)

}  // namespace brinsolate
