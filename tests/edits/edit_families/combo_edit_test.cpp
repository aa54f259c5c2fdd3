// The combo edit and its choice window with the real mouse and keys under
// the application's loop: the strip, opening and closing, the protocol
// messages, placement-independent closing rules, a grid double, and the
// pick dialog.
#include <vector>

#include "core/private_messages.h"
#include "platform/grid/cell_edit_host.h"
#include "families_test_window.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/data_window/data_window.h"

namespace brinsolate::test {
namespace {

// The button strip in screen coordinates.
RECT StripOnScreen(const _BCOMBOEDIT& edit) {
    // GETBUTTONAREA answers in window coordinates, so moving it by the window rectangle's corner
    // gives screen coordinates.
    RECT area{}, window{};
    edit.GETBUTTONAREA(area);
    ::GetWindowRect(edit.HANDLE(), &window);
    ::OffsetRect(&area, window.left, window.top);
    return area;
}

// Moves the real pointer to the strip's centre, then presses and releases the left button.
void ClickStrip(const _BCOMBOEDIT& edit) {
    const RECT strip = StripOnScreen(edit);
    testing::MovePointerToScreen((strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2);
    testing::LeftButton(true);
    testing::LeftButton(false);
}

// What the strip shows, pixel by pixel.
std::vector<COLORREF> StripPixels(const _BCOMBOEDIT& edit) {
    // The short settle lets the strip finish painting before it is copied.
    Settle(40);
    RECT area{};
    edit.GETBUTTONAREA(area);
    const int width = area.right - area.left, height = area.bottom - area.top;
    testing::MemoryCanvas canvas(width, height, RGB(1, 2, 3));
    // A window DC is needed because the strip lies in the non-client area, which a client DC
    // cannot reach.
    HDC dc = ::GetWindowDC(edit.HANDLE());
    ::BitBlt(canvas.Dc(), 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
    ::ReleaseDC(edit.HANDLE(), dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

// True when the selection runs from 0 to the current text's length.
bool WholeTextSelected(const EDIT& edit) {
    const class SELECTION selection = edit.SELECTION();
    return selection.START() == 0 && selection.FINISH() == int(edit.CURRENTTEXT().size());
}

using ComboEdit = ShownFamilies;

// The date edit's client area is one scroll-bar width narrower than that of a plain edit of the
// same width. The strip begins exactly at the client's right edge and is as tall as the client
// area.
TEST_F(ComboEdit, TheStripLiesOutsideTheClientArea) {
    RECT dateClient{}, flatClient{};
    ::GetClientRect(window.date->HANDLE(), &dateClient);
    ::GetClientRect(window.flat->HANDLE(), &flatClient);  // a plain edit of the same width
    EXPECT_EQ(dateClient.right, flatClient.right - ::GetSystemMetrics(SM_CXVSCROLL));
    RECT strip{};
    window.date->GETBUTTONAREA(strip);
    ::POINT clientRight{dateClient.right, 0};
    ::ClientToScreen(window.date->HANDLE(), &clientRight);
    EXPECT_EQ(StripOnScreen(*window.date).left, clientRight.x);
    EXPECT_EQ(strip.bottom - strip.top, dateClient.bottom);
}

// While the choice is open the strip is drawn differently. A second click closes it without
// accepting: CHOICE is null, the value is unchanged, the strip looks as before, and the edit has
// the focus with all text selected.
TEST_F(ComboEdit, AClickOnTheStripOpensAndASecondClosesUnaccepted) {
    const Date shown = Date::FromYMD(2024, 5, 6);
    window.date->VALUE(Value(shown));
    const std::vector<COLORREF> released = StripPixels(*window.date);

    ClickStrip(*window.date);
    ASSERT_TRUE(SettleUntil([&] { return ChoiceOpen(*window.date) && window.date->CHOICE(); }));
    EXPECT_TRUE(::IsWindowVisible(window.date->CHOICE()->HANDLE()));
    EXPECT_NE(StripPixels(*window.date), released);  // drawn pressed while open

    ClickStrip(*window.date);
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*window.date); }));
    Settle();
    EXPECT_EQ(window.date->CHOICE(), nullptr);
    EXPECT_EQ(window.date->VALUE(), Value(shown));
    EXPECT_EQ(StripPixels(*window.date), released);
    EXPECT_EQ(::GetFocus(), window.date->HANDLE());
    EXPECT_TRUE(WholeTextSelected(*window.date));
}

// Plain Enter does not open the choice; Ctrl+Enter opens it without typing anything into the text.
// Esc then destroys the picker and leaves the text, the active window and the focus as they were.
TEST_F(ComboEdit, CtrlEnterOpensTypingNothingAndEscClosesUnaccepted) {
    window.date->VALUE(Value(Date::FromYMD(2024, 5, 6)));
    const std::string text = window.date->CURRENTTEXT();
    FocusOn(*window.date);
    testing::PressKey(VK_RETURN);
    Settle();
    EXPECT_FALSE(ChoiceOpen(*window.date));

    FocusOn(*window.date);
    testing::PressKey(VK_RETURN, true);
    ASSERT_TRUE(SettleUntil([&] { return ChoiceOpen(*window.date) && window.date->CHOICE(); }));
    EXPECT_EQ(window.date->CURRENTTEXT(), text);
    HWND picker = window.date->CHOICE()->HANDLE();
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == picker; }));

    testing::PressKey(VK_ESCAPE);
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*window.date); }));
    EXPECT_FALSE(::IsWindow(picker));
    EXPECT_EQ(window.date->CURRENTTEXT(), text);
    EXPECT_TRUE(window.ACTIVE());  // Esc closed the choice only
    EXPECT_EQ(::GetFocus(), window.date->HANDLE());
}

