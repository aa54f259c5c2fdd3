/*
 * Builds the dialog the tests drive: the base's setup steps run around binding the template's
 * controls to the fakes. The dialog's methods and the check box's READONLY access are also
 * declared here, so they can be found by name.
 */
#include "dialog_test_windows.h"

namespace brinsolate::test {

bool BASEDIALOG::Create(const WindowOwner& owner, const char* resource, bool modal) {
    PREINIT();
    if (!INIT(owner, resource, modal)) return false;
    editA = OwnControl(std::make_unique<FakeSingleLineEdit>(this, ID_EDIT_A));
    editA->NAMESYM("EDITA"_sym);
    // Templates holding ID_BUTTON_A also get the buttons, the second edit and the check box. On
    // other templates those pointers stay null.
    if (::GetDlgItem(HANDLE(), ID_BUTTON_A)) {
        buttonA = OwnControl(std::make_unique<FakePushButton>(this, ID_BUTTON_A));
        buttonA->NAMESYM("BUTTONA"_sym);
        buttonB = OwnControl(std::make_unique<FakePushButton>(this, ID_BUTTON_B));
        editB = OwnControl(std::make_unique<FakeSingleLineEdit>(this, ID_EDIT_B));
        check = OwnControl(std::make_unique<FakeCheckBox>(this, ID_CHECK));
    }
    POSTINIT();
    return true;
}

DEFINE_CLASS(FakePushButton)
DEFINE_CLASS(FakeSingleLineEdit)
DEFINE_CLASS(FakeCheckBox)
DEFINE_CLASS(BASEDIALOG)
DECLARE_ACCESSES(FakeCheckBox, READONLY)
DECLARE_METHODS(BASEDIALOG, STEPONE, STEPTWO, CHECKSYSMENUEXTRA3)

}  // namespace brinsolate::test
