// Loading and saving the display's settings under the program's registry key.
#include <cstdint>
#include <string>

#include "core/registry/registry_functions.h"
#include "devices/port_display.h"
#include "devices/port_names.h"
#include "devices/registry_hex.h"

namespace brinsolate {
namespace {

constexpr const char* kSettingKey = "Setting";
constexpr const char* kDisplayKey = "Setting\\Display";

// The 14 command codes by number, with the registry value of each, in the
// order they are loaded and saved.
struct CommandCode {
    uint32_t number;
    std::string PORTDISPLAY::*field;
    const char* valueName;
};
constexpr CommandCode kCommandCodes[] = {
    {1, &PORTDISPLAY::CCOMHIDECURSOR, "ComHideCursor"},
    {2, &PORTDISPLAY::CCOMOVERWRITEMODE, "ComOverwriteMode"},
    {3, &PORTDISPLAY::CCOMCLEAR, "ComClear"},
    {4, &PORTDISPLAY::CCOMSETPOSPRE, "ComSetPosPre"},
    {5, &PORTDISPLAY::CCOMSETPOSINIT, "ComSetPosInit"},
    {6, &PORTDISPLAY::CCOMSETPOSPOST, "ComSetPosPost"},
    {7, &PORTDISPLAY::CCOMDISPMESSPRE, "ComDispMessPre"},
    {8, &PORTDISPLAY::CCOMDISPMESSPOST, "ComDispMessPost"},
    {9, &PORTDISPLAY::CCOMDISPTEXTPRE, "ComDispTextPre"},
    {10, &PORTDISPLAY::CCOMDISPTEXTPOST, "ComDispTextPost"},
    {11, &PORTDISPLAY::CCOMDISPOPTPRICE, "ComDispOptPrice"},
    {12, &PORTDISPLAY::CCOMDISPOPTTOTAL, "ComDispOptTotal"},
    {13, &PORTDISPLAY::CCOMDISPOPTPAYMENT, "ComDispOptPayment"},
    {14, &PORTDISPLAY::CCOMDISPOPTCHANGE, "ComDispOptChange"},
};

// The 16-bit numbers; the baud rate ("BaudRate") is a full DWORD value so
// that 128000 and 256000 survive a save.
struct NumberSetting {
    const char* valueName;
    uint16_t PORTDISPLAY::*field;
};
constexpr NumberSetting kNumbers[] = {
    {"TotalBaris", &PORTDISPLAY::WTOTALBARIS}, {"TotalKolom", &PORTDISPLAY::WTOTALKOLOM},
    {"SetPosTipe", &PORTDISPLAY::WSETPOSTIPE}, {"DispMessTipe", &PORTDISPLAY::WDISPMESSTIPE},
    {"DataBits", &PORTDISPLAY::WDATABITS},     {"Parity", &PORTDISPLAY::WPARITY},
    {"StopBits", &PORTDISPLAY::WSTOPBITS},
};
constexpr const char* kBaudRateValue = "BaudRate";

}  // namespace

void PORTDISPLAY::REGISTRYLOADEX() {
    for (const auto& n : kNumbers) this->*n.field = QZREGGETWORDEX(kDisplayKey, n.valueName, this->*n.field);
    WBAUDRATE = QZREGGETDWORDEX(kDisplayKey, kBaudRateValue, WBAUDRATE);
    for (const auto& code : kCommandCodes) {
        // A text that is no hexadecimal byte string keeps the code as it is.
        const std::string stored = QZREGGETSTRINGEX(kDisplayKey, code.valueName, REGISTRYTOHEX(this->*code.field));
        if (auto bytes = REGISTRYTOCHR(stored)) this->*code.field = *bytes;
    }
    PORT(PORTVALID(QZREGGETSTRINGEX(kSettingKey, "PortDisplay", ""), ""));
}

void PORTDISPLAY::REGISTRYSAVE() const {
    QZREGCREATEKEY(kSettingKey);
    QZREGCREATEKEY(kDisplayKey);
    QZREGWRITESTRING(kSettingKey, "PortDisplay", ISPORTOK() ? PORT() : "");
    for (const auto& n : kNumbers) QZREGWRITEWORD(kDisplayKey, n.valueName, this->*n.field);
    QZREGWRITEDWORD(kDisplayKey, kBaudRateValue, WBAUDRATE);
    for (const auto& code : kCommandCodes)
        QZREGWRITESTRING(kDisplayKey, code.valueName, REGISTRYTOHEX(this->*code.field));
}

void PORTDISPLAY::LVASCIISAVE(uint32_t codeNumber, const std::string& bytes) {
    for (const auto& code : kCommandCodes)
        if (code.number == codeNumber) this->*code.field = bytes;
}

}  // namespace brinsolate
