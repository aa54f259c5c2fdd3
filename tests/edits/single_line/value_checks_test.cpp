// What an edit checks about its value when it is assigned and when the
// focus leaves it (a real Tab away): range, protected numbers, the no-blank
// rule and the default text; the filled tests; F2 and F4; the key list.
#include <gtest/gtest.h>

#include <functional>

#include "edits_test_windows.h"

namespace brinsolate::test {
namespace {

std::shared_ptr<_RANGE> Range(const Value& low, const Value& high) { return std::make_shared<_RANGE>(low, high); }

// Types `keys` into the first edit of a fresh dialog, set up by `setUp`,
// then Tab away; answers the value after the focus left.
Value ValueAfterTabAway(const std::function<void(_SINGLELINEEDIT&)>& setUp, const std::string& keys) {
    EDITSDIALOG dialog;
    // A dialog that cannot be made answers a text no case expects, so that case fails.
    if (!dialog.Create()) return Value("no dialog");
    setUp(*dialog.first);
    Value left;
    std::vector<ModalScript::Step> steps{FocusFresh(dialog, *dialog.first)};
    for (auto& key : KeySteps(keys)) steps.push_back(std::move(key));
    steps.push_back([] { return testing::PressKey(VK_TAB); });
    // This counts the polls: after 100 the step stops waiting and records "the focus stayed".
    int waited = 0;
    steps.push_back([&] {
        // A focus that never leaves fails the case instead of holding the test.
        if (::GetFocus() == dialog.first->HANDLE() && ++waited < 100) return false;
        // The value is read only after the focus has left, so it includes whatever the focus-loss
        // checks did to it.
        left = ::GetFocus() == dialog.first->HANDLE() ? Value("the focus stayed") : dialog.first->VALUE();
        return true;
    });
    RunShown(dialog, std::move(steps));
    return left;
}

TEST(ValueChecks, LeavingTheEditAppliesItsRules) {
    // Number cases start from picture "999" and the value 5 before their own rules; text cases
    // start from empty text and then the picture.
    const auto number = [](std::function<void(_SINGLELINEEDIT&)> rules) {
        return [rules](_SINGLELINEEDIT& edit) {
            edit.PICTURE("999");
            edit.VALUE(Value(5));
            rules(edit);
        };
    };
    // With a range of 1 to 50, a typed 75 is brought down to 50 and a 0 up to 1.
    const auto oneToFifty = [](_SINGLELINEEDIT& edit) { edit.SLERANGE(Range(Value(1), Value(50))); };
    // With NOTALLOWEDSPACE under picture "999999", five digits leave a blank, so the value is
    // cleared to empty text; six digits are kept.
    const auto text = [](const char* picture, std::function<void(_SINGLELINEEDIT&)> rules) {
        return [=](_SINGLELINEEDIT& edit) {
            edit.VALUE(Value(""));
            edit.PICTURE(picture);
            rules(edit);
        };
    };
    struct Case {
        const char* name;
        std::function<void(_SINGLELINEEDIT&)> setUp;
        const char* keys;
        Value expected;
    };
    const Case cases[] = {
        {"above the range", number(oneToFifty), "75", Value(50)},
        {"below the range", number(oneToFifty), "0", Value(1)},
        {"below, with a replacement", number([&](_SINGLELINEEDIT& e) {
             // MINRANGEVALUE replaces a value below the range with 10 instead of the minimum.
             oneToFifty(e);
             e.MINRANGEVALUE = Value(10);
         }),
         "0", Value(10)},
        {"exempt from the range", number([&](_SINGLELINEEDIT& e) {
             oneToFifty(e);
             // A value listed in OUTRANGE passes the range untouched.
             e.OUTRANGE = Array{Value(0)};
         }),
         "0", Value(0)},
        {"an empty maximum is no bound", number([](_SINGLELINEEDIT& e) { e.SLERANGE(Range(Value(1), Value(0))); }),
         "75", Value(75)},
        {"protected, with a replacement", number([](_SINGLELINEEDIT& e) {
             // A protected 0 is swapped for VALUEIFPROTECTED when one is set; with no replacement
             // the 0 stays. A maximum of 0 in the case before is no bound, so 75 stays there.
             e.VALUEIFPROTECTED = Value(1);
             e.PROTECTVALUE(Array{Value(0)});
         }),
         "0", Value(1)},
        {"protected, no replacement", number([](_SINGLELINEEDIT& e) { e.PROTECTVALUE(Array{Value(0)}); }), "0",
         Value(0)},
        {"no blanks, too short", text("999999", [](_SINGLELINEEDIT& e) { e.NOTALLOWEDSPACE = true; }), "12345",
         Value("")},
        {"no blanks, full", text("999999", [](_SINGLELINEEDIT& e) { e.NOTALLOWEDSPACE = true; }), "123456",
         Value("123456")},
        {"default text", text("", [](_SINGLELINEEDIT& e) { e.DEFAULTCHR("0"); }), "ab<<", Value("0")},
        {"date after a range with an empty maximum",
         [](_SINGLELINEEDIT& e) {
             // An empty Date as the maximum is no bound either, so the date in 2030 is kept with
             // no keys typed. In the case before, "ab<<" leaves the text empty, and the default
             // "0" is put in its place.
             e.VALUE(Value(D(2030, 12, 31)));
             e.SLERANGE(Range(Value(D(2024, 1, 1)), Value(Date())));
         },
         "", Value(D(2030, 12, 31))},
    };
    // Each case runs on its own fresh dialog.
    for (const auto& c : cases) EXPECT_EQ(ValueAfterTabAway(c.setUp, c.keys), c.expected) << c.name;
}

// A new range moves the held value inside at once: 0 becomes 1, 9 becomes 5, 9 stays under a
// maximum of 0, 3 stays, and an empty date becomes the low date.
TEST(ValueChecks, NewRangeBringsTheValueInAtOnce) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& edit = *dialog.first;
    struct Case {
        Value held;
        Value low;
        Value high;
        Value expected;
    };
    const Case cases[] = {
        {Value(0), Value(1), Value(5), Value(1)},
        {Value(9), Value(1), Value(5), Value(5)},
        {Value(9), Value(1), Value(0), Value(9)},  // an empty maximum is no bound here either
        {Value(3), Value(1), Value(5), Value(3)},
        {Value(Date()), Value(D(2024, 1, 1)), Value(D(2024, 12, 31)), Value(D(2024, 1, 1))},
    };
    for (const auto& c : cases) {
        // The range is cleared before each held value is assigned, so the previous case's range
        // cannot clamp it.
        edit.SLERANGE(nullptr);
        edit.VALUE(c.held);
        edit.SLERANGE(Range(c.low, c.high));
        EXPECT_EQ(edit.VALUE(), c.expected) << c.held.TypeLetter() << " " << c.held.AsLong();
    }
    // A text edit that gets a range becomes a number edit at the minimum.
    dialog.second->SLERANGE(Range(Value(1), Value(5)));
    EXPECT_EQ(dialog.second->VALUE(), Value(1));
}

TEST(ValueChecks, FilledTestsFollowTheShownTextAndTheEnabledState) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& edit = *dialog.first;
    struct Case {
        const char* picture;
        Value value;
        bool enabled;
        bool notEmpty;
        bool hasValue;
    };
    // -5 under "999,999" counts as empty in both tests, as do blanks and an empty date. A disabled
    // 500 is still NOTEMPTY but has no HASVALUE.
    const Case cases[] = {
        {"999,999", Value(-5), true, false, false},  {"999,999", Value(500), true, true, true},
        {"999,999", Value(500), false, true, false}, {"", Value("  "), true, false, false},
        {"", Value("x"), true, true, true},          {"", Value(Date()), true, false, false},
    };
    for (const auto& c : cases) {
        edit.PICTURE(c.picture);
        edit.VALUE(c.value);
        ::EnableWindow(edit.HANDLE(), c.enabled);
        EXPECT_EQ(edit.NOTEMPTY(), c.notEmpty) << c.value.TypeLetter() << " enabled " << c.enabled;
        EXPECT_EQ(edit.HASVALUE(), c.hasValue) << c.value.TypeLetter() << " enabled " << c.enabled;
    }
}

