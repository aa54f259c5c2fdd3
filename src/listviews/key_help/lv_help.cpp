/*
 * Gives KEYHELP the list view's two row-moving shortcuts, whatever key list the caller passes to
 * INIT.
 */
#include "listviews/key_help/lv_help.h"

namespace brinsolate {

bool LVHELP::INIT(WINDOW* oOwner, const KeyList&) {
    return KEYHELP::INIT(oOwner,
                         {{"Ctrl-U", "Move current selected Item Up"}, {"Ctrl-D", "Move current selected Item Down"}});
}

DEFINE_CLASS(LVHELP)

}  // namespace brinsolate
