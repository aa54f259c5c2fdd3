// Locking a dialog during work and undoing exactly what was locked; making
// every control read-only.
#include <gtest/gtest.h>

#include "dialog_test_windows.h"

namespace brinsolate::test {
namespace {

bool CloseItemGrey(const WINDOW& window) {
    return ::GetMenuState(::GetSystemMenu(window.HANDLE(), FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED;
}

class DialogLocking : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false)); }
    bool Enabled(const CONTROL* control) const { return ::IsWindowEnabled(control->HANDLE()); }
    BASEDIALOG dialog;
};

TEST_F(DialogLocking, EnableRestoresEachControlsPreviousState) {
    dialog.editB->READONLY(true);
    dialog.buttonB->DISABLE();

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
    dialog.ITEMDISABLE();
    dialog.ITEMDISABLE();
    dialog.ITEMENABLE();
    EXPECT_TRUE(dialog.editA->READONLY()) << "the second lock found it locked and recorded nothing";
    EXPECT_FALSE(Enabled(dialog.buttonA));
    EXPECT_FALSE(CloseItemGrey(dialog));
}

TEST_F(DialogLocking, ReadOnlyForAllButTheExceptedIds) {
    struct Case {
        Value except;
        bool editAReadOnly;
    };
    const Case cases[] = {{Value(), true}, {Value(Array{}), true}, {Value(Array{Value(ID_EDIT_A)}), false}};
    for (const auto& c : cases) {
        BASEDIALOG fresh;
        ASSERT_TRUE(fresh.Create(nullptr, "BaseDialog", false));
        fresh.BEREADONLYALLCONTROLS(c.except);
        EXPECT_EQ(fresh.editA->READONLY(), c.editAReadOnly) << c.except.TypeLetter();
        EXPECT_TRUE(fresh.editB->READONLY());
        EXPECT_TRUE(fresh.check->READONLY());
        EXPECT_TRUE(::IsWindowEnabled(fresh.buttonA->HANDLE())) << "push buttons have no read-only mode";
    }
}

}  // namespace
}  // namespace brinsolate::test
