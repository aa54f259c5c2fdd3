/*
 * Holds the DEFINE_CLASS entry for _SHELLWINDOW, which adds nothing else to SHELLWINDOW.
 */
#include "windows/controls/framework_shell_window.h"

namespace brinsolate {

DEFINE_CLASS(_SHELLWINDOW)

}  // namespace brinsolate
