// The combo box's remembered default: set from a numeric VALUE, reset, and
// the two context-menu commands.
#include "choices/choice_basics/remembered_default.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "core/registry/registry_functions.h"

namespace brinsolate {

// Only a numeric VALUE can become the default. Any other type gets an info box and nothing is
// written.
void _COMBOBOX::SETDEFAULTVALUE(bool lShowMessage) {
    if (!errorTextSetDefault_.empty()) {
        BOXERROR(OWNER(), errorTextSetDefault_);
        return;
    }
    // For example, a value of 3 is stored as 3. The confirmation also shows the item's text.
    const Value value = VALUE();
    if (!value.IsNumeric()) {
        BOXINFO(OWNER(), "ComboBox",
                "COMBOBOX: " + HyperLabel().CAPTION +
                    "\r\nTidak bisa set as default, karena tipe data selain numeric,\r\n"
                    "tidak ada fasilitas Set As Default!");
        return;
    }
    if (!remembered_default::Write(*this, value.AsLong(), true)) return;
    if (lShowMessage)
        BOXINFO(OWNER(), "ComboBox",
                "COMBOBOX: " + HyperLabel().CAPTION + "\r\nCurrent Value set as default !\r\n" + TEXTVALUE());
}

void _COMBOBOX::RESETDEFAULTVALUE() {
    // This writes kNone without creating the key, so a control that never had a key stays without
    // one.
    if (!remembered_default::Write(*this, remembered_default::kNone, false)) return;
    BOXINFO(OWNER(), "ComboBox", "COMBOBOX: " + HyperLabel().CAPTION + "\r\n" + remembered_default::ResetText());
}

void _COMBOBOX::COMBOBOXMENUEVENT(int nItemID) {
    // Dispatches the context-menu commands; any other ID is ignored.
    if (nItemID == int(msg::kCmdSetDefault)) SETDEFAULTVALUE();
    else if (nItemID == int(msg::kCmdResetDefault)) RESETDEFAULTVALUE();
}

}  // namespace brinsolate
