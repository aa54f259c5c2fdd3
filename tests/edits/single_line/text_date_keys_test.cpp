// The keys of text and date values with real keys: allowed characters, word
// completion in a dialog (not in a data window), the sign picker, and the
// date steps.
#include <gtest/gtest.h>

#include "edits/character_picker/character_picker.h"
#include "edits_test_windows.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

// Each case types its keys into an edit allowed only "L" and "P"; in a key list, "<" is Backspace.
TEST(TextKeys, OnlyTheAllowedCharactersAndBackspaceCanBeTyped) {
    struct Case {
        bool upperCaseStyle;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {false, "xP", "P"},  // the value starts as "L", all selected
        {false, "Pp", "P"},  // lower case is another character
        {false, "P<", ""},   // Backspace always passes
        {true, "pl", "PL"},  // the upper-case style compares upper case
    };
    for (const auto& c : cases) {
        EDITSDIALOG dialog;
        ASSERT_TRUE(dialog.Create());
        _SINGLELINEEDIT& code = *dialog.first;
        // The upper-case style is set before the allowed characters, so typed "pl" is compared as
        // "PL".
        if (c.upperCaseStyle) code.SETSTYLE(ES_UPPERCASE);
        code.ALLOWEDCHR({"L", "P"});
        // Setting the allowed characters alone makes the value the first of them, "L", selected as
        // a whole.
        EXPECT_EQ(code.VALUE(), Value("L"));
        std::string text;
        RunShown(dialog, Joined({{FocusFresh(dialog, code)}, KeySteps(c.keys), {[&] {
                                     text = code.CURRENTTEXT();
                                     return true;
                                 }}}));
        EXPECT_EQ(text, c.text) << c.keys;
    }
}

TEST(TextKeys, WordsCompleteWhileTypingInAShownDialog) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& city = *dialog.first;
    city.VALUE(Value(""));
    // Typing "ja" completes to "Jakarta" with the added part 2 to 7 selected; "m" replaces that
    // selection, so "Jam" matches "Jambi" with 3 to 5 selected; Backspace removes the selected
    // "bi", leaving "Jam".
    city.AUTOWORDS({"Jakarta", "Jambi"});
    std::vector<std::pair<std::string, class SELECTION>> seen;
    const auto record = [&] {
        seen.emplace_back(city.CURRENTTEXT(), city.SELECTION());
        return true;
    };
    RunShown(
        dialog,
        Joined(
            {{FocusFresh(dialog, city)}, KeySteps("ja"), {record}, KeySteps("m"), {record}, KeySteps("<"), {record}}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "Jakarta");
    EXPECT_EQ(seen[0].second, (SELECTION{2, 7})) << "the completed part is selected";
    EXPECT_EQ(seen[1].first, "Jambi");
    EXPECT_EQ(seen[1].second, (SELECTION{3, 5}));
    EXPECT_EQ(seen[2].first, "Jam") << "deleting never completes again";
    // The dialog's EDITCHANGEEVENT shows that it heard the edit's changes.
    EXPECT_TRUE(dialog.EDITCHANGEEVENT);
}

TEST(TextKeys, NoCompletionInADataWindow) {
    EDITSFORM form;
    ASSERT_TRUE(form.Create());
    form.SHOW();
    ::SetForegroundWindow(form.HANDLE());
    form.first->VALUE(Value(""));
    form.first->AUTOWORDS({"Jakarta", "Jambi"});
    ::SetFocus(form.first->HANDLE());
    for (auto& key : KeySteps("ja")) key();
    // Queued messages are handled before the read, so the typed keys have reached the edit; the
    // text stays "ja" with no completion.
    RunQueuedMessages();
    EXPECT_EQ(form.first->CURRENTTEXT(), "ja");
}

TEST(TextKeys, CtrlF8AddsSignsWhileThePickerStaysOpen) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& remark = *dialog.first;
    remark.VALUE(Value("abc"));
    HWND picker = nullptr;
    std::string withSigns;
    bool pickerOpen = false;
    class SELECTION afterClose {
        0, 0
    };
    RunShown(dialog,
             {FocusFresh(dialog, remark), [] { return testing::PressKey(VK_F8, true); },
              [&] {
                  // The step returns false until the picker window titled "SLECharacter" exists
                  // and is visible.
                  picker = ::FindWindowA(nullptr, "SLECharacter");
                  return picker && ::IsWindowVisible(picker);
              },
              [&] { return testing::ClickControl(picker, 105); }, [&] { return testing::ClickControl(picker, 107); },
              [&] {
                  // The value and the picker's state are read before the close button is clicked.
                  withSigns = remark.VALUE().AsString();
                  pickerOpen = ::IsWindow(picker) && ::IsWindowVisible(picker);
                  return testing::ClickControl(picker, SLECHARACTER::kCloseButton);
              },
              [&] {
                  // The step waits until the picker window is destroyed, then reads the selection:
                  // the three letters plus two signs make five characters.
                  if (::IsWindow(picker)) return false;
                  afterClose = remark.SELECTION();
                  return true;
              }});
    EXPECT_EQ(withSigns, "abc\xA9\xB2");
    EXPECT_TRUE(pickerOpen);
    EXPECT_EQ(afterClose, (SELECTION{0, 5})) << "the whole text selected";
}

