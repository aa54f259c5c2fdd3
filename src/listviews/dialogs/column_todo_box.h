// _CBCOLUMNTODO: the combo box of the six list calculations, "Summarize :"
// chosen from the start.
#pragma once

#include "choices/combo_box/framework_combo_box.h"

namespace brinsolate {

class _CBCOLUMNTODO : public _COMBOBOX {
    DECLARE_CLASS(_CBCOLUMNTODO, _COMBOBOX)
    _CBCOLUMNTODO(WINDOW* oOwner, int xID);
};

}  // namespace brinsolate
