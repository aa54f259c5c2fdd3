// SYSTEMCOLOR: a colour taken from one of the Windows system colours.
#pragma once

#include "platform/gui/color.h"

namespace brinsolate {

class SYSTEMCOLOR : public COLOR {
    DECLARE_CLASS(SYSTEMCOLOR, COLOR)
    // nIndex: a COLOR_ index of GetSysColor.
    explicit SYSTEMCOLOR(int nIndex);
};

}  // namespace brinsolate
