// _GROUPBOX: the framework's group box; _GBFILLED: one painted as a box
// filled with its BACKGROUND brush (button face without one) in a black
// frame that starts 6 pixels below the top. The caption is not drawn.
#pragma once

#include "platform/gui/controls/group_box.h"

namespace brinsolate {

class _GROUPBOX : public GROUPBOX {
    DECLARE_CLASS(_GROUPBOX, GROUPBOX)
    using GROUPBOX::GROUPBOX;
};

class _GBFILLED : public _GROUPBOX {
    DECLARE_CLASS(_GBFILLED, _GROUPBOX)
    using _GROUPBOX::_GROUPBOX;

    LRESULT DISPATCH(EVENT& e) override;
    void DRAWGROUPBOX();
};

}  // namespace brinsolate
