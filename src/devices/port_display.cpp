#include "devices/port_display.h"

#include <algorithm>

#include "core/helpers/string_helpers.h"
#include "core/settings/global_settings.h"
#include "devices/display_text.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {

bool PORTDISPLAY::RotationOn = false;
uint16_t PORTDISPLAY::RotationStep = 0;

PORTDISPLAY::PORTDISPLAY() { PORT("COM3"); }

void PORTDISPLAY::PORTOPENEX() {
    HIDECURSOR();
    OVERWRITEMODE();
    CLEAR();
    MESSON();
}

void PORTDISPLAY::WRITEEX(const Value& value) {
    if (PortObject() && value.IsString()) PortObject()->WRITE(value.AsString());
}

void PORTDISPLAY::WRITETEXT(const std::string& text) {
    std::string shown = DisplayableText(text);
    if (ISCALCULATOR()) {
        if (shown.size() > WTOTALKOLOM || !ISALLDIGIT(shown)) return;
        shown.insert(0, WTOTALKOLOM - shown.size(), ' ');
    }
    if (shown.size() > WTOTALKOLOM) shown.resize(WTOTALKOLOM);
    WriteFramedText(shown);
}

void PORTDISPLAY::WriteFramedText(const std::string& shown) {
    WRITEEX(Value(CCOMDISPTEXTPRE + shown + CCOMDISPTEXTPOST));
}

void PORTDISPLAY::SETPOS(uint32_t row, uint32_t column) {
    // Rows, columns and sums above 255 are outside any display; they keep
    // their low byte.
    auto byte = [](uint32_t n) { return std::string(1, static_cast<char>(n & 0xFF)); };
    std::string middle;
    switch (WSETPOSTIPE) {
        case 1: middle = byte(row) + byte(column); break;
        case 2:
            if (!CCOMSETPOSINIT.empty())
                middle = byte(static_cast<unsigned char>(CCOMSETPOSINIT[0]) + column + (row - 1) * WTOTALKOLOM);
            break;
        case 3: middle = byte(column) + byte(row); break;
        case 4: middle = std::to_string(row) + std::to_string(column); break;
        case 5: middle = std::to_string(column) + std::to_string(row); break;
        default: return;
    }
    WRITECOMMAND(CCOMSETPOSPRE + middle + CCOMSETPOSPOST);
}

void PORTDISPLAY::MESSON() {
    RotationStep = 0;
    RotationOn = true;
}

void PORTDISPLAY::MESSOFF() { RotationOn = false; }

void PORTDISPLAY::MESSDEFAULT() {
    CLEAR();
    if (WDISPMESSTIPE == 1) {
        // A calculator display shows digits only.
        if (ISCALCULATOR()) return;
        // The message codes frame the text as codes; the message may be
        // longer than a line (a display may scroll it), so it is not cut.
        const std::string message = "...POWERED BY: " + UpperText(APPLICATIONNAMEGET()) + "...";
        WriteFramedText(CCOMDISPMESSPRE + DisplayableText(message) + CCOMDISPMESSPOST);
        return;
    }
    // Form 2: the two lines go to the display's stored-message layer, which
    // the post-message code shows after the screen is cleared.
    SETPOS1();
    WRITETEXT("WELCOME TO...");
    SETPOS2();
    WRITETEXT(UpperText(LICENSETOGET()));
    WRITECOMMAND(CCOMDISPMESSPRE);
    CLEAR();
    WRITECOMMAND(CCOMDISPMESSPOST);
}

DEFINE_CLASS(PORTDISPLAY)

}  // namespace brinsolate
