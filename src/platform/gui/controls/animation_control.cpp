/*
 * Opens the FILESPEC clip in the animation control, leaving the control empty on failure.
 */
#include "platform/gui/controls/animation_control.h"

namespace brinsolate {

bool ANIMATIONCONTROL::OPEN() {
    if (!HANDLE()) return false;
    // An empty file name is never sent and counts as a failure.
    const bool opened =
        !fileSpec_.empty() && ::SendMessageA(HANDLE(), ACM_OPENA, 0, reinterpret_cast<LPARAM>(fileSpec_.c_str()));
    if (!opened) ::SendMessageA(HANDLE(), ACM_OPENA, 0, 0);  // closes whatever it showed
    return opened;
}

DEFINE_CLASS(ANIMATIONCONTROL)

}  // namespace brinsolate
