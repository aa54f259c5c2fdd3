// A fixed text used as a small running log.
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

void FIXEDTEXT::PRINTLINE(const std::string& cText) { CAPTION(CAPTION() + " " + cText + "\r\n"); }

void FIXEDTEXT::CLEARTEXT() { CAPTION(std::string()); }

}  // namespace brinsolate
