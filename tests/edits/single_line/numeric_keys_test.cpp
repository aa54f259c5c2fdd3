// Numbers typed calculator-style into a real edit with real keys: digits
// from the right, the decimal key, Backspace, Delete, the sign keys, and
// the clipboard.
#include <gtest/gtest.h>

#include "core/system/clipboard.h"
#include "edits_test_windows.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

// One case: picture and sign rule set before the focus, keys typed after it, and the text and beep
// count expected.
struct NumberCase {
    const char* picture;
    bool allowMinus;
    const char* clipboard;  // put on the clipboard first; nullptr leaves it
    const char* keys;       // see KeySteps; typed after the focus came
    const char* shown;
    // Beeps heard while the case runs; each refused paste here beeps once.
    size_t beeps;
};

// Every case runs in the same modal session on the first edit, reset to its picture, value 5 and
// sign rule before a fresh focus, so typed digits start from 0 while a refused paste leaves the 5.
TEST(NumericKeys, KeysTypedIntoAnAmountStartingFromFive) {
    // The shown text marks decimals with ',' and groups with '.', while '.' is the decimal key:
    // '12.578' shows 12,58 because the third decimal replaces the last place, and 'Rp 1.234.567'
    // is refused since seven whole digits do not fit the picture's six.
    const NumberCase cases[] = {
        // The worked examples: the first key starts from 0.
        {"999,999.99", false, nullptr, "12", "     12,00", 0},
        {"999,999.99", false, nullptr, "12.5", "     12,50", 0},
        {"999,999.99", false, nullptr, "12.57", "     12,57", 0},
        {"999,999.99", false, nullptr, "12.578", "     12,58", 0},
        {"999,999.99", false, nullptr, "12.578<", "     12,50", 0},
        {"999,999.99", false, nullptr, "12.578<<", "     12,00", 0},
        {"999,999.99", false, nullptr, "12.578<<<", "     12,00", 0},
        {"999,999.99", false, nullptr, "12.578<<<<", "      1,00", 0},
        {"999,999,999", false, nullptr, "1234567891", "234.567.891", 0},
        {"999,999.99", false, nullptr, "<", "      0,00", 0},    // the first Backspace clears
        {"999,999.99", false, nullptr, "1,2", "     12,00", 0},  // "," is no key of a number
        {"999,999.99", false, nullptr, "1L2", "     12,00", 0},  // the caret stays at the end
        {"999,999.99", false, nullptr, "12#", "      0,00", 0},  // Delete
        // Signs: only where negatives are allowed.
        {"999,999.99", false, nullptr, "5-", "      5,00", 0},
        {"999,999.99", true, nullptr, "5-", "     -5,00", 0},
        {"999,999.99", true, nullptr, "5-3", "    -53,00", 0},
        {"999,999.99", true, nullptr, "5-3+", "     53,00", 0},
        {"999,999.99", true, nullptr, "5-#3", "      3,00", 0},  // Delete ends the minus too
        // Cut leaves 0; paste takes the clipboard's number.
        {"999,999.99", false, nullptr, "12X", "      0,00", 0},
        {"999,999.99", false, "1.234,5", "V", "  1.234,50", 0},
        {"999,999.99", false, "Rp 1.234.567", "V", "      5,00", 1},     // too large to show: refused whole
        {"999,999,999", false, "1.500.000.000", "V", "          5", 1},  // ten digits for nine places
        {"999,999,999", false, "999.999.999", "V", "999.999.999", 0},
        {"999,999,999", false, "12,5", "V", "         13", 0},  // rounded to the picture's places
        {"999,999.99", false, "0,125", "V", "      0,13", 0},
        {"999,999.99", false, "abc", "V", "      5,00", 1},  // no number: unchanged
        // The number whole, or nothing of it.
        {"999,999.99", false, " 7 000 ", "V", "  7.000,00", 0},
        {"999,999.99", false, "Rp. 12.000,-", "V", " 12.000,00", 0},
        {"999,999.99", false, "1e9", "V", "      5,00", 1},
        {"999,999.99", false, "12 34", "V", "      5,00", 1},
        {"999,999.99", false, "1.23", "V", "      5,00", 1},
        {"999,999.99", false, "-7", "V", "      5,00", 1},  // no negatives here
        {"999,999.99", true, "-7", "V", "     -7,00", 0},
    };
    // Beeps made while seam lives are recorded in seam.beeps, which each case clears in its set-up
    // step.
    RecordingServices seam;
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& amount = *dialog.first;
    std::vector<std::string> shown;
    std::vector<Value> values;
    std::vector<size_t> beeps;
    std::vector<ModalScript::Step> steps;
    for (const auto& c : cases) {
        // c is copied into the step because the step runs later, inside the modal loop.
        steps.push_back([&, c] {
            amount.PICTURE(c.picture);
            amount.VALUE(Value(5));
            amount.ALLOWMINUS(c.allowMinus);
            // A null clipboard leaves whatever the previous case put there.
            if (c.clipboard) VOCLIPBOARDCOPY(c.clipboard);
            seam.beeps.clear();
            return true;
        });
        steps.push_back(FocusFresh(dialog, amount));
        for (auto& key : KeySteps(c.keys)) steps.push_back(std::move(key));
        // Records right after the keys, so entry i of each vector belongs to cases[i].
        steps.push_back([&] {
            shown.push_back(amount.TEXTVALUE());
            values.push_back(amount.VALUE());
            beeps.push_back(seam.beeps.size());
            return true;
        });
    }
    RunShown(dialog, std::move(steps));
    // Fewer records mean the modal loop ended early; stopping here keeps the loop below inside the
    // vectors.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], cases[i].shown) << cases[i].keys << " " << (cases[i].clipboard ? cases[i].clipboard : "");
        EXPECT_EQ(beeps[i], cases[i].beeps) << cases[i].keys << " " << (cases[i].clipboard ? cases[i].clipboard : "");
        // The value must match the expected text read back through the picture, e.g. '  1.234,50'
        // under 999,999.99 gives 1234.5.
        EXPECT_EQ(values[i], NumberFromPictureText(cases[i].shown, cases[i].picture))
            << "the value is what the edit shows: " << cases[i].keys << " "
            << (cases[i].clipboard ? cases[i].clipboard : "");
    }
}

