/*
 * The workstation's configuration dialog. INIT creates the labels, the branch list, the code list,
 * the port button, the two count edits, the two form lists and the buttons, then calls POSTINIT.
 * POSTINIT fills the branch list from the branch pairs given as uExtra, selects the session's
 * branch, fills the form lists and copies the global display's settings into the controls. Save
 * refuses a branch of 0 or less. Otherwise it writes the branch to the session and to
 * "KodeCabang", copies the controls back into the global display and saves it, then closes. The
 * code list's reset command asks before resetting.
 */
#include "shell/configuration/configuration_window.h"

#include <cctype>
#include <cstdint>
#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/boxes/message_boxes.h"
#include "core/objects/value_range.h"
#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "devices/code_list/code_list.h"
#include "devices/display_forwarders.h"
#include "devices/port_chooser/port_button.h"
#include "devices/port_display.h"
#include "devices/port_names.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/group_box.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/icon.h"
#include "platform/gui/lists/combo_box.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {

DEFINE_CLASS(WINKONFIGURASI)
DECLARE_METHODS(WINKONFIGURASI, BUTTONSIMPAN, BUTTONTUTUP, BUTTONPORTDISPLAY)

namespace {

// Passed to BOXASK as the default answer, so the reset question starts on No.
constexpr std::uint16_t kConfigurationNoIsDefault = 2;

// One label: the control id, the hyperlabel's symbol name, the Indonesian caption and the English
// caption, or nullptr where there is none.
struct ConfigurationLabel {
    int id;
    const char* name;
    const char* indonesian;
    const char* english;
};

// Platform texts, one caption in both languages.
const ConfigurationLabel kConfigurationPlainLabels[] = {
    {WINKONFIGURASI::kIdBranchText, "CABANGTEXT", "Branch :", nullptr},
    {WINKONFIGURASI::kIdPortText, "PORTDISPLAYTEXT", "Port :", nullptr},
};

// The framework's texts, with their English captions.
const ConfigurationLabel kConfigurationLabels[] = {
    {WINKONFIGURASI::kIdRowsText, "TOTALBARISTEXT", "Total Baris :", "Total Row :"},
    {WINKONFIGURASI::kIdColumnsText, "TOTALKOLOMTEXT", "Total Kolom :", "Total Column :"},
    {WINKONFIGURASI::kIdSetPosText, "SETPOSTIPETEXT", "Tipe Set Cursor Pos :", "Set Cursor Pos Type :"},
    {WINKONFIGURASI::kIdMessageText, "DISPMESSTIPETEXT", "Tipe Display Message :", "Display Message Type :"},
};

// A {text, value} row as the combo boxes' FILLUSING takes them.
Value ConfigurationChoice(const std::string& text, int value) { return Value(Array{Value(text), Value(value)}); }

// The edit accepts the given picture and a range from 1 to maximum; rows take one digit up to 5,
// columns two digits up to 50.
_SINGLELINEEDIT* MakeCountEdit(WINKONFIGURASI& window, int id, const char* name, const char* picture, int maximum) {
    auto* edit = window.OwnControl(std::make_unique<_SINGLELINEEDIT>(&window, id));
    edit->HyperLabel(HYPERLABEL(Symbol(name)));
    edit->PICTURE(picture);
    edit->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(maximum)));
    return edit;
}

// The edit's value after its range handling, so a count typed out of range
// is never taken as typed (Save can come by a key, without a focus change).
std::uint16_t CountInRange(_SINGLELINEEDIT& edit) {
    // CHECKVALUE applies the range before the value is read, so e.g. a 9 typed into rows is not
    // stored as 9.
    edit.CHECKVALUE();
    return std::uint16_t(edit.VALUE().AsLong());
}

std::uint16_t ChoiceNumber(const COMBOBOX& list) { return std::uint16_t(list.VALUE().AsLong()); }

}  // namespace

