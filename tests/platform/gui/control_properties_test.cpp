// The properties every control has: name, value, text colour, styles,
// read-only input, size; and the custom control's own window class.
#include <gtest/gtest.h>

#include "platform/gui/brush.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/text_control.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

TEST(ControlProperties, NameAndValueOfAPlainControl) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    TEXTCONTROL note(&dialog, ID_NOTE);
    // NAMESYM takes a mixed-case symbol, and NAME reads it back in upper case.
    note.NAMESYM("noteField"_sym);
    EXPECT_EQ(note.NAME(), "NOTEFIELD");

    // VALUE round-trips a string. A number shows in the caption as its text, so 12 becomes "12".
    note.VALUE(Value("typed"));
    EXPECT_EQ(note.VALUE(), Value("typed"));
    EXPECT_EQ(note.TEXTVALUE(), "typed");
    note.VALUE(Value(12));
    EXPECT_EQ(note.CAPTION(), "12");
    note.VALUE(Value());
    EXPECT_EQ(note.CAPTION(), "") << "NIL clears the text";
    // Access reads the same property by symbol and returns the name as a string value.
    EXPECT_EQ(note.Access("NAME"_sym), Value("NOTEFIELD"));
}

TEST(ControlProperties, TextColourIsPaintedWithOrWithoutABackground) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    HWND edit = dialog.name->HANDLE();
    HDC dc = ::GetDC(edit);
    // Sends the WM_CTLCOLOREDIT the edit itself would send its parent and returns the dialog's
    // answer. The DC belongs to the edit, so the text colour set while answering can be read back
    // from it.
    const auto colour = [&] {
        return ::SendMessageA(dialog.HANDLE(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(edit));
    };
    dialog.name->TEXTCOLOR(COLOR(5));
    // With a text colour but no background brush, the answer is the system window brush, yet the
    // text colour is still applied to the DC.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(colour()), ::GetSysColorBrush(COLOR_WINDOW));
    EXPECT_EQ(::GetTextColor(dc), COLOR(5).Value());
    EXPECT_EQ(dialog.name->TEXTCOLOR(), COLOR(5));

    auto brush = std::make_shared<BRUSH>(COLOR(3));
    // Once a background brush is set, the dialog answers with that brush's handle and still
    // applies the text colour.
    dialog.name->BACKGROUND(brush);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(colour()), brush->HANDLE());
    EXPECT_EQ(::GetTextColor(dc), COLOR(5).Value());
    ::ReleaseDC(edit, dc);
}

TEST(ControlProperties, SetStyleSetsAndRemovesBitsAndFollowsTheEnabledState) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    CONTROL& apply = *dialog.apply;
    const auto style = [&] { return DWORD(::GetWindowLongPtrA(apply.HANDLE(), GWL_STYLE)); };

    // WS_DISABLED in the mask is followed through to the window's enabled state, so
    // IsWindowEnabled changes together with WS_BORDER.
    apply.SETSTYLE(WS_BORDER | WS_DISABLED, true);
    EXPECT_TRUE(style() & WS_BORDER);
    EXPECT_FALSE(::IsWindowEnabled(apply.HANDLE()));
    apply.SETSTYLE(WS_BORDER | WS_DISABLED, false);
    EXPECT_FALSE(style() & WS_BORDER);
    EXPECT_TRUE(::IsWindowEnabled(apply.HANDLE()));
}

TEST(ControlProperties, AReadOnlyControlTakesNoClicksOrKeys) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // A check box made in code with id 900. BS_AUTOCHECKBOX toggles by itself on a click, so an
    // unchanged state shows that the read-only control swallowed the input.
    CONTROL box(&dialog, 900, {10, 10}, {80, 16}, "BUTTON", BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP);
    ASSERT_NE(box.HANDLE(), nullptr);
    const auto checked = [&] { return ::SendMessageA(box.HANDLE(), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    // Sends the button-down and button-up pair directly, bypassing the queue, at a point inside
    // the box.
    const auto click = [&] {
        ::SendMessageA(box.HANDLE(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        ::SendMessageA(box.HANDLE(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    };
    // The key-up lParam carries a repeat count of 1 with the previous-state and transition bits
    // set, as a real release would.
    const auto space = [&] {
        ::SendMessageA(box.HANDLE(), WM_KEYDOWN, VK_SPACE, 0);
        ::SendMessageA(box.HANDLE(), WM_KEYUP, VK_SPACE, 0xC0000001);
    };

    box.READONLY(true);
    click();
    space();
    EXPECT_FALSE(checked());
    EXPECT_EQ(::GetFocus(), box.HANDLE()) << "a click still gives the focus";

    box.READONLY(false);
    click();
    EXPECT_TRUE(checked());
}

TEST(ControlProperties, SizeKeepsTheOrigin) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // The origin is set first, so the check after SIZE shows that resizing leaves the origin where
    // it was.
    dialog.name->ORIGIN({12, 30});
    dialog.name->SIZE({90, 40});
    EXPECT_EQ(dialog.name->SIZE(), (DIMENSION{90, 40}));
    EXPECT_EQ(dialog.name->ORIGIN(), (POINT{12, 30}));
}

class SizeWatchingControl : public CUSTOMCONTROL {
public:
    using CUSTOMCONTROL::CUSTOMCONTROL;
    // Counts every RESIZE the control is given.
    void RESIZE(EVENT&) override { ++resizes; }
    int resizes = 0;
};

TEST(ControlProperties, CustomControlIsCreatedHiddenAndHearsItsResize) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // Made in code with id 901, at origin (5, 5) and size 60 by 30.
    SizeWatchingControl custom(&dialog, 901, {5, 5}, {60, 30});
    ASSERT_NE(custom.HANDLE(), nullptr);
    // The control lacks WS_VISIBLE right after construction.
    EXPECT_FALSE(::GetWindowLongPtrA(custom.HANDLE(), GWL_STYLE) & WS_VISIBLE);
    const int before = custom.resizes;
    custom.SIZE({70, 35});
    // The check is "greater than" rather than equality, since one SIZE call may raise more than
    // one RESIZE.
    EXPECT_GT(custom.resizes, before);
    EXPECT_EQ(custom.SIZE(), (DIMENSION{70, 35}));
}

}  // namespace
}  // namespace brinsolate::test
