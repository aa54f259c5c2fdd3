// Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z pressed as real keys in the
// single-line edits of a dialog under the application's key routing, with
// the clipboard read back after each.
#include <gtest/gtest.h>

#include "core/system/clipboard.h"
#include "edits_test_windows.h"
#include "platform/gui/testing/input_events.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

// The program's application object, so the keys take the program's road.
class ProgramKeys {
public:
    ProgramKeys() { SetAppObject_(&app_); }
    ~ProgramKeys() { SetAppObject_(nullptr); }
    ProgramKeys(const ProgramKeys&) = delete;
    ProgramKeys& operator=(const ProgramKeys&) = delete;

private:
    _APP app_;
};

ModalScript::Step Ctrl(WORD key) {
    return [key] { return testing::PressKey(key, true); };
}

// The dialog's first edit, laid out by `picture` (none for "") and holding `value`.
_SINGLELINEEDIT& Holding(EDITSDIALOG& dialog, const char* picture, const Value& value) {
    _SINGLELINEEDIT& edit = *dialog.first;
    if (*picture) edit.PICTURE(picture);
    edit.VALUE(value);
    return edit;
}

ModalScript::Step Select(_SINGLELINEEDIT& edit, int start, int end) {
    return [&edit, start, end] {
        edit.SELECTION({start, end});
        return true;
    };
}

struct Seen {
    std::string clipboard;
    std::string text;
};

TEST(ClipboardKeys, ControlKeysWorkAsInAnyEdit) {
    const struct {
        const char* what;
        const char* picture;
        Value value;
        const char* copied;      // on the clipboard after Ctrl+A, Ctrl+C
        const char* afterCut;    // the edit after Ctrl+X
        const char* afterPaste;  // the edit after Ctrl+V
    } cases[] = {
        {"a text", "", Value("Siti Rahayu"), "Siti Rahayu", "", "Siti Rahayu"},
        {"a text with a picture", "XXXXXXXX", Value("Budi"), "Budi    ", "        ", "Budi    "},
        {"a number", "999,999,999", Value(150000), "150.000", "          0", "    150.000"},
        {"a date", "", Value(D(2024, 4, 4)), "04/04/2024", "  /  /    ", "04/04/2024"},
    };
    ProgramKeys program;
    for (const auto& c : cases) {
        EDITSDIALOG dialog;
        ASSERT_TRUE(dialog.Create());
        _SINGLELINEEDIT& edit = Holding(dialog, c.picture, c.value);
        VOCLIPBOARDCOPY("old");
        SELECTION selected{0, 0};
        const int length = int(edit.CURRENTTEXT().size());
        Seen copied, cut, pasted;
        const auto see = [&](Seen& seen) {
            return [&] {
                seen = {ClipboardText(), edit.CURRENTTEXT()};
                return true;
            };
        };
        RunShown(dialog, {FocusFresh(dialog, edit), Select(edit, 0, 0), Ctrl('A'),
                          [&] {
                              selected = edit.SELECTION();
                              return true;
                          },
                          Ctrl('C'), see(copied), Ctrl('X'), see(cut), Ctrl('V'), see(pasted)});
        EXPECT_EQ(selected, (SELECTION{0, length})) << c.what;
        EXPECT_EQ(copied.clipboard, c.copied) << c.what;
        EXPECT_EQ(cut.clipboard, c.copied) << c.what;
        EXPECT_EQ(cut.text, c.afterCut) << c.what;
        EXPECT_EQ(pasted.text, c.afterPaste) << c.what;
    }
}

// Ctrl+Z takes back the last change typed, a second Ctrl+Z takes back the
// first, in a plain text and in texts laid out by a picture alike.
TEST(ClipboardKeys, ControlZUndoesTheLastChange) {
    const struct {
        const char* what;
        const char* picture;
        Value value;
        int caret;
        const char* keys;
        const char* typed;
    } cases[] = {
        {"a text", "", Value("Siti"), 4, " r", "Siti r"},
        {"a text with a picture", "XXXXXXXX", Value("Budi"), 4, "x", "Budix   "},
        {"a date", "", Value(D(2024, 4, 4)), 0, "1", "14/04/2024"},
    };
    ProgramKeys program;
    for (const auto& c : cases) {
        EDITSDIALOG dialog;
        ASSERT_TRUE(dialog.Create());
        _SINGLELINEEDIT& edit = Holding(dialog, c.picture, c.value);
        const std::string before = edit.CURRENTTEXT();
        std::string typed, undone, redone;
        const auto keep = [&](std::string& text) {
            return [&] {
                text = edit.CURRENTTEXT();
                return true;
            };
        };
        RunShown(dialog, Joined({{FocusFresh(dialog, edit), Select(edit, c.caret, c.caret)},
                                 KeySteps(c.keys),
                                 {keep(typed), Ctrl('Z'), keep(undone), Ctrl('Z'), keep(redone)}}));
        EXPECT_EQ(typed, c.typed) << c.what;
        EXPECT_EQ(undone, before) << c.what;
        EXPECT_EQ(redone, c.typed) << c.what;
    }
}

}  // namespace
}  // namespace brinsolate::test