TEST(ValueChecks, F4BringsBackTheLastValueAndF2TheFirst) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& name = *dialog.first;
    _SINGLELINEEDIT& never = *dialog.second;
    _SINGLELINEEDIT& locked = *dialog.third;
    // The third edit is read-only, so F2 and F4 must leave "fixed" alone.
    name.VALUE(Value("one"));
    never.VALUE(Value(""));
    locked.VALUE(Value("fixed"));
    locked.READONLY(true);
    std::vector<Value> seen;
    const auto record = [&](_SINGLELINEEDIT& edit) {
        return [&] {
            seen.push_back(edit.VALUE());
            return true;
        };
    };
    std::vector<ModalScript::Step> steps;
    const auto add = [&](std::vector<ModalScript::Step> more) {
        for (auto& step : more) steps.push_back(std::move(step));
    };
    // Cleared, then F4: the last value that was not empty.
    add({FocusFresh(dialog, name)});
    add(KeySteps("#"));
    // F4 after the edit is cleared brings back "one", the last value that was not empty.
    add({[] { return testing::PressKey(VK_F4); }, record(name)});
    // Two focus cycles with new values, then F2: the value of the first focus.
    add(KeySteps("two"));
    add({FocusFresh(dialog, name)});
    add(KeySteps("three"));
    // After two focus cycles the edit holds "three"; F2 then returns "one", the value it had at
    // its first focus.
    add({FocusFresh(dialog, name), record(name), [] { return testing::PressKey(VK_F2); }, record(name)});
    // Never filled: F4 does nothing. Read-only: neither key does anything.
    add({FocusFresh(dialog, never), [] { return testing::PressKey(VK_F4); }, record(never)});
    add({FocusFresh(dialog, locked), [] { return testing::PressKey(VK_F2); }, [] { return testing::PressKey(VK_F4); },
         record(locked)});
    RunShown(dialog, std::move(steps));
    // The expected values follow the order of the record steps.
    EXPECT_EQ(seen, (std::vector<Value>{Value("one"), Value("three"), Value("one"), Value(""), Value("fixed")}));
}

