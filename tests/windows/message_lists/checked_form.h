// A shown form with two named fields, the owner whose checks the message
// lists collect.
#pragma once

#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/dialog_window.h"

namespace brinsolate::testing {

struct CheckedForm {
    CheckedForm() {
        form.INIT(nullptr, "CheckedForm", false);
        name = form.OwnControl(std::make_unique<CONTROL>(&form, 201));
        name->NAMESYM("NAME"_sym);
        amount = form.OwnControl(std::make_unique<CONTROL>(&form, 202));
        amount->NAMESYM("AMOUNT"_sym);
        form.SHOW();
    }
    DIALOGWINDOW form;
    CONTROL* name;
    CONTROL* amount;
};

}  // namespace brinsolate::testing
