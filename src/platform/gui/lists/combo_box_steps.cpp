// What the framework asks of every combo box, framework or platform.
#include "platform/gui/lists/combo_box.h"

namespace brinsolate {

void COMBOBOX::SELECTNEXTITEM() { CURRENTITEMNO(CURRENTITEMNO() >= ITEMCOUNT() ? 1 : CURRENTITEMNO() + 1); }

}  // namespace brinsolate
