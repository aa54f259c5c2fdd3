// Controls: notifications offered to the control object first, the owner's
// hooks after, and controls made in code placed from the bottom left.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gui/app.h"
#include "platform/gui/brush.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

// An edit that records the notifications it is offered, and may keep them.
class RecordingEdit : public CONTROL {
public:
    using CONTROL::CONTROL;
    // Records the notification code, the high word of wParam, for each WM_COMMAND offered. When
    // keep is set it returns 0, so the owner's hooks never run; otherwise it defers to
    // CONTROL::Reflected.
    std::optional<LRESULT> Reflected(const EVENT& e) override {
        if (e.MESSAGE() == WM_COMMAND) codes.push_back(HIWORD(e.WPARAM()));
        if (keep) return 0;
        return CONTROL::Reflected(e);
    }
    std::vector<UINT> codes;
    bool keep = false;
};

class EditWatchingDialog : public TESTDIALOG {
public:
    // The owner's hooks record, in order, the id of each changed edit and the direction of each
    // focus change.
    void EDITCHANGE(CONTROLEVENT& e) override { changedIds.push_back(e.CONTROLID()); }
    void EDITFOCUSCHANGE(FOCUSCHANGEEVENT& e) override { focusChanges.push_back(e.GOTFOCUS()); }
    std::vector<int> changedIds;
    std::vector<bool> focusChanges;
};

TEST(Control, NotificationsReachTheControlBeforeTheOwnersHooks) {
    EditWatchingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // OwnControl gives ownership to the dialog and returns a raw pointer, which stays usable while
    // the dialog lives.
    auto* note = dialog.OwnControl(std::make_unique<RecordingEdit>(&dialog, ID_NOTE));
    ASSERT_NE(note->HANDLE(), nullptr);

    // Counts only EN_CHANGE, since other codes may be recorded too.
    const auto changes = [&] { return std::count(note->codes.begin(), note->codes.end(), UINT(EN_CHANGE)); };
    // The caption change raises EN_CHANGE: the control records it first, then the owner's
    // EDITCHANGE hook adds ID_NOTE.
    note->CAPTION("first");
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(dialog.changedIds, std::vector<int>{ID_NOTE});

    note->keep = true;  // the control takes the notification: the owner hears nothing
    note->CAPTION("second");
    EXPECT_EQ(changes(), 2);
    // The owner's list stays at one entry even though the control recorded the second change.
    EXPECT_EQ(dialog.changedIds.size(), 1u);
}

TEST(Control, FocusChangesOfEditsReachTheOwner) {
    EditWatchingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // Shown so that SetFocus can move the focus between its edits.
    dialog.SHOW();
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_NAME));
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_NOTE));
    // At least two changes are required, because showing the dialog may already have produced
    // some; only the last two are checked.
    ASSERT_GE(dialog.focusChanges.size(), 2u);
    EXPECT_EQ(dialog.focusChanges.back(), true);                            // ID_NOTE gained it
    EXPECT_EQ(dialog.focusChanges[dialog.focusChanges.size() - 2], false);  // ID_NAME lost it
}

TEST(Control, ButtonClickCallsTheWindowMethodNamedAfterTheButton) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    ::SendMessageA(::GetDlgItem(dialog.HANDLE(), ID_APPLY), BM_CLICK, 0, 0);
    // BM_CLICK on the apply button reaches the dialog's method named after the button, counted by
    // applyCalls.
    EXPECT_EQ(dialog.applyCalls, 1);

    // A button whose name no method has is clicked without effect.
    dialog.apply->NAMESYM("BUTTONNOTTHERE"_sym);
    ::SendMessageA(::GetDlgItem(dialog.HANDLE(), ID_APPLY), BM_CLICK, 0, 0);
    // Renamed to a name no method has, a click leaves the count at 1 and the dialog still active.
    EXPECT_EQ(dialog.applyCalls, 1);
    EXPECT_TRUE(dialog.ACTIVE());
}

TEST(Control, BackgroundBrushColoursTheControl) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    auto brush = std::make_shared<BRUSH>(COLOR(4));
    dialog.name->BACKGROUND(brush);
    HDC dc = ::GetDC(dialog.name->HANDLE());
    // For its edit, the dialog answers WM_CTLCOLOREDIT with the edit's background brush and sets
    // the DC's background colour to the value checked below.
    const LRESULT answer = ::SendMessageA(dialog.HANDLE(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(dialog.name->HANDLE()));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(answer), brush->HANDLE());
    EXPECT_EQ(::GetBkColor(dc), RGB(255, 0, 0));
    ::ReleaseDC(dialog.name->HANDLE(), dc);
}

TEST(Control, MissingTemplateItemGivesNoHandle) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // Id 999 is not in the dialog's template, so attaching yields a null handle instead of
    // failing.
    CONTROL missing(&dialog, 999);
    EXPECT_EQ(missing.HANDLE(), nullptr);
}

TEST(CanvasCoordinates, OriginsCountFromTheBottomLeftOfTheOwner) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    RECT client{};
    ::GetClientRect(dialog.HANDLE(), &client);
    struct Case {
        POINT origin;
        DIMENSION size;
    };
    // Three cases: one at the canvas origin, one inside, and one whose top edge meets the client
    // top (origin.Y is client.bottom - 12 with a height of 12).
    const Case cases[] = {{{0, 0}, {40, 20}}, {{10, 25}, {50, 30}}, {{5, client.bottom - 12}, {30, 12}}};
    for (const auto& c : cases) {
        CONTROL control(&dialog, 900, c.origin, c.size, "STATIC", WS_VISIBLE);
        ASSERT_NE(control.HANDLE(), nullptr);
        RECT placed{};
        ::GetWindowRect(control.HANDLE(), &placed);
        ::MapWindowPoints(HWND_DESKTOP, dialog.HANDLE(), reinterpret_cast<::POINT*>(&placed), 2);
        SCOPED_TRACE(c.origin.Y);
        EXPECT_EQ(placed.left, c.origin.X);
        // For example, with a client height of 200 and origin.Y of 25, the bottom edge lands at
        // 175 in client coordinates.
        EXPECT_EQ(placed.bottom, client.bottom - c.origin.Y) << "the bottom edge sits origin.Y above the canvas bottom";
        EXPECT_EQ(control.ORIGIN(), c.origin);
        EXPECT_EQ(control.SIZE(), c.size);
    }
}

TEST(CanvasCoordinates, MovingKeepsTheBottomLeftConvention) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.ORIGIN({30, 40});
    EXPECT_EQ(dialog.ORIGIN(), (POINT{30, 40}));
    RECT rect{};
    ::GetWindowRect(dialog.HANDLE(), &rect);
    // For a top-level window the origin counts from the screen's bottom, so Y = 40 puts the
    // window's bottom edge 40 pixels above the screen height.
    EXPECT_EQ(rect.bottom, ::GetSystemMetrics(SM_CYSCREEN) - 40) << "a top-level window counts from the screen";

    dialog.SIZE({300, 200});
    EXPECT_EQ(dialog.SIZE(), (DIMENSION{300, 200}));
    EXPECT_EQ(dialog.ORIGIN(), (POINT{30, 40})) << "resizing keeps the bottom-left corner";

    // A child's origin, set after its owner moved and resized, still reads back unchanged.
    dialog.name->ORIGIN({7, 9});
    EXPECT_EQ(dialog.name->ORIGIN(), (POINT{7, 9}));
}

}  // namespace
}  // namespace brinsolate::test
