// The buttons of a system message box, by its MB_* style, for the
// implementations that answer without a person (headless, test double).
#pragma once

#include <cstdint>

namespace brinsolate {

// The button id (IDOK, IDYES, ...) that Enter would press: the default
// button (MB_DEFBUTTON1 to 4) of the style's button set (MB_OK, MB_OKCANCEL,
// MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL,
// MB_CANCELTRYCONTINUE). A default button beyond the set gives the first.
int DefaultButtonOf(uint32_t style);

}  // namespace brinsolate