// Each case holds Control and Enter as given and asks WM_GETDLGCODE. With both held, the edit
// claims VK_RETURN (all keys) and VK_TAB (tab) and opens the choice. In every other case it
// answers exactly what the plain edit answers for VK_TAB and opens nothing.
TEST_F(ComboEdit, CtrlEnterAsksForTheChoiceAlsoAsTheTabTheLoopMadeOfIt) {
    const struct {
        bool control, enter;
        WPARAM key;
        LRESULT answer;
        bool opens;
    } cases[] = {
        {true, true, VK_RETURN, DLGC_WANTALLKEYS, true},
        {true, true, VK_TAB, DLGC_WANTTAB, true},
        {false, true, VK_RETURN, -1, false},
        {true, false, VK_TAB, -1, false},
        {false, false, VK_TAB, -1, false},
    };
    const LRESULT plainAnswer = ::SendMessageA(window.flat->HANDLE(), WM_GETDLGCODE, VK_TAB, 0);
    for (const auto& c : cases) {
        // The edit reads the held keys from the keyboard state, so the state is set here and
        // emptied right after, before the next case.
        BYTE keys[256] = {};
        keys[VK_CONTROL] = c.control ? 0x80 : 0;
        keys[VK_RETURN] = c.enter ? 0x80 : 0;
        ::SetKeyboardState(keys);
        const LRESULT answer = ::SendMessageA(window.date->HANDLE(), WM_GETDLGCODE, c.key, 0);
        const BYTE none[256] = {};
        ::SetKeyboardState(const_cast<BYTE*>(none));
        // Lets any posted opening run before ChoiceOpen is checked.
        Settle(30);
        EXPECT_EQ(answer, c.answer == -1 ? plainAnswer : c.answer) << c.control << c.enter << c.key;
        EXPECT_EQ(ChoiceOpen(*window.date), c.opens) << c.control << c.enter << c.key;
        ::SendMessageA(window.date->HANDLE(), msg::kComboEditChoiceClosed, 0, 0);
    }
}

// A click outside closes the choice without accepting, and the edit takes the focus back with its
// text selected.
TEST_F(ComboEdit, AClickOutsideClosesAndTheEditTakesTheFocusWithItsTextSelected) {
    window.date->VALUE(Value(Date::FromYMD(2024, 5, 6)));
    ClickStrip(*window.date);
    ASSERT_TRUE(SettleUntil([&] { return window.date->CHOICE() != nullptr; }));
    HWND picker = window.date->CHOICE()->HANDLE();
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == picker; }))
        << ::GetForegroundWindow() << " " << picker << " " << window.HANDLE();
    testing::ClickWindow(window.plain->HANDLE());  // beside the calendar, which lies over the lower controls
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*window.date); }));
    Settle();
    EXPECT_EQ(window.date->VALUE(), Value(Date::FromYMD(2024, 5, 6)));
    EXPECT_EQ(::GetFocus(), window.date->HANDLE());
    EXPECT_TRUE(WholeTextSelected(*window.date));
}

// HIDE closes the choice and destroys the picker at once, with no settling. The second edit is not
// owned by the window, so resetting it destroys its window and its picker with it.
TEST_F(ComboEdit, HidingOrDestroyingTheEditClosesItsChoice) {
    ::SendMessageA(window.date->HANDLE(), msg::kComboEditOpenChoice, 0, 0);
    ASSERT_TRUE(window.date->CHOICE());
    HWND picker = window.date->CHOICE()->HANDLE();
    window.date->HIDE();
    EXPECT_FALSE(ChoiceOpen(*window.date));
    EXPECT_FALSE(::IsWindow(picker));

    auto made = std::make_unique<_SLEDATEENTRY>(&window, 300, POINT{10, 10}, DIMENSION{100, 22}, WS_VISIBLE);
    ::SendMessageA(made->HANDLE(), msg::kComboEditOpenChoice, 0, 0);
    ASSERT_TRUE(made->CHOICE());
    picker = made->CHOICE()->HANDLE();
    made.reset();
    EXPECT_FALSE(::IsWindow(picker));
}