TEST(TextKeys, PickerShowsItsSignsAndClosingItChangesNothing) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    dialog.first->VALUE(Value("abc"));
    std::string captions;
    std::string value;
    {
        SLECHARACTER picker;
        // The picker is made directly on the first edit; the captions of controls 101 to 110 are
        // read before it is shown.
        ASSERT_TRUE(picker.INIT(&dialog, dialog.first));
        for (int id = 101; id <= 110; ++id) captions += testing::TextOf(picker.HANDLE(), id);
        // The script is set up before SHOW, so that its click on the close button can end the
        // picker that SHOW opens; closing that way gives RESULT 0 and leaves the value as it was.
        ModalScript script({[&] { return testing::ClickControl(picker.HANDLE(), SLECHARACTER::kCloseButton); }});
        picker.SHOW();
        EXPECT_EQ(picker.RESULT(), 0);
    }
    EXPECT_EQ(captions, "\xB1\xBC\xBD\xBE\xA9\xAE\xB2\xB3\xBB\xAB");
    EXPECT_EQ(dialog.first->VALUE(), Value("abc"));
}

TEST(TextKeys, ReadOnlyTextOpensNoPicker) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.first->VALUE(Value("abc"));
    dialog.first->READONLY(true);
    bool pickerSeen = false;
    RunShown(dialog,
             {FocusFresh(dialog, *dialog.first), [] { return testing::PressKey(VK_F8, true); }, [] { return true; },
              [&] {
                  pickerSeen = ::FindWindowA(nullptr, "SLECharacter") != nullptr;
                  return true;
              }});
    EXPECT_FALSE(pickerSeen);
}

// From an empty date, + gives the floor of 1 January 1900, and - never goes below it. Page Down
// and Page Up move by a month: a day the target month lacks becomes its last day, and a last day
// of February 2023 steps to 31 March. F12 gives today.
TEST(DateKeys, StepsByDayAndMonthAboveTheFloor) {
    struct Case {
        Date from;
        WORD key;
        Date to;
    };
    const Case cases[] = {
        {Date(), VK_ADD, D(1900, 1, 1)},
        {D(1900, 1, 1), VK_SUBTRACT, D(1900, 1, 1)},
        {D(1900, 1, 2), VK_SUBTRACT, D(1900, 1, 1)},
        {D(2024, 2, 28), VK_ADD, D(2024, 2, 29)},
        {D(2024, 1, 31), VK_NEXT, D(2024, 2, 29)},
        {D(2023, 1, 31), VK_NEXT, D(2023, 2, 28)},
        {D(2024, 3, 31), VK_PRIOR, D(2024, 2, 29)},
        {D(2023, 2, 28), VK_NEXT, D(2023, 3, 31)},
        {D(2023, 12, 31), VK_NEXT, D(2024, 1, 31)},
        {D(2024, 1, 15), VK_PRIOR, D(2023, 12, 15)},
        {D(2024, 1, 30), VK_NEXT, D(2024, 2, 29)},  // a day February lacks: its last day
        {D(2024, 3, 30), VK_PRIOR, D(2024, 2, 29)},
        {D(1900, 1, 20), VK_PRIOR, D(1900, 1, 1)},
        {D(2020, 6, 1), VK_F12, D(2024, 4, 4)},  // today on the services' clock
    };
    // The services object lives for the whole test, so the F12 case reads its clock.
    RecordingServices seam;  // its clock says 4 April 2024
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& date = *dialog.first;
    date.VALUE(Value(Date()));
    std::vector<Value> seen;
    std::vector<class SELECTION> selections;
    std::vector<ModalScript::Step> steps;
    for (const auto& c : cases) {
        // Each case is captured by value, because the steps run after the loop has ended.
        steps.push_back([&, c] {
            date.VALUE(Value(c.from));
            return true;
        });
        // A fresh focus before each key means the key acts on the newly assigned date.
        steps.push_back(FocusFresh(dialog, date));
        steps.push_back([c] { return testing::PressKey(c.key); });
        steps.push_back([&] {
            seen.push_back(date.VALUE());
            selections.push_back(date.SELECTION());
            return true;
        });
    }
    RunShown(dialog, std::move(steps));
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], Value(cases[i].to)) << "case " << i;
        // After every stepping key, the whole ten-character date text is selected.
        EXPECT_EQ(selections[i], (SELECTION{0, 10})) << "case " << i;
    }
}

// On a read-only date none of F12, +, -, Page Down or Page Up changes the value.
TEST(DateKeys, ReadOnlyDateIgnoresTheSteppingKeys) {
    RecordingServices seam;
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& date = *dialog.first;
    date.VALUE(Value(D(2024, 1, 15)));
    date.READONLY(true);
    Value after;
    RunShown(dialog, {FocusFresh(dialog, date), [] { return testing::PressKey(VK_F12); },
                      [] { return testing::PressKey(VK_ADD); }, [] { return testing::PressKey(VK_SUBTRACT); },
                      [] { return testing::PressKey(VK_NEXT); }, [] { return testing::PressKey(VK_PRIOR); },
                      [&] {
                          after = date.VALUE();
                          return true;
                      }});
    EXPECT_EQ(after, Value(D(2024, 1, 15)));
}

TEST(DateKeys, TypedDateGoesThroughThePictureInOverwriteMode) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& date = *dialog.first;
    date.VALUE(Value(Date()));
    Value typed;
    RunShown(dialog, Joined({{FocusFresh(dialog, date),
                              [&] {
                                  // The caret is placed at the start with nothing selected, so the
                                  // eight digits fill "99/99/9999" in overwrite mode as day, month
                                  // and year: 17 August 1945.
                                  date.SELECTION({0, 0});
                                  return true;
                              }},
                             KeySteps("17081945"),
                             {[] { return testing::PressKey(VK_TAB); },
                              [&] {
                                  typed = date.VALUE();
                                  return true;
                              }}}));
    EXPECT_EQ(typed, Value(D(1945, 8, 17)));
}

}  // namespace
}  // namespace brinsolate::test
