// Loading and saving the display's settings under the program's registry key.
#include <cstdint>
#include <string>

#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "devices/code_list/code_list.h"
#include "devices/port_display.h"
#include "devices/port_names.h"
#include "devices/registry_hex.h"

namespace brinsolate {
namespace {

// The port name lives under the Setting key; the numbers and codes live under its Display subkey.
constexpr const char* kSettingKey = "Setting";
constexpr const char* kDisplayKey = "Setting\\Display";

// The 14 command codes by number, with the registry value of each, in the
// order they are loaded and saved, and the caption and byte limit the code
// list shows.
struct CommandCode {
    // The code's number from 1 to 14. LVASCIISAVE matches on it, and LVASCIIPUT uses it to index
    // its defaults.
    uint32_t number;
    std::string PORTDISPLAY::*field;
    const char* valueName;
    const char* caption;
    // Every code allows 5 bytes except the initial cursor-position code, which allows 1.
    int limit = 5;
};
// LVASCIIPUT reads defaults[number - 1], so the numbers must run from 1 to 14 with no gaps.
constexpr CommandCode kCommandCodes[] = {
    {1, &PORTDISPLAY::CCOMHIDECURSOR, "ComHideCursor", "Hide Cursor"},
    {2, &PORTDISPLAY::CCOMOVERWRITEMODE, "ComOverwriteMode", "Mode Overwrite"},
    {3, &PORTDISPLAY::CCOMCLEAR, "ComClear", "Clear Screen"},
    {4, &PORTDISPLAY::CCOMSETPOSPRE, "ComSetPosPre", "Pre-Set Cursor Pos"},
    {5, &PORTDISPLAY::CCOMSETPOSINIT, "ComSetPosInit", "Init Set Cursor Pos", 1},
    {6, &PORTDISPLAY::CCOMSETPOSPOST, "ComSetPosPost", "Post-Set Cursor Pos"},
    {7, &PORTDISPLAY::CCOMDISPMESSPRE, "ComDispMessPre", "Pre-Display Message"},
    {8, &PORTDISPLAY::CCOMDISPMESSPOST, "ComDispMessPost", "Post-Display Message"},
    {9, &PORTDISPLAY::CCOMDISPTEXTPRE, "ComDispTextPre", "Pre-Display Text"},
    {10, &PORTDISPLAY::CCOMDISPTEXTPOST, "ComDispTextPost", "Post-Display Text"},
    {11, &PORTDISPLAY::CCOMDISPOPTPRICE, "ComDispOptPrice", "Opt-Display 'Price'"},
    {12, &PORTDISPLAY::CCOMDISPOPTTOTAL, "ComDispOptTotal", "Opt-Display 'Total'"},
    {13, &PORTDISPLAY::CCOMDISPOPTPAYMENT, "ComDispOptPayment", "Opt-Display 'Payment'"},
    {14, &PORTDISPLAY::CCOMDISPOPTCHANGE, "ComDispOptChange", "Opt-Display 'Change'"},
};

// The 16-bit numbers; the baud rate ("BaudRate") is a full DWORD value so
// that 128000 and 256000 survive a save.
struct NumberSetting {
    const char* valueName;
    uint16_t PORTDISPLAY::*field;
};
// These are read and written as WORD values.
constexpr NumberSetting kNumbers[] = {
    {"TotalBaris", &PORTDISPLAY::WTOTALBARIS}, {"TotalKolom", &PORTDISPLAY::WTOTALKOLOM},
    {"SetPosTipe", &PORTDISPLAY::WSETPOSTIPE}, {"DispMessTipe", &PORTDISPLAY::WDISPMESSTIPE},
    {"DataBits", &PORTDISPLAY::WDATABITS},     {"Parity", &PORTDISPLAY::WPARITY},
    {"StopBits", &PORTDISPLAY::WSTOPBITS},
};
constexpr const char* kBaudRateValue = "BaudRate";

}  // namespace

// Each value is read with the field's current value as its default, so a missing value leaves the
// field as it is.
void PORTDISPLAY::REGISTRYLOADEX() {
    for (const auto& n : kNumbers) this->*n.field = QZREGGETWORDEX(kDisplayKey, n.valueName, this->*n.field);
    WBAUDRATE = QZREGGETDWORDEX(kDisplayKey, kBaudRateValue, WBAUDRATE);
    for (const auto& code : kCommandCodes) {
        // A text that is no hexadecimal byte string keeps the code as it is.
        const std::string stored = QZREGGETSTRINGEX(kDisplayKey, code.valueName, REGISTRYTOHEX(this->*code.field));
        // Only a stored text that REGISTRYTOCHR converts replaces the code.
        if (auto bytes = REGISTRYTOCHR(stored)) this->*code.field = *bytes;
    }
    // The port name is read from the Setting key, with an empty default.
    PORT(PORTVALID(QZREGGETSTRINGEX(kSettingKey, "PortDisplay", ""), ""));
}

// Both keys are created before writing. The port name is written empty while ISPORTOK is false.
void PORTDISPLAY::REGISTRYSAVE() const {
    QZREGCREATEKEY(kSettingKey);
    QZREGCREATEKEY(kDisplayKey);
    QZREGWRITESTRING(kSettingKey, "PortDisplay", ISPORTOK() ? PORT() : "");
    for (const auto& n : kNumbers) QZREGWRITEWORD(kDisplayKey, n.valueName, this->*n.field);
    QZREGWRITEDWORD(kDisplayKey, kBaudRateValue, WBAUDRATE);
    for (const auto& code : kCommandCodes)
        QZREGWRITESTRING(kDisplayKey, code.valueName, REGISTRYTOHEX(this->*code.field));
}

void PORTDISPLAY::LVASCIIPUT(LVASCII_& oList) const {
    const std::string ibm = "IBM ESC/POS Mode", epson = "Epson ESC/POS Mode", utc = "UTC Standard Mode";
    // Builds an array of {set name, bytes} arrays, the form BUTTONKOREKSI later adds to the
    // editor's combo box.
    auto pairs = [](std::initializer_list<std::pair<std::string, std::string>> sets) {
        Array defaults;
        for (const auto& [name, bytes] : sets) defaults.Add(Value(Array{Value(name), Value(bytes)}));
        return Value(defaults);
    };
    // There is one entry per code number, in number order. Codes 4 to 8 get NIL, meaning they have
    // no default sets.
    const Value defaults[] = {
        pairs({{ibm, "\x1B\x5F\x30"}, {utc, "\x0E"}}),
        pairs({{ibm, "\x1B\x0B"}, {epson, "\x1F\x01"}, {utc, "\x0B"}}),
        pairs({{ibm, "\x0C"}, {epson, "\x0C"}, {utc, "\x1F"}}),
        Value(),
        Value(),
        Value(),
        Value(),
        Value(),
        pairs({{ibm, "\x1B\x51\x41"}}),
        pairs({{ibm, "\x0D"}}),
        pairs({{ibm, "\x1B\x73\x31"}}),
        pairs({{ibm, "\x1B\x73\x32"}}),
        pairs({{ibm, "\x1B\x73\x33"}}),
        pairs({{ibm, "\x1B\x73\x34"}}),
    };
    for (const auto& code : kCommandCodes) {
        // Code 3's caption is replaced unless LANGUAGEGET() answers 2.
        const std::string caption = code.number == 3 && LANGUAGEGET() != 2 ? "Hapus Layar" : code.caption;
        // Every row has kind 1, the only kind LVSAVE writes back.
        LVASCIIPUTEX(1, oList, caption, int(code.number), code.limit, this->*code.field, defaults[code.number - 1]);
    }
}

// A number that matches no code changes nothing.
void PORTDISPLAY::LVASCIISAVE(uint32_t codeNumber, const std::string& bytes) {
    for (const auto& code : kCommandCodes)
        if (code.number == codeNumber) this->*code.field = bytes;
}

}  // namespace brinsolate