// _BCOMBOEDIT2 has no choice window: a click on the strip only marks it open while CHOICE stays
// null, and the next click clears the mark.
TEST_F(ComboEdit, WithoutAChoiceWindowOpeningOnlyMarksItAndTheEmptyStripStillClicks) {
    auto* edit = window.OwnControl(
        std::make_unique<_BCOMBOEDIT2>(&window, 301, POINT{10, 10}, DIMENSION{100, 22}, WS_VISIBLE | WS_TABSTOP));
    Settle();
    EXPECT_FALSE(ChoiceOpen(*edit));
    ClickStrip(*edit);
    ASSERT_TRUE(SettleUntil([&] { return ChoiceOpen(*edit); }));
    EXPECT_EQ(edit->CHOICE(), nullptr);
    ClickStrip(*edit);
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*edit); }));
}

// A grid that writes down what the combo edit asks of it.
class GRIDDOUBLE : public CUSTOMCONTROL, public CellEditHost {
    DECLARE_CLASS(GRIDDOUBLE, CUSTOMCONTROL)
    using CUSTOMCONTROL::CUSTOMCONTROL;
    void EDITCLOSE() override { log.push_back("EDITCLOSE"); }
    // Records the direction, the cells, the count and the first flag, ignores the last two flags,
    // and reports success.
    bool SKIPTOCELL(Symbol direction, Symbol cells, int count, bool flag, bool, bool) override {
        log.push_back("SKIPTOCELL " + direction.Name() + " " + cells.Name() + " " + std::to_string(count) + " " +
                      (flag ? "TRUE" : "FALSE"));
        return true;
    }
    void EDITCANCEL() override { log.push_back("EDITCANCEL"); }
    // Set per case, this answer decides which path the editor takes when its choice closes.
    Symbol AUTOEDIT() const override { return autoEdit; }
    void REDRAW(Symbol what) override { log.push_back("REDRAW " + what.Name()); }

    Symbol autoEdit = "DOUBLECLICK"_sym;
    std::vector<std::string> log;
};
DEFINE_CLASS(GRIDDOUBLE)

TEST_F(ComboEdit, ClosingInAGridEndsOrCancelsTheCellEdit) {
    // The editor is re-parented into the grid so that closing reaches the grid's cell-edit calls.
    // Accepted with DOUBLECLICK, it ends the edit and moves on. Rejected with SENSITIVE, it
    // cancels and redraws. Rejected with DOUBLECLICK, it makes no call at all.
    auto* grid =
        window.OwnControl(std::make_unique<GRIDDOUBLE>(&window, 302, POINT{10, 10}, DIMENSION{200, 60}, WS_VISIBLE));
    auto* editor =
        window.OwnControl(std::make_unique<_BCOMBOEDIT>(&window, 303, POINT{0, 0}, DIMENSION{100, 22}, WS_VISIBLE));
    ::SetParent(editor->HANDLE(), grid->HANDLE());
    const struct {
        int accepted;
        Symbol autoEdit;
        std::vector<std::string> log;
    } cases[] = {
        {1, "DOUBLECLICK"_sym, {"EDITCLOSE", "SKIPTOCELL NEXT SELECTABLE 5 FALSE"}},
        {0, "SENSITIVE"_sym, {"EDITCANCEL", "REDRAW CURRENT"}},
        {0, "DOUBLECLICK"_sym, {}},
    };
    for (const auto& c : cases) {
        grid->log.clear();
        grid->autoEdit = c.autoEdit;
        ::SendMessageA(editor->HANDLE(), msg::kComboEditOpenChoice, 0, 0);
        ::SendMessageA(editor->HANDLE(), msg::kComboEditChoiceClosed, c.accepted, 0);
        EXPECT_EQ(grid->log, c.log) << c.accepted << " " << c.autoEdit.Name();
        EXPECT_FALSE(ChoiceOpen(*editor));
    }
}

// --- The choice window and the pick dialog ------------------------------------------

class PICKTEST : public _DIALOGWINDOWPILIH {
    // Adds no members of its own; it gives the tests a class of their own for the pick dialog.
    DECLARE_CLASS(PICKTEST, _DIALOGWINDOWPILIH)
};
DEFINE_CLASS(PICKTEST)

