/*
 * Keeps a requested position inside the bar's current range and sends it only when it differs from
 * the position the bar already has.
 */
#include "platform/gui/controls/progress_bar.h"

#include <algorithm>

namespace brinsolate {

void PROGRESSBAR::POSITION(int position) {
    PBRANGE range{};
    ::SendMessageA(HANDLE(), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    // The upper bound is never below the lower, as std::clamp needs; with range 0 to 100, 150
    // becomes 100, and an inverted range pins the position to iLow.
    position = std::clamp(position, range.iLow, std::max(range.iLow, range.iHigh));
    if (position != POSITION()) ::SendMessageA(HANDLE(), PBM_SETPOS, position, 0);
}

DEFINE_CLASS(PROGRESSBAR)
DECLARE_ACCESSES(PROGRESSBAR, POSITION)

}  // namespace brinsolate
