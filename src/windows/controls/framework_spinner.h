// _VERTICALSPINNER: a spinner that writes its position into a bound edit
// on every spin and selects the edit's whole text.
#pragma once

#include "platform/gui/controls/vertical_spinner.h"

namespace brinsolate {

class _VERTICALSPINNER : public VERTICALSPINNER {
    DECLARE_CLASS(_VERTICALSPINNER, VERTICALSPINNER)
    using VERTICALSPINNER::VERTICALSPINNER;

    // Binds the edit (nullptr: none); answers it.
    CONTROL* SLE(CONTROL* oEdit) { return edit_ = oEdit; }
    // A spin (the dialogs call it on every spin event); ignored without edit.
    void MEVENT_SPINNER(SPINNEREVENT& oEvent) override;

private:
    CONTROL* edit_ = nullptr;
};

}  // namespace brinsolate
