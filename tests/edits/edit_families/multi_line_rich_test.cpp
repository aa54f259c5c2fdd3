// The multi-line edit's getters, the month calendar's focus and listeners,
// and the rich edit's menu: check marks on a real right click, the texts in
// both languages, and its six commands through the real dialog base.
#include <vector>

#include "core/system/clipboard.h"
#include "families_test_window.h"
#include "platform/gui/font.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

using MultiLineEdits = ShownFamilies;

TEST_F(MultiLineEdits, GettersAnswerEmptyWhileDisabledOrHidden) {
    window.multi->VALUE(Value("some text"));
    EXPECT_EQ(window.multi->GETVALUE(), Value("some text"));
    window.multi->DISABLE();
    EXPECT_EQ(window.multi->GETVALUE(), Value(""));
    EXPECT_EQ(window.multi->GETVALUE(false), Value("some text"));
    EXPECT_EQ(window.multi->GETTEXT(), "");
    EXPECT_EQ(window.multi->GETTEXT(false), "some text");
    window.multi->HIDE();
    EXPECT_EQ(window.multi->GETVALUE(false), Value(""));
    EXPECT_EQ(window.multi->GETTEXT(false), "");
}

// Each case sets the value and then checks both trim getters. Only CR-LF pairs at the very start
// and end are dropped. An all-breaks text trims to empty. In the third case a leading space keeps
// the first break inside, and a lone trailing "\n" is not a CR-LF pair, so nothing changes.
TEST_F(MultiLineEdits, TrimmingDropsOnlyOuterLineBreaks) {
    const struct {
        const char *text, *trimmed;
    } cases[] = {
        {"\r\n\r\nline one\r\nline two\r\n", "line one\r\nline two"},
        {"\r\n\r\n", ""},
        {" \r\nkept\n", " \r\nkept\n"},
    };
    for (const auto& c : cases) {
        window.multi->VALUE(Value(c.text));
        EXPECT_EQ(window.multi->VALUETRIM(), c.trimmed);
        EXPECT_EQ(window.multi->TEXTVALUETRIM(), c.trimmed);
    }
}

// OwnControl hands the control to the window, so it lives as long as the fixture. Caption and
// value read and write the same text, line breaks included.
TEST_F(MultiLineEdits, TheFixedTextEditTakesItsCaptionAsValue) {
    auto* text = window.OwnControl(std::make_unique<_MLEFIXEDTEXT>(&window, 320, POINT{10, 10}, DIMENSION{100, 40}));
    text->CAPTION("first\r\nsecond");
    EXPECT_EQ(text->VALUE(), Value("first\r\nsecond"));
    text->VALUE(Value("third"));
    EXPECT_EQ(text->CAPTION(), "third");
}