TEST(ValueChecks, KeyListFollowsTheFirstValueAndTakesNewKeys) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // Before any value the key list is empty.
    EXPECT_TRUE(dialog.first->KEYLIST().empty()) << "no value yet, no keys";

    // A date first and text later keeps F12 in the list, because the first value chooses the
    // layout.
    dialog.first->VALUE(Value(Date()));
    dialog.first->VALUE(Value("text later"));
    EXPECT_EQ(dialog.first->KEYLIST(), (Keys{{"F1", "Show Single Line Edit Set Key list"},
                                             {"F2", "Return to First Set Value"},
                                             {"F4", "Repeat Last Value"},
                                             {"F12", "Set Value to Today"}}));
    dialog.second->VALUE(Value(12));
    // The number edit's list has F1, F2 and F4, without F12.
    EXPECT_EQ(dialog.second->KEYLIST().size(), 3u) << "F12 has no meaning in a number";
    // "f1" takes the place of F1 with its own spelling and text, while a key not yet listed, such
    // as Ctrl+F8, goes to the end.
    dialog.second->DEFINENEWKEY("f1", "My help");
    dialog.second->DEFINENEWKEY("Ctrl+F8", "Signs");
    EXPECT_EQ(dialog.second->KEYLIST(), (Keys{{"f1", "My help"},
                                              {"F2", "Return to First Set Value"},
                                              {"F4", "Repeat Last Value"},
                                              {"Ctrl+F8", "Signs"}}));
}

}  // namespace
}  // namespace brinsolate::test
