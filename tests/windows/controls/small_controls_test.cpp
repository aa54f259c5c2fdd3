// The tab control's additions, the spinner bound to an edit, the filled
// group box and the framework's shell window, on a real dialog.
#include <gtest/gtest.h>

#include "platform/gui/brush.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/gui/dialog_window.h"
#include "windows/controls/filled_group_box.h"
#include "windows/controls/framework_shell_window.h"
#include "windows/controls/framework_spinner.h"

namespace brinsolate {
namespace {

// The id the edit control is attached under; the spinner test binds to it.
constexpr int kEditId = 101;

class SmallControls : public ::testing::Test {
protected:
    // Each test starts with a fresh dialog that already owns the edit at kEditId.
    void SetUp() override {
        ASSERT_TRUE(dialog_.INIT(nullptr, "SmallControlsDialog", false));
        edit_ = dialog_.OwnControl(std::make_unique<CONTROL>(&dialog_, kEditId));
    }
    // Adds one tab per name, with the name as its symbol and "Tab " plus the name as its caption.
    // For example, "LAST" gets the caption "Tab LAST".
    TABCONTROL& Tabs(std::initializer_list<const char*> names) {
        auto* tabs = dialog_.OwnControl(std::make_unique<TABCONTROL>(&dialog_, 300, POINT{0, 0}, DIMENSION{300, 60}));
        for (const char* name : names) tabs->APPENDTAB(Symbol(name), std::string("Tab ") + name);
        return *tabs;
    }