// Records each id the calendar reports, in order, so a test can count how often one listener was
// told.
struct ListenerLog : MonthCalendarListener {
    void RESELCHANGE(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

// Adding the first listener twice makes it hear each change twice, so the calendar keeps duplicate
// registrations.
TEST_F(MultiLineEdits, TheCalendarTellsItsListenersAndHidesWhenAsked) {
    ListenerLog first, second;
    window.calendar->RESELCHANGEADD(&first);
    window.calendar->RESELCHANGEADD(&second);
    window.calendar->RESELCHANGEADD(&first);
    // The date is set first so that clicking the 10th is a real change of selection.
    window.calendar->SELECTEDDATE(Date::FromYMD(2024, 4, 4));
    Settle();
    ASSERT_TRUE(ClickDay(window.calendar->HANDLE(), Date::FromYMD(2024, 4, 10)));
    // Waiting for the first notice and then settling again lets every queued notice reach both
    // listeners before the counts are compared.
    ASSERT_TRUE(SettleUntil([&] { return !first.ids.empty(); }));
    Settle();
    EXPECT_EQ(first.ids, (std::vector<int>{ID_CALENDAR, ID_CALENDAR}));
    EXPECT_EQ(second.ids, std::vector<int>{ID_CALENDAR});

    // Until HIDELOSTFOCUS is switched on, focus leaving the calendar keeps it shown. The same
    // focus round afterwards hides it.
    FocusOn(*window.calendar);
    FocusOn(*window.plain);
    EXPECT_TRUE(window.calendar->ISVISIBLE());
    window.calendar->HIDELOSTFOCUS(true);
    FocusOn(*window.calendar);
    FocusOn(*window.plain);
    EXPECT_FALSE(window.calendar->ISVISIBLE());
}

using RichEdit = ShownFamilies;

// Reads the flags of the context-menu item with the given command id. Callers mask out the bit
// they need.
UINT ItemState(const _RICHEDIT& edit, int id) {
    return ::GetMenuState(edit.CONTEXTMENU()->HANDLE(), UINT(id), MF_BYCOMMAND);
}

// Alignment 2 is set before the click, so the open menu should check only that alignment's item.
TEST_F(RichEdit, ARightClickChecksTheCurrentAlignment) {
    window.rich->ALIGNMENT(2);
    std::vector<UINT> states;
    {
        testing::ModalScript script({
            [&] {
                // This step runs while the menu raised by the real right click is open, so it sees
                // the check marks as shown. The two Escape steps then dismiss what the click
                // opened.
                for (int id : {9203, 9204, 9205}) states.push_back(ItemState(*window.rich, id) & MF_CHECKED);
                return true;
            },
            [] { return testing::PressKey(VK_ESCAPE); },
            [] { return testing::PressKey(VK_ESCAPE); },
        });
        // The pointer is moved over the edit so the real press and release land on it.
        testing::MovePointerTo(window.rich->HANDLE());
        testing::RightButton(true);
        testing::RightButton(false);
        // The script lives in this block, so it has finished and been destroyed before the states
        // are compared.
        SettleUntil([&] { return script.Finished(); });
        Settle();
    }
    EXPECT_EQ(states, (std::vector<UINT>{0, 0, MF_CHECKED}));
}

// Finds the item by command id. The buffer starts zeroed, so a failed lookup yields an empty
// string rather than garbage.
std::string ItemText(const MENU& menu, int id) {
    char text[64] = {};
    ::GetMenuStringA(menu.HANDLE(), UINT(id), text, sizeof text, MF_BYCOMMAND);
    return text;
}

// Each case builds a fresh menu inside its own language scope, so its texts come from that
// language. Paste reads the same in both, and the first submenu's item at position 3 reads "Set
// Alignment" in both.
TEST_F(RichEdit, TheMenuSpeaksTheCurrentLanguage) {
    const struct {
        long language;
        const char *font, *left, *paste;
    } cases[] = {{2, "Set Text Font", "Left Alignment", "Paste"}, {1, "Set Huruf Text", "Rata Kiri", "Paste"}};
    for (const auto& c : cases) {
        LanguageScope language(c.language);
        RICHEDITMENU1 menu;
        EXPECT_EQ(ItemText(menu, 9201), c.font);
        EXPECT_EQ(ItemText(menu, 9203), c.left);
        EXPECT_EQ(ItemText(menu, 9206), c.paste);
        char sub[64] = {};
        ::GetMenuStringA(menu.GETSUBMENU(0), 3, sub, sizeof sub, MF_BYPOSITION);
        EXPECT_STREQ(sub, "Set Alignment");
    }
    // Under language 3 the built menu's first submenu has no items at all.
    LanguageScope other(3);
    RICHEDITMENU1 empty;
    EXPECT_EQ(::GetMenuItemCount(empty.GETSUBMENU(0)), 0);
}

// Choose builds the WM_COMMAND the window would receive and hands it to the window's MENUCOMMAND
// with the rich edit as the source. Each command therefore takes the dialog base's real path, not
// a direct call on the edit.
class RichEditCommands : public ShownFamilies {
protected:
    void Choose(int id) {
        EVENT command(window.HANDLE(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        MENUCOMMANDEVENT e(command, nullptr, window.rich);
        window.MENUCOMMAND(e);
    }
};

TEST_F(RichEditCommands, AlignmentAndPasteReachTheEdit) {
    // Each alignment item sets its own value: 9205 gives 2, 9204 gives 3 and 9203 gives 1.
    for (const auto& [id, alignment] : {std::pair{9205, 2}, {9204, 3}, {9203, 1}}) {
        Choose(id);
        EXPECT_EQ(window.rich->ALIGNMENT(), alignment) << id;
    }
    // The edit is emptied and focused first, so after the paste command its value must equal the
    // clipboard text exactly.
    window.rich->VALUE(Value(""));
    ASSERT_TRUE(VOCLIPBOARDCOPY("pasted"));
    FocusOn(*window.rich);
    Choose(9206);
    EXPECT_EQ(window.rich->VALUE(), Value("pasted"));
}

TEST_F(RichEditCommands, FontAndColourComeFromTheDialogsOrStayOnCancel) {
    const auto fontBefore = window.rich->FONT();
    const COLORREF colourBefore = window.rich->TEXTCOLOR().Value();
    // No answer is queued, so both the font and the colour dialog count as cancelled and the edit
    // keeps its font and colour.
    Choose(9201);  // unscripted dialogs are cancelled
    Choose(9202);
    EXPECT_EQ(window.rich->FONT(), fontBefore);
    EXPECT_EQ(window.rich->TEXTCOLOR().Value(), colourBefore);

    // Each queued answer fills the request and returns true, which the seam treats as the dialog
    // being confirmed.
    seam.fontDialogScript.push_back([](FontDialogRequest& r) {
        r.faceName = "Courier New";
        r.height = -16;
        r.pointSize = 120;
        return true;
    });
    seam.colorDialogScript.push_back([](ColorDialogRequest& r) {
        r.color = RGB(10, 20, 30);
        return true;
    });
    Choose(9201);
    Choose(9202);
    ASSERT_TRUE(window.rich->FONT());
    EXPECT_EQ(window.rich->FONT()->FONTFACENAME_(), "Courier New");
    EXPECT_EQ(window.rich->TEXTCOLOR().Value(), RGB(10, 20, 30));
    // Two font dialogs were recorded, the cancelled one and the answered one. The second was owned
    // by the window.
    ASSERT_EQ(seam.fontDialogs.size(), 2u);
    EXPECT_EQ(seam.fontDialogs[1].owner, uintptr_t(window.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
