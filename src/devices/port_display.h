// The customer pole display: geometry, cursor-position and welcome-message
// forms and 14 command codes (raw byte strings) that adapt it to the
// display's command set. Codes are written to the port as raw bytes, texts
// without control bytes; nothing is read back and nothing is reported.
#pragma once

#include <cstdint>
#include <string>

#include "devices/port_control.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class PORTDISPLAY : public _PORTCONTROL {
    DECLARE_CLASS(PORTDISPLAY, _PORTCONTROL)

    PORTDISPLAY();

    // Called by PORTOPEN: hide cursor, overwrite mode, clear, rotation on.
    void PORTOPENEX() override;

    // Sends a string unchanged when there is a port; anything else is ignored.
    void WRITEEX(const Value& value);
    void WRITECOMMAND(const std::string& command) { WRITEEX(Value(command)); }
    // Frames the text with the text codes. The text is data: its control
    // bytes are dropped and it is cut to the width; a calculator display
    // takes only digits that fit, right-aligned.
    void WRITETEXT(const std::string& text);
    void CLEAR() { WRITECOMMAND(CCOMCLEAR); }
    void HIDECURSOR() { WRITECOMMAND(CCOMHIDECURSOR); }
    void OVERWRITEMODE() { WRITECOMMAND(CCOMOVERWRITEMODE); }
    // Cursor to row and column (1-based) in the form WSETPOSTIPE.
    void SETPOS(uint32_t row, uint32_t column);
    void SETPOS1() { SETPOS(1, 1); }
    void SETPOS2() { SETPOS(2, 1); }

    void DISPLAYPRICE() { WriteCodeIfSet(CCOMDISPOPTPRICE); }
    void DISPLAYTOTAL() { WriteCodeIfSet(CCOMDISPOPTTOTAL); }
    void DISPLAYPAYMENT() { WriteCodeIfSet(CCOMDISPOPTPAYMENT); }
    void DISPLAYCHANGE() { WriteCodeIfSet(CCOMDISPOPTCHANGE); }
    bool ISSHOWPRICE() const { return !Value(CCOMDISPOPTPRICE).Empty(); }
    bool ISSHOWTOTAL() const { return !Value(CCOMDISPOPTTOTAL).Empty(); }
    bool ISSHOWPAYMENT() const { return !Value(CCOMDISPOPTPAYMENT).Empty(); }
    bool ISSHOWCHANGE() const { return !Value(CCOMDISPOPTCHANGE).Empty(); }
    // A display of 1 to 12 columns shows single numbers only.
    bool ISCALCULATOR() const { return WTOTALKOLOM >= 1 && WTOTALKOLOM <= 12; }

    // The idle-text rotation, process-wide: MESSON restarts it at step 0.
    static void MESSON();
    static void MESSOFF();
    // Shows the welcome message in the form WDISPMESSTIPE.
    void MESSDEFAULT();

    // Settings under the program's registry key ("Setting", "Setting\Display").
    void REGISTRYLOAD() { REGISTRYLOADEX(); }
    void REGISTRYLOADEX();
    void REGISTRYSAVE() const;
    // The 14 command codes as rows of the code list, with their captions,
    // byte limits and the command sets' defaults.
    void LVASCIIPUT(LVASCII_& oList) const;
    // Replaces command code 1 to 14; any other number is ignored.
    void LVASCIISAVE(uint32_t codeNumber, const std::string& bytes);

    uint16_t WTOTALBARIS = 2;
    uint16_t WTOTALKOLOM = 20;
    uint16_t WSETPOSTIPE = 0;
    uint16_t WDISPMESSTIPE = 1;
    std::string CCOMHIDECURSOR{"\x1B\x5F\x30"};
    std::string CCOMOVERWRITEMODE{"\x1B\x0B"};
    std::string CCOMCLEAR{"\x0C"};
    std::string CCOMDISPTEXTPRE;
    std::string CCOMDISPTEXTPOST;
    std::string CCOMDISPOPTPRICE;
    std::string CCOMDISPOPTTOTAL;
    std::string CCOMDISPOPTPAYMENT;
    std::string CCOMDISPOPTCHANGE;
    std::string CCOMSETPOSPRE;
    std::string CCOMSETPOSINIT;
    std::string CCOMSETPOSPOST;
    std::string CCOMDISPMESSPRE;
    std::string CCOMDISPMESSPOST;

    // The rotation state the main window's idle timer reads and advances.
    static bool RotationOn;
    static uint16_t RotationStep;

private:
    // The text codes around `shown`, in one write.
    void WriteFramedText(const std::string& shown);
    void WriteCodeIfSet(const std::string& code) {
        if (!Value(code).Empty()) WRITECOMMAND(code);
    }
};

}  // namespace brinsolate
