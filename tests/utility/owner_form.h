// A shown form that owns the utility windows of a test.
#pragma once

#include "platform/gui/dialog_window.h"

namespace brinsolate::testing {

struct OwnerForm {
    static constexpr int kIdEdit = 201;
    static constexpr int kIdButton = 202;
    OwnerForm() {
        form.INIT(nullptr, "UtilityOwner", false);
        form.SHOW();
    }
    DIALOGWINDOW form;
};

}  // namespace brinsolate::testing
