// The parts of the colour chosen in a colour dialog, as the forms store them.
#include "platform/gui/standard_dialogs.h"

namespace brinsolate {

int32_t STANDARDCOLORDIALOG::COLORRED() const { return COLOR().RED(); }
int32_t STANDARDCOLORDIALOG::COLORGREEN() const { return COLOR().GREEN(); }
int32_t STANDARDCOLORDIALOG::COLORBLUE() const { return COLOR().BLUE(); }

}  // namespace brinsolate
