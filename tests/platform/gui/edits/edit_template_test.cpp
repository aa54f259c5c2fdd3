// Typing into pictured edits, without a window: dates, times, numbers with
// literals, upper case, insert and overwrite, and reading numbers back.
#include <gtest/gtest.h>

#include "platform/gui/edits/edit_template.h"

namespace brinsolate {
namespace {

// This starts from a text the length of the picture, with blanks at the input positions and the
// picture's literals elsewhere, and the caret at 0. It then types each key; for example
// "99/99/9999" starts as "  /  /    ".
EditState Typed(const EditTemplate& picture, std::string_view keys, bool overwrite = true, bool upper = false) {
    EditState state{std::string(picture.Picture().size(), ' '), 0, 0};
    for (std::size_t i = 0; i < picture.Picture().size(); ++i)
        if (!picture.IsInput(i)) state.text[i] = picture.Picture()[i];
    for (char c : keys) picture.Type(state, c, overwrite, upper);
    return state;
}

TEST(EditTemplate, TypedCharactersFillTheInputPositionsAndStepOverLiterals) {
    struct Case {
        const char* picture;
        bool numeric;
        const char* keys;
        const char* text;
        std::size_t caret;
    };
    // Worked cases follow. In "999 copies", typing "12" fills two digits and leaves the caret at
    // 2. With "!!!-AAA", the ! positions upper-case "ab1" and the letters after '-' stay as typed.
    // With "NNNN", the '-' is refused, so "a-1b" gives "a1b ".
    const Case cases[] = {
        {"99/99/9999", false, "04042024", "04/04/2024", 10},
        {"99/99/9999", false, "04/04/2024", "04/04/2024", 10},  // typed slashes step over the literals
        {"99/99/9999", false, "0x4", "04/  /    ", 3},          // a letter has no place at a digit
        {"99:99:99", false, "123059", "12:30:59", 8},
        {"999 copies", true, "12", "12  copies", 2},
        {"!!!-AAA", false, "ab1cd", "AB1-cd ", 6},
        {"NNNN", false, "a-1b", "a1b ", 3},
        {"999.99%", true, "01234", "012.34%", 7},
    };
    for (const auto& c : cases) {
        const EditState state = Typed(EditTemplate(c.picture, c.numeric), c.keys);
        EXPECT_EQ(state.text, c.text) << c.picture << " <- " << c.keys;
        EXPECT_EQ(state.start, c.caret) << c.picture << " <- " << c.keys;
    }
}

TEST(EditTemplate, UpperCaseStyleAndFullPictureRefuse) {
    const EditTemplate code("XXX", false);
    EXPECT_EQ(Typed(code, "abc", true, true).text, "ABC");
    EditState full = Typed(code, "abc");
    // Type returns false when no input position is left, and the text is unchanged.
    EXPECT_FALSE(code.Type(full, 'd', true, false)) << "no input position left";
    EXPECT_EQ(full.text, "abc");
}

TEST(EditTemplate, OverwriteAndInsertAtTheCaret) {
    const EditTemplate date("99/99/9999", false);
    EditState state{"04/04/2024", 0, 0};
    date.Type(state, '1', true, false);
    EXPECT_EQ(state.text, "14/04/2024") << "overwrite replaces";

    state = {"12/34/5678", 0, 0};
    // In insert mode, the digits after the caret shift right across the slashes, and the last one,
    // 8, falls off.
    date.Type(state, '9', false, false);
    EXPECT_EQ(state.text, "91/23/4567") << "insert moves the later digits on, the last drops off";
}

TEST(EditTemplate, ErasingBlanksOrCloses) {
    const EditTemplate date("99/99/9999", false);
    // The caret at 3 sits just after the first slash. Backspace blanks position 1, the '2', and
    // leaves the caret there.
    EditState state{"12/34/5678", 3, 3};
    date.EraseBack(state, true);
    EXPECT_EQ(state.text, "1 /34/5678");
    EXPECT_EQ(state.start, 1u) << "Backspace steps back over the literal";

    state = {"12/34/5678", 1, 1};
    // Delete at position 1 in insert mode pulls each later digit one input position left across
    // the slashes, and the last position becomes blank.
    date.EraseForward(state, false);
    EXPECT_EQ(state.text, "13/45/678 ") << "Delete in insert mode closes the gap";

    // The selection 1..7 blanks input positions 1, 3, 4 and 6 and keeps both slashes.
    state = {"12/34/5678", 1, 7};
    date.EraseBack(state, true);
    EXPECT_EQ(state.text, "1 /  / 678") << "a selection is blanked, literals stay";
    EXPECT_EQ(state.start, state.end);

    state = {"12/34/5678", 0, 0};
    date.EraseBack(state, true);
    EXPECT_EQ(state.text, "12/34/5678") << "nothing before the first position";
}

TEST(EditTemplate, TypingOverASelectionReplacesIt) {
    const EditTemplate date("99/99/9999", false);
    // The whole text is selected, so it is blanked first and then the '3' lands at position 0,
    // leaving the caret at 1.
    EditState state{"12/34/5678", 0, 10};
    date.Type(state, '3', true, false);
    EXPECT_EQ(state.text, "3 /  /    ");
    EXPECT_EQ(state.start, 1u);

    state = {"12/34/5678", 0, 10};
    EXPECT_FALSE(date.Type(state, 'x', true, false));
    EXPECT_EQ(state.text, "12/34/5678") << "a refused character keeps the selection's text";
}

TEST(EditTemplate, PasteTakesWhatFitsAndPassesOverTheRest) {
    const EditTemplate date("99/99/9999", false);
    EditState state{"  /  /    ", 0, 0};
    // The dashes of the pasted text are passed over, and each digit fills the next input position
    // around the slashes.
    date.Paste(state, "31-12-2023", true, false);
    EXPECT_EQ(state.text, "31/12/2023");
}

TEST(EditTemplate, NumbersReadBackFromTheirPicture) {
    struct Case {
        const char* text;
        const char* picture;
        double value;
        int decimals;
    };
    // In these cases the text shows '.' where the picture has ',' and ',' where the picture has
    // '.'. The decimal count is the number of places after the picture's '.'. For example, "
    // 12,50%" read by "999.99%" gives 12.5 with 2 decimals.
    const Case cases[] = {
        {"123.456.789", "999,999,999", 123456789, 0},
        {"      1.234", "999,999,999", 1234, 0},
        {"  1 2", "99999", 12, 0},  // blanks between digits count for nothing
        {" 12,50%", "999.99%", 12.5, 2},
        {"  -5,2 ", "9999.99", -5.2, 2},  // a blank decimal place reads as 0
        {" 12 copies", "999 copies", 12, 0},
        {"       ", "999,999", 0, 0},
        {"   ,75", "999.99", 0.75, 2},
    };
    for (const auto& c : cases) {
        const Value value = NumberFromPictureText(c.text, c.picture);
        EXPECT_DOUBLE_EQ(value.AsFloat(), c.value) << c.text << " by " << c.picture;
        EXPECT_EQ(value.Decimals(), c.decimals) << c.text << " by " << c.picture;
    }
}

}  // namespace
}  // namespace brinsolate
