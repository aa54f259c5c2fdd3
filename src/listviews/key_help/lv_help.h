// LVHELP: the key list of a list view: the two keys that move the
// selected row.
#pragma once

#include "utility/key_help/key_help.h"

namespace brinsolate {

class LVHELP : public KEYHELP {
    DECLARE_CLASS(LVHELP, KEYHELP)
    // The list view's own keys, whatever list the caller gives.
    bool INIT(WINDOW* oOwner, const KeyList& aIgnored = {});
};

}  // namespace brinsolate