bool WINKONFIGURASI::INIT(WINDOW* oOwner, const Value& uExtra) {
    PREINIT();
    // A dialog Windows refuses stops here, before any control is made.
    if (!_DIALOGWINDOW::INIT(oOwner, "WinKonfigurasi", true)) return false;
    MakeTexts();
    ODCCABANG = OwnControl(std::make_unique<COMBOBOX>(this, kIdBranch));
    ODCCABANG->HyperLabel(HYPERLABEL("CABANG"_sym));
    ODCLVASCII = OwnControl(std::make_unique<_LVASCII>(this, kIdCodes));
    ODCLVASCII->HyperLabel(HYPERLABEL("LVASCII"_sym));
    ODCBUTTONPORTDISPLAY = OwnControl(std::make_unique<BUTTONPORT>(this, kIdPort));
    ODCBUTTONPORTDISPLAY->HyperLabel(HYPERLABEL("BUTTONPORTDISPLAY"_sym, "---"));
    ODCTOTALBARIS = MakeCountEdit(*this, kIdRows, "TOTALBARIS", "9", 5);
    ODCTOTALKOLOM = MakeCountEdit(*this, kIdColumns, "TOTALKOLOM", "99", 50);
    ODCSETPOSTIPE = OwnControl(std::make_unique<_COMBOBOX>(this, kIdSetPos));
    ODCSETPOSTIPE->HyperLabel(HYPERLABEL("SETPOSTIPE"_sym));
    ODCDISPMESSTIPE = OwnControl(std::make_unique<_COMBOBOX>(this, kIdMessage));
    ODCDISPMESSTIPE->HyperLabel(HYPERLABEL("DISPMESSTIPE"_sym));
    // The hyperlabel names of Save and Close match the methods DECLARE_METHODS registers for the
    // class.
    OwnControl(std::make_unique<_PBSAVE1>(this, kIdSave))->HyperLabel(HYPERLABEL("BUTTONSIMPAN"_sym, "&Save"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Configuration");
    HyperLabel(HYPERLABEL("WINKONFIGURASI"_sym, "Configuration"));
    // The same icon resource is loaded at 32×32 for the large icon and at 16×16 for the small one.
    ICON(std::make_shared<class ICON>(RESOURCEID("ICON_SETUP"), DIMENSION{32, 32}));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_SETUP"), DIMENSION{16, 16}));
    // The owner goes on as a reference and the branch list as given; POSTINIT fills the controls
    // from both.
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

void WINKONFIGURASI::MakeTexts() {
    auto* group = OwnControl(std::make_unique<GROUPBOX>(this, kIdDisplayGroup));
    group->HyperLabel(HYPERLABEL("GROUPBOXDISPLAY"_sym, " Customer Display : "));
    group->CAPTION(" Customer Display : ");
    for (const ConfigurationLabel& l : kConfigurationPlainLabels) {
        auto* label = OwnControl(std::make_unique<FIXEDTEXT>(this, l.id));
        label->HyperLabel(HYPERLABEL(Symbol(l.name), l.indonesian));
        label->LUSEDRAWTEXT(false);
        label->CAPTION(l.indonesian);
    }
    for (const ConfigurationLabel& l : kConfigurationLabels) {
        // These labels also keep an English caption beside the Indonesian one; the plain labels
        // above have none.
        auto* label = OwnControl(std::make_unique<_FIXEDTEXT>(this, l.id));
        label->HyperLabel(HYPERLABEL(Symbol(l.name), l.indonesian));
        label->CAPTION(l.indonesian);
        label->CAPENGLISH(l.english);
    }
}

void WINKONFIGURASI::POSTINIT(const Value& oParent, const Value& uExtra) {
    // A uExtra that is no array leaves the branch list empty.
    ODCCABANG->FILLUSING(uExtra.IsArray() ? uExtra.AsArray() : Array());
    // Branch 0 is "none": it must not select a row that happens to carry it.
    if (const int32_t branch = TheBranch().IKODECABANG; branch > 0) ODCCABANG->VALUE(Value(branch));
    ODCSETPOSTIPE->FILLUSING(SETPOSTIPELIST());
    ODCDISPMESSTIPE->FILLUSING(DISPMESSTIPELIST());
    // Without a global display the display controls keep their initial state, and Save then skips
    // the display too.
    if (const PORTDISPLAY* display = GlobalPortDisplay()) {
        BUTTONPORT& port = *ODCBUTTONPORTDISPLAY;
        port.CPORT = display->PORT();
        port.WBAUDRATE = display->WBAUDRATE;
        port.WDATABITS = display->WDATABITS;
        port.WPARITY = display->WPARITY;
        port.WSTOPBITS = display->WSTOPBITS;
        // The caption is refreshed only after all of the port's fields are set, so it shows the
        // current settings.
        port.REFRESHCAPTION();
        ODCTOTALBARIS->VALUE(Value(int(display->WTOTALBARIS)));
        ODCTOTALKOLOM->VALUE(Value(int(display->WTOTALKOLOM)));
        ODCSETPOSTIPE->VALUE(Value(int(display->WSETPOSTIPE)));
        ODCDISPMESSTIPE->VALUE(Value(int(display->WDISPMESSTIPE)));
    }
    // The base POSTINIT runs after the controls are filled, and the focus is set last.
    _DIALOGWINDOW::POSTINIT(oParent, uExtra);
    ODCCABANG->SETFOCUS();
}

Array WINKONFIGURASI::SETPOSTIPELIST() const {
    // Value 0 is "---", the first of six forms numbered 0 to 5.
    return Array{
        ConfigurationChoice("---", 0),
        ConfigurationChoice("COM-Pre + CHR(<row>) + CHR(<pos>) + COM-Post", 1),
        ConfigurationChoice("COM-Pre + CHR( COM-Init + <pos<row.pos>> ) + COM-Post", 2),
        ConfigurationChoice("COM-Pre + CHR(<pos>) + CHR(<row>) + COM-Post", 3),
        ConfigurationChoice("COM-Pre + <row> + <pos> + COM-Post", 4),
        ConfigurationChoice("COM-Pre + <pos> + <row> + COM-Post", 5),
    };
}

Array WINKONFIGURASI::DISPMESSTIPELIST() const {
    // Two forms, numbered 1 and 2; the first shows the application name in upper case.
    return Array{
        ConfigurationChoice("COM-Pre + ...POWERED BY: " + UpperText(APPLICATIONNAMEGET()) + "... + COM-Post", 1),
        ConfigurationChoice("WELCOME TO... + Save To Layer + Display Saved To Layer", 2),
    };
}

void WINKONFIGURASI::BUTTONSIMPAN() {
    // A branch of 0 or less means no branch is chosen.
    const int32_t branch = ODCCABANG->VALUE().AsLong();
    if (branch <= 0) {
        BOXERROR(this, "Invalid Branch Selection !");
        ODCCABANG->SETFOCUS();
        return;
    }
    // The branch name stays the login's until the next login.
    TheBranch().IKODECABANG = branch;
    // WINLOGIN2 reads "KodeCabang" back into the session when the next login starts.
    APPREGWRITEINT("KodeCabang", branch);
    SaveDisplaySettings();
    BOXINFO(this, "Successfully", "Successfully updated !");
    // The info box comes first, then the dialog closes with result 0.
    BUTTONTUTUP();
}

// Into the global display and the registry; the display's open port is
// left as it is.
void WINKONFIGURASI::SaveDisplaySettings() {
    PORTDISPLAY* display = GlobalPortDisplay();
    if (!display) return;
    const BUTTONPORT& port = *ODCBUTTONPORTDISPLAY;
    // "---" is the button's "no port": stored as none, as a load reads it.
    display->PORT(PORTVALID(port.CPORT, ""));
    display->WBAUDRATE = port.WBAUDRATE;
    display->WDATABITS = port.WDATABITS;
    display->WPARITY = port.WPARITY;
    display->WSTOPBITS = port.WSTOPBITS;
    // Both counts pass through their range checks before they reach the display.
    display->WTOTALBARIS = CountInRange(*ODCTOTALBARIS);
    display->WTOTALKOLOM = CountInRange(*ODCTOTALKOLOM);
    display->WSETPOSTIPE = ChoiceNumber(*ODCSETPOSTIPE);
    display->WDISPMESSTIPE = ChoiceNumber(*ODCDISPMESSTIPE);
    // The command codes are saved by the code list itself, then the display writes its own
    // settings to the registry.
    ODCLVASCII->LVSAVE();
    display->REGISTRYSAVE();
}

void WINKONFIGURASI::BUTTONPORTDISPLAY() { ODCBUTTONPORTDISPLAY->SELECTPORT(); }

void WINKONFIGURASI::MENUCOMMAND(MENUCOMMANDEVENT& oEvent) {
    // The base class handles every command first; only the reset command gets anything more.
    _DIALOGWINDOW::MENUCOMMAND(oEvent);
    if (unsigned(oEvent.ITEMID()) != msg::kCmdResetToDefault) return;
    // Language 2 gets the English question; any other language gets the Indonesian one.
    const char* question = LANGUAGEGET() == 2 ? "Reset to factory value ?" : "Reset ke nilai semula / default ?";
    if (BOXASK(this, question, kConfigurationNoIsDefault)) ODCLVASCII->RESETDEFAULT();
}

}  // namespace brinsolate
