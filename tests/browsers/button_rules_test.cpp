// The five-button rule over a real list view and a real list box, read as
// a person sees the buttons, and the browse accelerators pressed as keys.
#include <gtest/gtest.h>

#include <functional>

#include "browse_windows.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

using ButtonRule = BrowseTest;

struct RuleCase {
    const char* name;
    std::function<void(BROWSETEST&)> prepare;
    const char* listView;  // pick, add, edit, delete, print after the list-view rule
    const char* listBox;   // the same after the list-box rule
};

// Each case opens its own unfilled dialog, so no flag, selection or row count carries over from
// the case before. Both rules then read the same prepared state: the list-view rule runs first,
// then the list-box rule.
TEST_F(ButtonRule, FollowsTheListAndTheFlags) {
    const RuleCase cases[] = {
        // The print button keeps its template state (enabled) without the print flag.
        {"fresh with rows", [](BROWSETEST& d) { d.AddRows(3); }, "01001", "01001"},
        {"selection", [](BROWSETEST& d) { d.AddRows(3), d.Select({2}), d.ODATALISTBOX->CURRENTITEMNO(2); }, "01111",
         "01111"},
        {"disable all",
         [](BROWSETEST& d) {
             // Both the list-view selection and the list-box current item are set, so each rule
             // finds a selected row. For example, in "selection" the string "01111" keeps pick at
             // 0 because the pick-mode flag is off.
             d.AddRows(3), d.Select({2}), d.ODATALISTBOX->CURRENTITEMNO(2);
             d.Flags(true, false, false, false, false, true, true);
         },
         "00000", "00000"},
        {"hidden list",
         [](BROWSETEST& d) {
             d.AddRows(3), d.Select({1}), d.ODATALISTBOX->CURRENTITEMNO(1);
             // The list-view and list-box rules give the same result for both lists, so hiding
             // them turns every button off. This includes print, although its flag is on.
             d.Flags(false, false, false, false, false, true, true);
             d.ODATALISTVIEW->HIDE(), d.ODATALISTBOX->HIDE();
         },
         "00000", "00000"},
        {"disabled list",
         [](BROWSETEST& d) {
             d.AddRows(3), d.Select({1}), d.ODATALISTBOX->CURRENTITEMNO(1);
             // Disabling the lists without any flag turns off pick, add, edit and delete. Print
             // keeps its template state, so the expected string is "00001".
             d.ODATALISTVIEW->DISABLE(), d.ODATALISTBOX->DISABLE();
         },
         "00001", "00001"},
        {"pick mode, nothing selected, a row is enough",
         [](BROWSETEST& d) { d.AddRows(2), d.Flags(false, false, false, false, false, false, true); }, "11001",
         "11001"},
        {"pick mode on a selected row only, nothing selected",
         [](BROWSETEST& d) {
             d.AddRows(2), d.Flags(false, false, false, false, false, false, true);
             // With the selected-row-only flag, pick mode alone no longer enables pick when no row
             // is selected. "11001" becomes "01001".
             d.LPILIHONSELECTEDITEM = true;
         },
         "01001", "01001"},
        {"pick mode on a selected row only, a row selected",
         [](BROWSETEST& d) {
             d.AddRows(2), d.Select({1}), d.ODATALISTBOX->CURRENTITEMNO(1);
             d.Flags(false, false, false, false, false, false, true);
             d.LPILIHONSELECTEDITEM = true;
         },
         "11111", "11111"},
        {"pick mode, empty list", [](BROWSETEST& d) { d.Flags(false, false, false, false, false, false, true); },
         "01001", "01001"},
        {"print flag without selection",
         [](BROWSETEST& d) { d.AddRows(2), d.Flags(false, false, false, false, false, true, false); }, "01000",
         "01000"},
        {"print flag with selection, print disabled",
         [](BROWSETEST& d) {
             d.AddRows(2), d.Select({1}), d.ODATALISTBOX->CURRENTITEMNO(1);
             d.Flags(false, false, false, false, true, true, false);
         },
         "01110", "01110"},
        {"add, edit and delete disabled",
         [](BROWSETEST& d) {
             d.AddRows(2), d.Select({1}), d.ODATALISTBOX->CURRENTITEMNO(1);
             d.Flags(false, true, true, true, false, false, false);
         },
         "00001", "00001"},
    };
    // Each case is checked twice against its own expected string. The case name goes into the
    // failure message so a failing row of the table can be found.
    for (const auto& c : cases) {
        BROWSETEST dialog;
        OpenDialog(dialog, false);
        c.prepare(dialog);
        dialog.CHECKBUTTONSTATELV();
        EXPECT_EQ(dialog.ButtonStates(), c.listView) << c.name;
        dialog.CHECKBUTTONSTATELB();
        EXPECT_EQ(dialog.ButtonStates(), c.listBox) << c.name;
    }
}

