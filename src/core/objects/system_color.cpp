/*
 * Builds a COLOR from the current value of the given Windows system colour, read once at
 * construction.
 */
#include "core/objects/system_color.h"

namespace brinsolate {

SYSTEMCOLOR::SYSTEMCOLOR(int nIndex) : COLOR(COLOR::FromColorRef(::GetSysColor(nIndex))) {}

DEFINE_CLASS(SYSTEMCOLOR)

}  // namespace brinsolate
