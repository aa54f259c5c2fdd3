// The global customer display and the operations every window has on it.
// A window never tests for a display itself: each forwarder does nothing
// (and a query answers FALSE or 0) while no display port is configured.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class PORTDISPLAY;

// The global display, nullptr before the first SYSTEMPREPAREPORTS.
PORTDISPLAY* GlobalPortDisplay();

// Replaces the global display: the old one is destroyed (its port closed),
// a new one loads its settings and opens its port. Answers TRUE.
bool SYSTEMPREPAREPORTS();
// Destroys the global display, if any.
void SYSTEMCLOSEPORTS();
// A global display exists and has a port name.
bool ISPORTDISPLAYOK();

bool ISPORTDISPLAYCALCULATOR();
void PORTDISPLAYCLEAR();
void PORTDISPLAYDEFAULT();
void PORTDISPLAYHIDECURSOR();
void PORTDISPLAYMESSOFF();
void PORTDISPLAYMESSON();
void PORTDISPLAYOVERWRITEMODE();
void PORTDISPLAYPOS1();
void PORTDISPLAYPOS2();
void PORTDISPLAYSETPOS(uint32_t row, uint32_t column);
uint16_t PORTDISPLAYTOTALKOLOM();
void PORTDISPLAYWRITECOMMAND(const std::string& command);
void PORTDISPLAYWRITEEX(const Value& value);
void PORTDISPLAYWRITETEXT(const std::string& text);
void PORTDISPLAYSHOWTOTAL();
void PORTDISPLAYSHOWPRICE();
void PORTDISPLAYSHOWPAYMENT();
void PORTDISPLAYSHOWCHANGE();
// The show-code queries keep the system's spelling (ISPOSTDISPLAY...).
bool ISPOSTDISPLAYSHOWTOTAL();
bool ISPOSTDISPLAYSHOWPRICE();
bool ISPOSTDISPLAYSHOWPAYMENT();
bool ISPOSTDISPLAYSHOWCHANGE();

// Fits `text` to the display's width (cut, or padded with blanks on the
// right, or on the left when `rightAligned`) and writes it framed by the
// text codes. The cursor is not moved.
void PORTDISPLAYWRITELINE(const std::string& text, bool rightAligned = false);

}  // namespace brinsolate
