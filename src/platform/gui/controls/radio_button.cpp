/*
 * Holds the DEFINE_CLASS entry for RADIOBUTTON and lists PRESSED and READONLY in DECLARE_ACCESSES.
 */
#include "platform/gui/controls/radio_button.h"

namespace brinsolate {

DEFINE_CLASS(RADIOBUTTON)
DECLARE_ACCESSES(RADIOBUTTON, PRESSED, READONLY)

}  // namespace brinsolate
