// Dialogs the addition tests open: a stand-in for the framework's dialog
// base, so that owner chains count, and dialog classes on it.
#pragma once

#include "core/registry/window_registry.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/text_control.h"
#include "additions_test_ids.h"

namespace brinsolate::test {

class _DIALOGWINDOW : public DIALOGWINDOW, public RegistryKeyChain {
    DECLARE_CLASS(_DIALOGWINDOW, DIALOGWINDOW)
    // The "AdditionsDialog" template with its three controls named.
    bool Open(const WindowOwner& owner, const char* resource = "AdditionsDialog") {
        if (!INIT(owner, resource, false)) return false;
        first = OwnControl(std::make_unique<CONTROL>(this, ID_FIRST));
        first->NAMESYM("SLEFIRST"_sym);
        second = OwnControl(std::make_unique<TEXTCONTROL>(this, ID_SECOND));
        second->NAMESYM("SLESECOND"_sym);
        close = OwnControl(std::make_unique<CONTROL>(this, ID_CLOSE));
        close->NAMESYM("BUTTONTUTUP"_sym);
        return true;
    }
    CONTROL* first = nullptr;
    TEXTCONTROL* second = nullptr;
    CONTROL* close = nullptr;
};

class WINMEMBERS : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBERS, _DIALOGWINDOW)
};
class WINMEMBEREDIT : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBEREDIT, _DIALOGWINDOW)
};
// A platform dialog: it ends the chain of keys.
class WINSPLASH : public DIALOGWINDOW {
    DECLARE_CLASS(WINSPLASH, DIALOGWINDOW)
};

}  // namespace brinsolate::test