// Digits 1234 show 1.234,00; Left leaves the caret at the end, Ctrl+C copies the text without its
// leading blanks and leaves all 10 characters selected, and Ctrl+X clears the number to 0.
TEST(NumericKeys, CopyAndCutPutTheShownNumberOnTheClipboardAndTheWholeNumberStaysSelected) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& amount = *dialog.first;
    amount.PICTURE("999,999.99");
    amount.VALUE(Value(5));
    std::string copied, cut;
    Value afterCut;
    // Starts as an empty selection at 0 until the step records the real one.
    class SELECTION afterKeys {
        0, 0
    };
    std::vector<ModalScript::Step> steps{FocusFresh(dialog, amount)};
    for (auto& key : KeySteps("1234LC")) steps.push_back(std::move(key));
    steps.push_back([&] {
        copied = ClipboardText();
        afterKeys = amount.SELECTION();
        return true;
    });
    for (auto& key : KeySteps("X")) steps.push_back(std::move(key));
    steps.push_back([&] {
        cut = ClipboardText();
        afterCut = amount.VALUE();
        return true;
    });
    RunShown(dialog, std::move(steps));
    EXPECT_EQ(copied, "1.234,00");
    EXPECT_EQ(afterKeys, (SELECTION{0, 10}));
    EXPECT_EQ(cut, "1.234,00");
    EXPECT_EQ(afterCut, Value(0));
}

