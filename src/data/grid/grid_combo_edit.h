// BCOMBOEDIT: the grid component's own combo edit, the cell editor of a
// column viewed as COMBOEDIT. It is the framework's combo edit, whose drop
// button, choice protocol and cell-edit ending it shares.
#pragma once

#include "edits/combo_edit/combo_edit.h"

namespace brinsolate {

class BCOMBOEDIT : public _BCOMBOEDIT {
    DECLARE_CLASS(BCOMBOEDIT, _BCOMBOEDIT)
    using _BCOMBOEDIT::_BCOMBOEDIT;
};

}  // namespace brinsolate