class SEARCHLIST : public _BCOMBOEDITCHOICE {
    DECLARE_CLASS(SEARCHLIST, _BCOMBOEDITCHOICE)
};
DEFINE_CLASS(SEARCHLIST)

using ChoiceWindows = ShownFamilies;

// INIT records the flat edit as OWNER and the window holding it as OWNERWINDOW. Enter ends the
// dialog with result 1 and gives the focus back to that edit.
TEST_F(ChoiceWindows, PickDialogEnterAcceptsAndTheFocusGoesBackToTheControl) {
    PICKTEST pick;
    ASSERT_TRUE(pick.INIT(window.flat, "PickTest"));
    EXPECT_EQ(pick.OWNER(), window.flat);
    EXPECT_EQ(pick.OWNERWINDOW(), &window);
    pick.SHOW();
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == pick.HANDLE(); }));
    testing::PressKey(VK_RETURN);
    ASSERT_TRUE(SettleUntil([&] { return !::IsWindow(pick.HANDLE()); }));
    EXPECT_EQ(pick.RESULT(), 1);
    EXPECT_EQ(::GetFocus(), window.flat->HANDLE());
}

// Clicking another window takes the activation away; the dialog is destroyed with result 0.
TEST_F(ChoiceWindows, PickDialogLosingTheActivationEndsWithNothing) {
    PICKTEST pick;
    ASSERT_TRUE(pick.INIT(window.flat, "PickTest"));
    pick.SHOW();
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == pick.HANDLE(); }));
    testing::ClickWindow(window.plain->HANDLE());
    ASSERT_TRUE(SettleUntil([&] { return !::IsWindow(pick.HANDLE()); }));
    EXPECT_EQ(pick.RESULT(), 0);
}

class FAMILIESFORM : public _DATAWINDOW {
    DECLARE_CLASS(FAMILIESFORM, _DATAWINDOW)
};
DEFINE_CLASS(FAMILIESFORM)

TEST_F(ChoiceWindows, PickDialogOnADataWindowHandsTheFocusToTheWindow) {
    FAMILIESFORM form;
    ASSERT_TRUE(form.INIT(nullptr, "FamiliesForm"));
    auto* edit = form.OwnControl(std::make_unique<_SINGLELINEEDIT>(&form, ID_FORM_EDIT));
    form.SHOW();
    ::SetForegroundWindow(form.HANDLE());
    FocusOn(*edit);
    PICKTEST pick;
    ASSERT_TRUE(pick.INIT(edit, "PickTest"));
    EXPECT_EQ(pick.OWNERWINDOW(), &form);
    pick.SHOW();
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == pick.HANDLE(); }));
    testing::PressKey(VK_RETURN);
    ASSERT_TRUE(SettleUntil([&] { return ::GetFocus() == form.HANDLE(); }));
    EXPECT_EQ(pick.RESULT(), 1);
}

// INIT makes the list the date edit's CHOICE. With LWINCARI set, showing leaves the main window in
// front, and neither IDCANCEL nor DOCLOSE hides the list; only the edit's open mark is cleared.
TEST_F(ChoiceWindows, SearchListModeKeepsTheActivationAndStaysOpen) {
    SEARCHLIST list;
    ASSERT_TRUE(list.INIT(window.date, "PickTest"));
    EXPECT_EQ(window.date->CHOICE(), &list);
    list.LWINCARI = true;
    // Wine's dialog manager activates a new dialog as it gives its first control the focus.
    ::SetForegroundWindow(window.HANDLE());
    Settle();
    list.SHOW();
    Settle();
    EXPECT_TRUE(::IsWindowVisible(list.HANDLE()));
    EXPECT_EQ(::GetForegroundWindow(), window.HANDLE());
    ::SendMessageA(list.HANDLE(), WM_COMMAND, IDCANCEL, 0);
    list.DOCLOSE(Value(true));
    Settle();
    EXPECT_TRUE(::IsWindowVisible(list.HANDLE()));
    EXPECT_FALSE(ChoiceOpen(*window.date));
    // Detaches the stack-local list from the edit before the list is destroyed at the end of the
    // test.
    window.date->CHOICE(nullptr);
}

// Once the edit's window is destroyed, DOCLOSE destroys the choice window itself.
TEST_F(ChoiceWindows, AChoiceWindowWhoseEditHasGoneEndsItself) {
    auto edit = std::make_unique<_BCOMBOEDIT>(&window, 304, POINT{10, 10}, DIMENSION{100, 22}, WS_VISIBLE);
    SEARCHLIST list;
    ASSERT_TRUE(list.INIT(edit.get(), "PickTest"));
    list.SHOW();
    ::DestroyWindow(edit->HANDLE());
    list.DOCLOSE(Value(false));
    EXPECT_FALSE(::IsWindow(list.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
