/*
 * Loads the program icon for a window at both the big 32 by 32 and the small 16 by 16 size.
 */
#include "members/pictures/program_pictures.h"

#include <memory>

#include "platform/gui/window.h"

namespace brinsolate {

void UseAppIcon(WINDOW& window) {
    window.ICON(std::make_shared<APP_ICON>(DIMENSION{32, 32}));
    window.ICONSM(std::make_shared<APP_ICON>(DIMENSION{16, 16}));
}

DEFINE_CLASS(APP_ICON)
DEFINE_CLASS(ACCPASTECLIPBOARD)

}  // namespace brinsolate
