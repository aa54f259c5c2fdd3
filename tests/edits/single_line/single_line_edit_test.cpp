// The single-line edit's value, focus and selection, read-only variants and
// listeners, on real windows with real keys and clicks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "edits_test_windows.h"
#include "platform/gui/brush.h"
#include "platform/runtime/error.h"
#include "platform/runtime/field_spec.h"

namespace brinsolate::test {
namespace {

// The first value fixes the layout: a date brings the picture "99/99/9999" and overwrite mode 2,
// while a text first keeps an empty picture and mode 1, even when a date follows.
TEST(SingleLineEdit, FirstValueChoosesTheLayoutForGood) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& date = *dialog.first;
    date.VALUE(Value(Date::FromYMD(2024, 4, 4)));
    EXPECT_EQ(date.PICTURE(), "99/99/9999");
    EXPECT_EQ(date.OVERWRITE(), 2);
    EXPECT_EQ(date.TEXTVALUE(), "04/04/2024");

    _SINGLELINEEDIT& text = *dialog.second;
    // Leading blanks are dropped when a text is assigned.
    text.VALUE(Value("  left blanks go"));
    EXPECT_EQ(text.VALUE(), Value("left blanks go"));
    text.VALUE(Value(Date::FromYMD(2024, 4, 4)));
    EXPECT_EQ(text.PICTURE(), "") << "a later date keeps the text's layout";
    EXPECT_EQ(text.OVERWRITE(), 1);
}

TEST(SingleLineEdit, AFieldSpecOfAnotherTypeSetsTheValueTypeACharacterOneIsOnlyKept) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& amount = *dialog.first;
    // A numeric spec ("N", 9 places, 2 decimals) brings its picture and makes the value a number,
    // so the typed text "12,5" reads as 12.5.
    amount.FIELDSPEC(std::make_shared<FIELDSPEC>("AMOUNT"_sym, "N", 9, 2, "999,999.99"));
    EXPECT_EQ(amount.PICTURE(), "999,999.99");
    amount.TEXTVALUE("12,5");
    EXPECT_EQ(amount.VALUE(), Value(12.5));
    _SINGLELINEEDIT& name = *dialog.second;
    // A character spec is stored as given, but its picture "!!!" is not applied to the edit.
    const auto text = std::make_shared<FIELDSPEC>("NAME"_sym, "C", 20, 0, "!!!");
    name.FIELDSPEC(text);
    EXPECT_EQ(name.FIELDSPEC(), text);
    EXPECT_EQ(name.PICTURE(), "") << "the edit's own handling is not run for text";
    int errors = 0;
    // A counting error block replaces the current one, so the null spec raises one counted error
    // instead of failing the test; the previous block goes back at once, and the earlier spec
    // stays in place.
    const ErrorBlock previous = InstallErrorBlock([&](ERROR&) { ++errors; });
    name.FIELDSPEC(nullptr);
    InstallErrorBlock(previous);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(name.FIELDSPEC(), text);
}

TEST(SingleLineEdit, NumberAssignedSetsTheSignFlags) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& amount = *dialog.first;
    // A negative number turns on both ALLOWMINUS and MINUS, and a positive one turns both off.
    amount.VALUE(Value(-5));
    EXPECT_TRUE(amount.ALLOWMINUS());
    EXPECT_TRUE(amount.MINUS());
    amount.VALUE(Value(5));
    EXPECT_FALSE(amount.ALLOWMINUS()) << "a positive number takes the minus away";
    EXPECT_FALSE(amount.MINUS());
    // MINUS(true) changes nothing while the minus is not allowed; once it is allowed, 5 becomes
    // -5, and taking the allowance away brings back 5.
    amount.MINUS(true);
    EXPECT_EQ(amount.VALUE(), Value(5)) << "no minus where it is not allowed";
    amount.ALLOWMINUS(true);
    amount.MINUS(true);
    EXPECT_EQ(amount.VALUE(), Value(-5));
    amount.ALLOWMINUS(false);
    EXPECT_EQ(amount.VALUE(), Value(5));
}

TEST(SingleLineEdit, DisabledOrHiddenFieldAnswersAnEmptyValue) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    dialog.SHOW();
    _SINGLELINEEDIT& amount = *dialog.first;
    amount.PICTURE("999");
    amount.VALUE(Value(500));
    amount.DISABLE();
    // Called with no argument, GETVALUE and GETTEXT answer an empty value for a disabled edit (0
    // for a number, "" for text); passing false reads what the edit holds.
    EXPECT_EQ(amount.GETVALUE(), Value(0));
    EXPECT_EQ(amount.GETVALUE(false), Value(500));
    EXPECT_EQ(amount.GETTEXT(), "");
    EXPECT_EQ(amount.GETTEXT(false), "500");
    dialog.second->VALUE(Value(Date::FromYMD(2024, 4, 4)));
    dialog.second->HIDE();
    // A hidden date answers the empty Date even with false, unlike the disabled number above.
    EXPECT_EQ(dialog.second->GETVALUE(false), Value(Date()));
}

