// Push buttons call the window's method of their name (the names come from
// the dialog templates and the code that makes the buttons). A name that is
// no method of the window makes a button that calls nothing by name: the
// program's windows are checked for those by a test that builds every one
// (tests/shell/windows).
#pragma once

#include <vector>

#include "platform/runtime/object.h"

namespace brinsolate {

class CONTROL;
class WINDOW;

// The names of the named push buttons among `controls` that `window` has no
// method of, in the controls' order.
std::vector<Symbol> UnboundButtonNames(const WINDOW& window, const std::vector<CONTROL*>& controls);

}  // namespace brinsolate