// The rule runs once by hand to set a known start. Every later change reaches the buttons only
// through the list's own notice, which goes through the message loop, so the test pumps until the
// expected string appears or the wait ends.
TEST_F(ButtonRule, TheListsOwnNoticesReRunTheRule) {
    BROWSETEST dialog;
    OpenDialog(dialog, false);
    dialog.AddRows(3);
    // Clearing the list-box pointer leaves the list view as the only list, so the list view's
    // notice is what moves the buttons.
    dialog.ODATALISTBOX = nullptr;
    dialog.CHECKBUTTONSTATELV();
    ASSERT_EQ(dialog.ButtonStates(), "01001");
    dialog.Select({3});
    ASSERT_TRUE(testing::PumpUntil([&] { return dialog.ButtonStates() == "01111"; })) << dialog.ButtonStates();
    dialog.ODATALISTVIEW->DISABLE();
    ASSERT_TRUE(testing::PumpUntil([&] { return dialog.ButtonStates() == "00001"; })) << dialog.ButtonStates();

    // The list box's 0x9014 once the dialog is shown.
    BROWSETEST boxDialog;
    OpenDialog(boxDialog, false);
    boxDialog.AddRows(2);
    boxDialog.ODATALISTVIEW = nullptr;
    boxDialog.CHECKBUTTONSTATELB();
    ASSERT_EQ(boxDialog.ButtonStates(), "01001");
    // The only change is the current entry of the list box. The test then waits for "01111", which
    // can come only from the list box's notice re-running the rule.
    boxDialog.ODATALISTBOX->CURRENTITEMNO(2);
    EXPECT_TRUE(testing::PumpUntil([&] { return boxDialog.ButtonStates() == "01111"; })) << boxDialog.ButtonStates();
}

TEST_F(ButtonRule, AcceleratorsReachOnlySetAndEnabledButtons) {
    BROWSETEST dialog;
    OpenDialog(dialog, false);
    dialog.AddRows(3);
    dialog.Select({1});
    dialog.ODATALISTBOX = nullptr;
    dialog.CHECKBUTTONSTATELV();
    ::SetForegroundWindow(dialog.HANDLE());
    dialog.ODATALISTVIEW->SETFOCUS();
    testing::PumpFor(50);
    const struct {
        WORD key;
        const char* expected;  // the hook called, "" for none
    } keys[] = {
        {VK_INSERT, "TAMBAH -"},
        {VK_RETURN, "KOREKSI -"},
        {VK_DELETE, "HAPUS -"},
        {'S', ""},  // the pick button is disabled outside pick mode
    };
    for (const auto& k : keys) {
        dialog.log.clear();
        // The true argument presses each key with Ctrl held, as at the Ctrl+Enter step below. Each
        // expected entry pairs a hook with "-" because an accelerator passes no control.
        testing::PressKey(k.key, true);
        testing::PumpFor(100);
        // An empty expected string stands for no hook at all, so it is compared with an empty log
        // and not with a log holding one empty entry.
        EXPECT_EQ(dialog.log, k.expected[0] ? std::vector<std::string>{k.expected} : std::vector<std::string>{})
            << k.key;
    }
    // Without an edit button Ctrl+Enter does nothing.
    dialog.OBUTTONKOREKSI = nullptr;
    // Edit is still enabled by the rule, but with the edit button's pointer cleared the same
    // Ctrl+Enter that gave "KOREKSI -" above now reaches no hook.
    dialog.log.clear();
    testing::PressKey(VK_RETURN, true);
    testing::PumpFor(100);
    EXPECT_TRUE(dialog.log.empty());
}

}  // namespace
}  // namespace brinsolate::test