// The dialog is created without a modal loop and WM_PASTE is sent straight to the edit;
// SendMessage returns only after the edit handled it, so each result is read at once.
TEST(NumericKeys, PastedNumberIsCheckedAtOnceAndANumberBeyondThePictureIsRefused) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& amount = *dialog.first;
    amount.PICTURE("999,999.99");
    amount.VALUE(Value(5));
    // With the range 1 to 50, the pasted 75 comes out as 50 at once.
    amount.SLERANGE(std::make_shared<_RANGE>(Value(1), Value(50)));
    VOCLIPBOARDCOPY("75");
    ::SendMessageA(amount.HANDLE(), WM_PASTE, 0, 0);
    EXPECT_EQ(amount.VALUE(), Value(50)) << "the range applies to a pasted number";

    // Without the range, the refusals below come from the picture alone, and each leaves the 50
    // shown as '     50,00'.
    amount.SLERANGE(nullptr);
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // The first text is 100002 digits, '12' followed by 100000 threes; the second has seven whole
    // digits for six places.
    const std::string tooLargeTexts[] = {"12" + std::string(100000, '3'), "1234567"};
#pragma GCC diagnostic pop
    for (const std::string& tooLarge : tooLargeTexts) {
        VOCLIPBOARDCOPY(tooLarge);
        ::SendMessageA(amount.HANDLE(), WM_PASTE, 0, 0);
        EXPECT_EQ(amount.VALUE(), Value(50)) << tooLarge.size() << " digits: no part of them is taken";
        EXPECT_EQ(amount.TEXTVALUE(), "     50,00");
    }
}

// Whatever assigns a number gets what the picture shows back from VALUE;
// a number the picture cannot show leaves the edit as it was.
TEST(NumericKeys, AssignedNumberIsWhatThePictureShows) {
    // Each case first sets 7, then assigns: 100000/3 shows 33.333, 1.005 rounds to 1,01, and
    // 2000000000 has ten digits for nine places, so it is refused and the 7 stays.
    const struct {
        const char* picture;
        Value assigned;
        const char* shown;
        Value value;
    } cases[] = {
        {"999,999,999", Value::Float(100000.0 / 3, 8), "     33.333", Value(33333)},
        {"999,999,999", Value::Float(10.0 / 3, 8), "          3", Value(3)},
        {"999,999,999", Value::Float(2.5, 1), "          3", Value(3)},
        {"999,999.99", Value::Float(1.005, 3), "      1,01", Value::Float(1.01, 2)},
        {"999,999,999", Value(2000000000), "          7", Value(7)},
        {"999,999,999", Value::Float(999998000001.0, 0), "          7", Value(7)},
        {"999,999.99", Value(-1), "     -1,00", Value::Float(-1, 2)},
        {"999,999", Value(-999999), "      7", Value(7)},  // no place left for the sign
    };
    RecordingServices seam;
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    _SINGLELINEEDIT& amount = *dialog.first;
    for (const auto& c : cases) {
        amount.PICTURE(c.picture);
        amount.VALUE(Value(7));
        seam.beeps.clear();
        amount.VALUE(c.assigned);
        EXPECT_EQ(amount.TEXTVALUE(), c.shown) << c.picture << " " << c.assigned.AsFloat();
        EXPECT_EQ(amount.VALUE(), c.value) << c.picture << " " << c.assigned.AsFloat();
        // No case can rightly end at 7, so a value of 7 marks a refusal and exactly those cases
        // expect one beep.
        EXPECT_EQ(seam.beeps.size(), c.value == Value(7) ? 1u : 0u) << c.picture << " " << c.assigned.AsFloat();
    }
}

// A read-only amount keeps 5 through digits, Backspace, Delete and minus after a fresh focus.
TEST(NumericKeys, ReadOnlyNumberTakesNoKeys) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& amount = *dialog.first;
    amount.PICTURE("999,999.99");
    amount.VALUE(Value(5));
    amount.READONLY(true);
    std::vector<ModalScript::Step> steps{FocusFresh(dialog, amount)};
    for (auto& key : KeySteps("12<#-")) steps.push_back(std::move(key));
    Value after;
    steps.push_back([&] {
        after = amount.VALUE();
        return true;
    });
    RunShown(dialog, std::move(steps));
    EXPECT_EQ(after, Value(5));
}

}  // namespace
}  // namespace brinsolate::test