TEST(SingleLineEdit, ReadOnlyVariants) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& edit = *dialog.first;
    // FORCEREADONLY pins the edit read-only, so READONLY(false) has no effect until the pin is
    // taken off.
    edit.FORCEREADONLY(true);
    edit.READONLY(false);
    EXPECT_TRUE(edit.READONLY()) << "pinned read-only";
    edit.FORCEREADONLY(false);
    EXPECT_FALSE(edit.READONLY());

    ASSERT_TRUE(edit.HASSTYLE(WS_TABSTOP));
    // READONLYTS also drops WS_TABSTOP, and READONLYTS(false) restores it from what the first call
    // remembered.
    edit.READONLYTS(true);
    EXPECT_TRUE(edit.READONLY());
    EXPECT_FALSE(edit.HASSTYLE(WS_TABSTOP));
    edit.READONLYTS(true);  // a second time keeps the tab stop of the first
    edit.READONLYTS(false);
    EXPECT_FALSE(edit.READONLY());
    EXPECT_TRUE(edit.HASSTYLE(WS_TABSTOP));
}

// The listener keeps the control id of each change and each focus loss, in the order they arrive.
class CountingListener : public EditListener {
public:
    void REEDITCHANGE(int nControlID) override { changes.push_back(nControlID); }
    void REKILLFOCUS(int nControlID) override { losses.push_back(nControlID); }
    std::vector<int> changes;
    std::vector<int> losses;
};

TEST(SingleLineEdit, ListenersHearChangesAndFocusLossesThroughTheDialog) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    CountingListener listener;
    dialog.first->REEDITCHANGEADD(&listener);
    dialog.first->REEDITCHANGEADD(&listener);  // added twice, told twice
    dialog.first->REKILLFOCUSADD(&listener);
    bool changedByKey = false;
    std::vector<int> changes, losses;
    // After the fresh focus, the lists are emptied so only the typed key and the Tab are counted.
    std::vector<ModalScript::Step> steps{FocusFresh(dialog, *dialog.first), [&] {
                                             listener.changes.clear();  // the focus came from the edit
                                             listener.losses.clear();
                                             return true;
                                         }};
    for (auto& key : KeySteps("x")) steps.push_back(std::move(key));
    steps.push_back([&] {
        // VALUECHANGED is read before the Tab, while the typed key's change is still on the edit.
        changedByKey = dialog.first->VALUECHANGED();
        return testing::PressKey(VK_TAB);
    });
    steps.push_back([&] {
        // The step returns false while the edit still has the focus, so the script waits for the
        // Tab to take effect before copying the lists.
        if (::GetFocus() == dialog.first->HANDLE()) return false;
        changes = listener.changes;
        losses = listener.losses;
        return true;
    });
    RunShown(dialog, std::move(steps));
    // One typed key heard by the listener twice gives two entries of ID_FIRST, and one Tab gives a
    // single focus loss.
    EXPECT_EQ(changes, (std::vector<int>{ID_FIRST, ID_FIRST}));
    EXPECT_EQ(losses, (std::vector<int>{ID_FIRST}));
    EXPECT_TRUE(changedByKey);
}

TEST(SingleLineEdit, TextSelectsAllOnTheFirstClickOnlyNumbersOnEveryClick) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.first->VALUE(Value("Jakarta"));
    dialog.second->PICTURE("999");
    dialog.second->VALUE(Value(123));
    // Four selections are recorded: each edit is clicked twice, first at half its width, then at a
    // fifth.
    std::vector<class SELECTION> selections;
    const auto record = [&](_SINGLELINEEDIT& edit) {
        return [&] {
            selections.push_back(edit.SELECTION());
            return true;
        };
    };
    const auto click = [](_SINGLELINEEDIT& edit, double across) {
        return [&edit, across] {
            ClickInside(edit.HANDLE(), across);
            return true;
        };
    };
    RunShown(dialog, {[&] {
                          ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_OK));
                          return ::GetActiveWindow() == dialog.HANDLE();
                      },
                      click(*dialog.first, 0.5), Pause(20), record(*dialog.first), click(*dialog.first, 0.2), Pause(20),
                      record(*dialog.first), click(*dialog.second, 0.5), Pause(20), record(*dialog.second),
                      click(*dialog.second, 0.2), Pause(20), record(*dialog.second)});
    ASSERT_EQ(selections.size(), 4u);
    // "Jakarta" has seven letters, so the first click selects 0 to 7; the number "123" is selected
    // 0 to 3 on both clicks.
    EXPECT_EQ(selections[0], (SELECTION{0, 7}));
    EXPECT_EQ(selections[1].START(), selections[1].FINISH()) << "the second click places the caret";
    EXPECT_EQ(selections[2], (SELECTION{0, 3}));
    EXPECT_EQ(selections[3], (SELECTION{0, 3}));
}

