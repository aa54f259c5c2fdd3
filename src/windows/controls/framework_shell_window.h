// _SHELLWINDOW: the framework's shell window, a platform shell window under
// the framework's class name.
#pragma once

#include "platform/gui/shell_window.h"

namespace brinsolate {

class _SHELLWINDOW : public SHELLWINDOW {
    DECLARE_CLASS(_SHELLWINDOW, SHELLWINDOW)
};

}  // namespace brinsolate
