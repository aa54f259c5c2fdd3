// Locking a dialog during work and undoing exactly what was locked; making
// every control read-only.
#include <gtest/gtest.h>

#include <memory>

#include "choices/check_box/framework_check_box.h"
#include "choices/combo_box/framework_combo_box.h"
#include "choices/list_box/framework_list_box.h"
#include "choices/radio_button/framework_radio_button.h"
#include "dialog_test_windows.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/radio_button.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/lists/list_box.h"

namespace brinsolate::test {
namespace {

// True when the Close item of the window's system menu is greyed. FALSE asks for the menu as it
// is, without reverting it.
bool CloseItemGrey(const WINDOW& window) {
    return ::GetMenuState(::GetSystemMenu(window.HANDLE(), FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED;
}

class DialogLocking : public ::testing::Test {
protected:
    // The BaseDialog template binds both buttons, both edits and the check box that the tests use.
    void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false)); }
    bool Enabled(const CONTROL* control) const { return ::IsWindowEnabled(control->HANDLE()); }
    BASEDIALOG dialog;
};

TEST_F(DialogLocking, EnableRestoresEachControlsPreviousState) {
    // This state is set before locking, so ITEMENABLE can be seen to restore it and not simply
    // unlock it.
    dialog.editB->READONLY(true);
    dialog.buttonB->DISABLE();

    // Edits and the check box are locked as read-only, push buttons are disabled and the Close
    // item is greyed.
    dialog.ITEMDISABLE();
    EXPECT_TRUE(dialog.editA->READONLY());
    EXPECT_TRUE(dialog.check->READONLY());
    EXPECT_FALSE(Enabled(dialog.buttonA));
    EXPECT_TRUE(CloseItemGrey(dialog));

    dialog.ITEMENABLE();
    EXPECT_FALSE(dialog.editA->READONLY());
    EXPECT_FALSE(dialog.check->READONLY());
    EXPECT_TRUE(Enabled(dialog.buttonA));
    EXPECT_TRUE(dialog.editB->READONLY()) << "read-only before, read-only after";
    EXPECT_FALSE(Enabled(dialog.buttonB)) << "disabled before, disabled after";
    EXPECT_FALSE(CloseItemGrey(dialog));
}

TEST_F(DialogLocking, CloseItemDisabledBeforeStaysDisabled) {
    ::EnableMenuItem(::GetSystemMenu(dialog.HANDLE(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    dialog.ITEMDISABLE();
    dialog.ITEMENABLE();
    EXPECT_TRUE(CloseItemGrey(dialog));
}

TEST_F(DialogLocking, SecondDisableRecordsNothingYetCloseItemComesBack) {
    // The second lock runs while everything is already locked.
    dialog.ITEMDISABLE();
    dialog.ITEMDISABLE();
    dialog.ITEMENABLE();
    EXPECT_TRUE(dialog.editA->READONLY()) << "the second lock found it locked and recorded nothing";
    EXPECT_FALSE(Enabled(dialog.buttonA));
    // The controls stay locked, yet the Close item is enabled again.
    EXPECT_FALSE(CloseItemGrey(dialog));
}

TEST_F(DialogLocking, ReadOnlyForAllButTheExceptedIds) {
    struct Case {
        Value except;
        bool editAReadOnly;
    };
    // Three exception lists: none, an empty array and one naming ID_EDIT_A. Only the last one
    // spares editA.
    const Case cases[] = {{Value(), true}, {Value(Array{}), true}, {Value(Array{Value(ID_EDIT_A)}), false}};
    for (const auto& c : cases) {
        // Each case uses a fresh dialog, because the read-only state set by one case would
        // otherwise carry into the next.
        BASEDIALOG fresh;
        ASSERT_TRUE(fresh.Create(nullptr, "BaseDialog", false));
        fresh.BEREADONLYALLCONTROLS(c.except);
        EXPECT_EQ(fresh.editA->READONLY(), c.editAReadOnly) << c.except.TypeLetter();
        EXPECT_TRUE(fresh.editB->READONLY());
        EXPECT_TRUE(fresh.check->READONLY());
        EXPECT_TRUE(::IsWindowEnabled(fresh.buttonA->HANDLE())) << "push buttons have no read-only mode";
    }
}

// The classes that offer a read-only mode, asked through their type, are
// those that offer READONLY by name.
TEST(ReadOnlyMode, OfferedByEditsCheckAndRadioButtonsAndTheFrameworksLists) {
    // Each control is built with no owner, because only type-level answers are checked.
    const struct {
        std::unique_ptr<CONTROL> control;
        bool offers;
    } cases[] = {
        {std::make_unique<EDIT>(nullptr, 1), true},         {std::make_unique<CHECKBOX>(nullptr, 1), true},
        {std::make_unique<RADIOBUTTON>(nullptr, 1), true},  {std::make_unique<_CHECKBOX>(nullptr, 1), true},
        {std::make_unique<_RADIOBUTTON>(nullptr, 1), true}, {std::make_unique<_COMBOBOX>(nullptr, 1), true},
        {std::make_unique<_LISTBOX>(nullptr, 1), true},     {std::make_unique<CONTROL>(nullptr, 1), false},
        {std::make_unique<PUSHBUTTON>(nullptr, 1), false},  {std::make_unique<COMBOBOX>(nullptr, 1), false},
        {std::make_unique<LISTBOX>(nullptr, 1), false},     {std::make_unique<FIXEDTEXT>(nullptr, 1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->OffersReadOnly(), c.offers) << c.control->ClassName();
        // This ties the type's answer to its named READONLY access, so a class that offers one
        // must also offer the other.
        EXPECT_EQ(c.control->OffersReadOnly(), c.control->IsAccess("READONLY"_sym)) << c.control->ClassName();
    }
}

}  // namespace
}  // namespace brinsolate::test