TEST(SingleLineEdit, DisabledTabStopPassesTheFocusOnInTheDirectionItCame) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // DISABLETABSTOP on the middle edit makes the focus pass over it whichever way it comes.
    dialog.second->DISABLETABSTOP(true);
    HWND first = dialog.first->HANDLE(), third = dialog.third->HANDLE();
    HWND afterTab = nullptr, afterBackTab = nullptr;
    RunShown(dialog, {FocusFresh(dialog, *dialog.first), [] { return testing::PressKey(VK_TAB); },
                      [&] {
                          afterTab = ::GetFocus();
                          // Each read step returns false while the second edit holds the focus, so
                          // the script waits until the focus has moved past it.
                          return afterTab != dialog.second->HANDLE();
                      },
                      [] { return testing::PressKey(VK_TAB, false, true); },
                      [&] {
                          afterBackTab = ::GetFocus();
                          return afterBackTab != dialog.second->HANDLE();
                      }});
    // A Tab from the first edit lands on the third, and the backward Tab from the third lands on
    // the first.
    EXPECT_EQ(afterTab, third);
    EXPECT_EQ(afterBackTab, first);
}

TEST(SingleLineEdit, LeavingTheFocusPutsTitleCaseBackgroundsAndHides) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& name = *dialog.first;
    name.VALUE(Value(""));
    // Title case, hiding on focus loss and two brushes with distinct colours; the brushes are
    // compared by pointer to tell which one is current.
    name.MAKENICEUPPER = true;
    name.HIDELOSTFOCUS(true);
    auto focused = std::make_shared<BRUSH>(COLOR(3));
    auto left = std::make_shared<BRUSH>(COLOR(7));
    name.BKGOTFOCUS(focused);
    name.BKLOSTFOCUS(left);
    bool focusedBrush = false;
    std::vector<ModalScript::Step> steps{FocusFresh(dialog, name), [&] {
                                             // While the edit has the focus, its background is the
                                             // focused brush.
                                             focusedBrush = name.BACKGROUND() == focused;
                                             return true;
                                         }};
    for (auto& key : KeySteps("JOHN of")) steps.push_back(std::move(key));
    steps.push_back([] { return testing::PressKey(VK_TAB); });
    Value value;
    bool visible = true, leftBrush = false;
    steps.push_back([&] {
        value = name.VALUE();
        visible = name.ISVISIBLE();
        leftBrush = name.BACKGROUND() == left;
        return true;
    });
    RunShown(dialog, std::move(steps));
    EXPECT_TRUE(focusedBrush);
    // "JOHN of" typed comes back as "John Of" once the focus leaves: each word starts upper case
    // and the rest is lower case, and the edit is hidden with the leaving brush.
    EXPECT_EQ(value, Value("John Of"));
    EXPECT_FALSE(visible);
    EXPECT_TRUE(leftBrush);
}

// An edit whose own value check runs the test's step once.
class CHECKEDEDIT : public _SINGLELINEEDIT {
public:
    using _SINGLELINEEDIT::_SINGLELINEEDIT;
    // The base check runs first, then the step once; std::exchange empties onCheck before the
    // call, so a check run again by the step's own assignment finds no step and cannot recurse.
    void CHECKVALUE() override {
        _SINGLELINEEDIT::CHECKVALUE();
        if (const auto step = std::exchange(onCheck, nullptr)) step(*this);
    }
    std::function<void(CHECKEDEDIT&)> onCheck;
};

// SYSTEMENTRY stands for the whole of VALUESYSTEMENTRY's assignment, also
// after a system entry that the edit's own check made inside it, and falls
// on every way out of it.
TEST(SingleLineEdit, SystemEntryStandsForTheWholeAssignment) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    // OwnControl takes ownership of the edit made with id 990 and returns it for the test to use.
    auto& edit = *dialog.OwnControl(std::make_unique<CHECKEDEDIT>(&dialog, 990, POINT{0, 0}, DIMENSION{100, 20}));
    std::vector<bool> afterInnerEntry;
    edit.onCheck = [&](CHECKEDEDIT& e) {
        e.VALUESYSTEMENTRY(Value("corrected"));
        afterInnerEntry.push_back(e.SYSTEMENTRY());
    };
    // The outer assignment answers "typed" even though its check assigned "corrected"; the inner
    // entry's end leaves SYSTEMENTRY true, and it falls only when the outer call returns.
    EXPECT_EQ(edit.VALUESYSTEMENTRY(Value("typed")), Value("typed"));
    EXPECT_EQ(afterInnerEntry, std::vector<bool>{true});
    EXPECT_FALSE(edit.SYSTEMENTRY());

    // The throwing check shows that SYSTEMENTRY is cleared on the exception path as well.
    edit.onCheck = [](CHECKEDEDIT&) { throw std::runtime_error("check failed"); };
    EXPECT_THROW(edit.VALUESYSTEMENTRY(Value("again")), std::runtime_error);
    EXPECT_FALSE(edit.SYSTEMENTRY()) << "after a check that threw";
}

}  // namespace
}  // namespace brinsolate::test