    DIALOGWINDOW dialog_;
    CONTROL* edit_ = nullptr;
};

// Stepping stops at either end. Next from the last tab and previous from the first leave the
// selection as it is, and a lone tab never moves.
TEST_F(SmallControls, TabsStepWithoutWrappingAround) {
    TABCONTROL& tabs = Tabs({"FIRST", "MIDDLE", "LAST"});
    tabs.SELECTTAB("LAST"_sym);
    tabs.GOTONEXTTAB();
    EXPECT_EQ(tabs.SELECTEDTAB(), "LAST"_sym) << "the last tab stays";
    tabs.GOTOPREVTAB();
    EXPECT_EQ(tabs.SELECTEDTAB(), "MIDDLE"_sym);
    tabs.GOTOPREVTAB();
    tabs.GOTOPREVTAB();
    EXPECT_EQ(tabs.SELECTEDTAB(), "FIRST"_sym) << "the first tab stays";
    tabs.GOTONEXTTAB();
    EXPECT_EQ(tabs.SELECTEDTAB(), "MIDDLE"_sym);

    TABCONTROL& single = Tabs({"ONLY"});
    single.SELECTTAB("ONLY"_sym);
    single.GOTONEXTTAB();
    single.GOTOPREVTAB();
    EXPECT_EQ(single.SELECTEDTAB(), "ONLY"_sym);
}

TEST_F(SmallControls, TabsAreFoundRenamedAndRecaptioned) {
    TABCONTROL& tabs = Tabs({"FIRST", "LAST"});
    EXPECT_TRUE(tabs.ISTABEXIST("FIRST"_sym));
    EXPECT_TRUE(tabs.ISTABEXIST("LAST"_sym));
    EXPECT_FALSE(tabs.ISTABEXIST("NONE"_sym));
    EXPECT_EQ(tabs.GETTABCAPTION("LAST"_sym), "Tab LAST");
    EXPECT_EQ(tabs.GETTABCAPTION("NONE"_sym), "");

    // Renaming returns the tab's 1-based position, 2 for the second of two, or 0 when no tab has
    // the old symbol. The first element of each TABPAGES entry is the tab's symbol.
    EXPECT_EQ(tabs.SETTABSYMBOL("LAST"_sym, "RENAMED"_sym), 2);
    EXPECT_EQ(tabs.TABPAGES()[1].AsArray()[0].AsSymbol(), "RENAMED"_sym);
    EXPECT_FALSE(tabs.ISTABEXIST("LAST"_sym));
    EXPECT_EQ(tabs.SETTABSYMBOL("NONE"_sym, "OTHER"_sym), 0);
    EXPECT_EQ(tabs.TABPAGES().Size(), 2u);

    // The caption keeps its ampersand, but the tip text drops it.
    EXPECT_TRUE(tabs.SETTABCAPTION("FIRST"_sym, "&Members"));
    EXPECT_EQ(tabs.GETTABCAPTION("FIRST"_sym), "&Members") << "the ampersand underlines the M";
    EXPECT_EQ(tabs.TipText("FIRST"_sym), "Members");
    EXPECT_FALSE(tabs.SETTABCAPTION("NONE"_sym, "x"));
}

TEST_F(SmallControls, SpinnerWritesItsPositionIntoTheBoundEdit) {
    auto* spinner =
        dialog_.OwnControl(std::make_unique<_VERTICALSPINNER>(&dialog_, 400, POINT{80, 10}, DIMENSION{12, 20}));
    // Sets the position, then sends the dialog the WM_VSCROLL thumb message, carrying the
    // spinner's handle, that a user's spin would produce.
    const auto spin = [&](int position) {
        spinner->POSITION(position);
        ::SendMessageA(dialog_.HANDLE(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                       reinterpret_cast<LPARAM>(spinner->HANDLE()));
    };
    edit_->CAPTION("unchanged");
    spin(3);
    EXPECT_EQ(edit_->CAPTION(), "unchanged") << "no edit bound: spins are ignored";

    // SLE binds the edit and returns it. From then on, each spin writes its position as text into
    // the edit.
    EXPECT_EQ(spinner->SLE(edit_), edit_);
    spin(42);
    EXPECT_EQ(edit_->CAPTION(), "42");
    // start begins at 1, so a 0 after the call shows that the reply overwrote it.
    DWORD start = 1, end = 0;
    ::SendMessageA(edit_->HANDLE(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u) << "the whole text is selected";
}

TEST_F(SmallControls, FilledGroupBoxPaintsAFramedBoxBelowItsTopSixPixels) {
    auto* box =
        dialog_.OwnControl(std::make_unique<_GBFILLED>(&dialog_, 500, POINT{10, 10}, DIMENSION{80, 40}, "Caption"));
    box->BACKGROUND(std::make_shared<BRUSH>(COLOR(0, 128, 0)));
    // The box is shown and then repainted at once, so the pixels are read from its own DC after a
    // complete paint.
    dialog_.SHOW();
    ::InvalidateRect(box->HANDLE(), nullptr, TRUE);
    ::UpdateWindow(box->HANDLE());
    HDC dc = ::GetDC(box->HANDLE());
    // y = 6 is the frame's top edge and x = 0 its left edge. (40, 20) lies inside the frame, and y
    // = 3 is in the six rows above it, which the fill leaves alone.
    EXPECT_EQ(::GetPixel(dc, 40, 6), RGB(0, 0, 0)) << "the frame's top";
    EXPECT_EQ(::GetPixel(dc, 0, 20), RGB(0, 0, 0)) << "the frame's left";
    EXPECT_EQ(::GetPixel(dc, 40, 20), RGB(0, 128, 0)) << "filled with the background";
    EXPECT_NE(::GetPixel(dc, 40, 3), RGB(0, 128, 0)) << "nothing above the frame";
    ::ReleaseDC(box->HANDLE(), dc);
}

// The framework shell registers its own class name, and INIT gives it an MDI client window.
TEST(FrameworkShellWindow, IsAShellWindowUnderItsOwnName) {
    _SHELLWINDOW shell;
    ASSERT_TRUE(shell.INIT(nullptr));
    EXPECT_EQ(shell.ClassName(), "_SHELLWINDOW");
    EXPECT_NE(shell.MdiClientHandle(), nullptr);
}

}  // namespace
}  // namespace brinsolate
