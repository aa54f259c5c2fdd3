// A click on the framework's clickable texts and bitmaps reaches their
// window as a push button's would: the window's BUTTONSCLICK hears the
// control's name, then the window's method of that name runs, or else its
// method `symMethod`, each only when the window has it.
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class CONTROL;

void ClickOwnerLikeAButton(CONTROL& oControl, Symbol symMethod);

}  // namespace brinsolate
