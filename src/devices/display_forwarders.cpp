/*
 * Keeps the one global PORTDISPLAY in a function-local static and wraps its operations in free
 * functions. Every forwarder goes through Configured(), which yields the display only while
 * ISPORTDISPLAYOK holds. Otherwise a forwarder does nothing and a query answers false or 0.
 * SYSTEMPREPAREPORTS must run before any forwarder can act, and SYSTEMCLOSEPORTS takes the display
 * away again.
 */
#include "devices/display_forwarders.h"

#include <memory>

#include "devices/display_text.h"
#include "devices/port_display.h"

namespace brinsolate {
namespace {

// The static pointer is created on first use and stays empty until SYSTEMPREPAREPORTS fills it.
std::unique_ptr<PORTDISPLAY>& TheDisplay() {
    static std::unique_ptr<PORTDISPLAY> display;
    return display;
}

// The display when one is configured, else nullptr.
PORTDISPLAY* Configured() { return ISPORTDISPLAYOK() ? TheDisplay().get() : nullptr; }

}  // namespace

// Unlike Configured(), this answers the display even when it has no port.
PORTDISPLAY* GlobalPortDisplay() { return TheDisplay().get(); }

bool SYSTEMPREPAREPORTS() {
    // The old display is destroyed first, so its port is closed before the new one opens.
    SYSTEMCLOSEPORTS();
    auto display = std::make_unique<PORTDISPLAY>();
    display->REGISTRYLOAD();
    display->PORTOPEN();
    // The new display is installed after loading and opening. The function answers true whether or
    // not the port opened.
    TheDisplay() = std::move(display);
    return true;
}

void SYSTEMCLOSEPORTS() { TheDisplay().reset(); }

bool ISPORTDISPLAYOK() { return TheDisplay() && TheDisplay()->ISPORTOK(); }

bool ISPORTDISPLAYCALCULATOR() { return Configured() && Configured()->ISCALCULATOR(); }
void PORTDISPLAYCLEAR() {
    if (auto* d = Configured()) d->CLEAR();
}
void PORTDISPLAYDEFAULT() {
    if (auto* d = Configured()) d->MESSDEFAULT();
}
void PORTDISPLAYHIDECURSOR() {
    if (auto* d = Configured()) d->HIDECURSOR();
}
void PORTDISPLAYMESSOFF() {
    // MESSOFF and MESSON are static. The configured display only gates the call.
    if (Configured()) PORTDISPLAY::MESSOFF();
}
void PORTDISPLAYMESSON() {
    if (Configured()) PORTDISPLAY::MESSON();
}
void PORTDISPLAYOVERWRITEMODE() {
    if (auto* d = Configured()) d->OVERWRITEMODE();
}
void PORTDISPLAYPOS1() {
    if (auto* d = Configured()) d->SETPOS1();
}
void PORTDISPLAYPOS2() {
    if (auto* d = Configured()) d->SETPOS2();
}
void PORTDISPLAYSETPOS(uint32_t row, uint32_t column) {
    if (auto* d = Configured()) d->SETPOS(row, column);
}
uint16_t PORTDISPLAYTOTALKOLOM() { return Configured() ? Configured()->WTOTALKOLOM : 0; }
void PORTDISPLAYWRITECOMMAND(const std::string& command) {
    if (auto* d = Configured()) d->WRITECOMMAND(command);
}
void PORTDISPLAYWRITEEX(const Value& value) {
    if (auto* d = Configured()) d->WRITEEX(value);
}
void PORTDISPLAYWRITETEXT(const std::string& text) {
    if (auto* d = Configured()) d->WRITETEXT(text);
}
void PORTDISPLAYSHOWTOTAL() {
    if (auto* d = Configured()) d->DISPLAYTOTAL();
}
void PORTDISPLAYSHOWPRICE() {
    if (auto* d = Configured()) d->DISPLAYPRICE();
}
void PORTDISPLAYSHOWPAYMENT() {
    if (auto* d = Configured()) d->DISPLAYPAYMENT();
}
void PORTDISPLAYSHOWCHANGE() {
    if (auto* d = Configured()) d->DISPLAYCHANGE();
}
bool ISPOSTDISPLAYSHOWTOTAL() { return Configured() && Configured()->ISSHOWTOTAL(); }
bool ISPOSTDISPLAYSHOWPRICE() { return Configured() && Configured()->ISSHOWPRICE(); }
bool ISPOSTDISPLAYSHOWPAYMENT() { return Configured() && Configured()->ISSHOWPAYMENT(); }
bool ISPOSTDISPLAYSHOWCHANGE() { return Configured() && Configured()->ISSHOWCHANGE(); }

// With width 20 and the text "Total", 15 blanks follow the text, or come before it when
// rightAligned. With width 0, an empty text is written.
void PORTDISPLAYWRITELINE(const std::string& text, bool rightAligned) {
    if (!Configured()) return;
    const std::size_t width = PORTDISPLAYTOTALKOLOM();
    // Fitted as it will be shown, so the padding still fills the line.
    const std::string shown = DisplayableText(text);
    // A shown text of 25 characters on a display 20 wide keeps its first 20 characters and gets no
    // padding.
    if (shown.size() >= width) {
        PORTDISPLAYWRITETEXT(shown.substr(0, width));
        return;
    }
    const std::string padding(width - shown.size(), ' ');
    PORTDISPLAYWRITETEXT(rightAligned ? padding + shown : shown + padding);
}

}  // namespace brinsolate
