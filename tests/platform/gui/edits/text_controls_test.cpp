// Multi-line and rich edits and the fixed text: values, colours,
// alignment, the text drawn by the control itself, and their events
// reaching the owner's hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "../test_windows.h"
#include "platform/gui/brush.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"

namespace brinsolate::test {
namespace {

// Keeps the control id of each event in arrival order, so a test can check both which control
// reported and how many times.
class WatchingDialog : public TESTDIALOG {
public:
    void EDITCHANGE(CONTROLEVENT& e) override { changed.push_back(e.CONTROLID()); }
    void EDITFOCUSCHANGE(FOCUSCHANGEEVENT& e) override { focused.push_back(e.CONTROLID()); }
    std::vector<int> changed;
    std::vector<int> focused;
};

// Records true for each focus gained and false for each focus lost, as the edit itself hears them.
class FocusRecordingEdit : public MULTILINEEDIT {
public:
    using MULTILINEEDIT::MULTILINEEDIT;
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override { gains.push_back(e.GOTFOCUS()); }
    std::vector<bool> gains;
};

TEST(TextControls, MultiLineEditHoldsTheWholeTextAndReportsToItsOwner) {
    WatchingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.SHOW();
    FocusRecordingEdit notes(&dialog, 910, {10, 10}, {150, 60}, WS_VISIBLE | WS_TABSTOP | ES_WANTRETURN);
    ASSERT_NE(notes.HANDLE(), nullptr);
    // ES_MULTILINE was not among the styles passed, so MULTILINEEDIT adds it itself.
    EXPECT_TRUE(::GetWindowLongPtrA(notes.HANDLE(), GWL_STYLE) & ES_MULTILINE);

    notes.VALUE(Value("first\r\nsecond"));
    EXPECT_EQ(notes.VALUE(), Value("first\r\nsecond"));
    // The "\r\n" pair splits the value into two lines.
    EXPECT_EQ(::SendMessageA(notes.HANDLE(), EM_GETLINECOUNT, 0, 0), 2);
    ::SendMessageA(notes.HANDLE(), WM_CHAR, 'x', 1);  // Windows reports typing only in a multi-line edit
    // Exactly one entry: between the VALUE call and the typed 'x', the owner hears 910 once.
    EXPECT_EQ(dialog.changed, std::vector<int>{910});

    notes.SETFOCUS();
    ::SetFocus(dialog.name->HANDLE());
    EXPECT_EQ(notes.gains, (std::vector<bool>{true, false})) << "the edit hears its own focus changes";
    // Focus in and then out gives two focus events for 910 at the owner.
    EXPECT_EQ(std::count(dialog.focused.begin(), dialog.focused.end(), 910), 2) << "and so does the owner";
}

TEST(TextControls, RichEditAlignsAndColoursItsText) {
    WatchingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    RICHEDIT rich(&dialog, 911, {10, 10}, {150, 60}, WS_VISIBLE | ES_MULTILINE);
    ASSERT_NE(rich.HANDLE(), nullptr);
    rich.VALUE(Value("one\r\ntwo"));
    EXPECT_EQ(dialog.changed, std::vector<int>{911}) << "rich edits report changes too";

    // Each alignment reads back as it was set. The loop ends on 1, so the later checks see that
    // alignment.
    for (int alignment : {2, 3, 1}) {
        rich.ALIGNMENT(alignment);
        EXPECT_EQ(rich.ALIGNMENT(), alignment);
    }
    rich.TEXTCOLOR(COLOR(4));
    CHARFORMATA format{};
    // EM_GETCHARFORMAT needs cbSize set to the struct's size.
    format.cbSize = sizeof format;
    // The colour was set before anything was selected. Selecting all here lets the check prove it
    // applies to the whole text.
    rich.SELECTION({0, -1});
    ::SendMessageA(rich.HANDLE(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.crTextColor, COLOR(4).Value());
    EXPECT_EQ(rich.TEXTCOLOR(), COLOR(4));
}

// The colour of the pixel that the text of a fixed text leaves darkest.
COLORREF DarkestPixel(HWND window) {
    ::UpdateWindow(window);
    // UpdateWindow before this paints anything pending, so the pixels read are the current ones.
    RECT area{};
    ::GetClientRect(window, &area);
    HDC dc = ::GetDC(window);
    // Brightness is taken as R+G+B. Starting from white, any darker pixel replaces the current
    // one, and ties keep the first found.
    COLORREF darkest = RGB(255, 255, 255);
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x) {
            const COLORREF pixel = ::GetPixel(dc, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) <
                GetRValue(darkest) + GetGValue(darkest) + GetBValue(darkest))
                darkest = pixel;
        }
    ::ReleaseDC(window, dc);
    return darkest;
}

TEST(TextControls, FixedTextDrawsItsTextInItsOwnColours) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.SHOW();
    FIXEDTEXT label(&dialog, 912, {10, 10}, {120, 24}, "WWWW", WS_VISIBLE | SS_CENTER);
    ASSERT_NE(label.HANDLE(), nullptr);
    // A new fixed text draws its own text.
    EXPECT_TRUE(label.LUSEDRAWTEXT());
    EXPECT_EQ(label.VALUE(), Value("WWWW"));

    label.BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    label.TEXTCOLOR(COLOR(5));
    ::InvalidateRect(label.HANDLE(), nullptr, TRUE);
    // The check counts on the text colour being darker than the background brush.
    EXPECT_EQ(DarkestPixel(label.HANDLE()), COLOR(5).Value());

    // Switching the drawing mode must not change the colour the text is drawn in.
    label.LUSEDRAWTEXT(false);  // the Win32 static paints, with the same colours from the owner
    EXPECT_EQ(DarkestPixel(label.HANDLE()), COLOR(5).Value());
    label.DISABLE();
    label.LUSEDRAWTEXT(true);
    // Disabled, the text is drawn grey, so the darkest pixel is no longer the text colour.
    EXPECT_NE(DarkestPixel(label.HANDLE()), COLOR(5).Value()) << "a disabled text is drawn grey";
}

}  // namespace
}  // namespace brinsolate::test
