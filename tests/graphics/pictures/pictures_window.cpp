/*
 * Builds the window from "PicturesWindow" through PREINIT, INIT and POSTINIT, then shows it; a
 * failed INIT returns false at once.
 */
#include "pictures_window.h"

namespace brinsolate::test {

bool PICTURESWINDOW::Open() {
    PREINIT();
    if (!INIT(nullptr, "PicturesWindow", false)) return false;
    POSTINIT();
    SHOW();
    return true;
}

DEFINE_CLASS(PICTURESWINDOW)

}  // namespace brinsolate::test
