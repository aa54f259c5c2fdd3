/*
 * Builds the edits dialog and data window from their templates, giving each edit id a named
 * single-line edit the window owns, and a focus step that leaves from the dialog's button.
 */
#include "edits_test_windows.h"

#include "platform/gui/controls/push_button.h"

namespace brinsolate::test {

bool EDITSDIALOG::Create(bool modal) {
    PREINIT();
    if (!INIT(nullptr, "EditsDialog", modal)) return false;
    const auto edit = [this](int id, const char* name) {
        auto* made = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, id));
        made->NAMESYM(Symbol(name));
        return made;
    };
    first = edit(ID_FIRST, "FIRST");
    second = edit(ID_SECOND, "SECOND");
    third = edit(ID_THIRD, "THIRD");
    password = edit(ID_PASSWORD, "PASSWORD");
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_OK))->NAMESYM("OK"_sym);
    // POSTINIT runs once every control exists.
    POSTINIT();
    return true;
}

bool EDITSFORM::Create() {
    if (!INIT(nullptr, "EditsForm")) return false;
    first = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_FIRST));
    first->NAMESYM("FIRST"_sym);
    second = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_SECOND));
    second->NAMESYM("SECOND"_sym);
    return true;
}

ModalScript::Step FocusFresh(EDITSDIALOG& dialog, _SINGLELINEEDIT& edit) {
    // The button with ID_OK is where focus leaves from, so the edit sees a fresh entry.
    return FocusFrom(::GetDlgItem(dialog.HANDLE(), ID_OK), edit.HANDLE());
}

DEFINE_CLASS(EDITSDIALOG)
DEFINE_CLASS(EDITSFORM)

}  // namespace brinsolate::test
