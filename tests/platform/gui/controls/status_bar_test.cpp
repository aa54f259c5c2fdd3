// Status bar items by name, the time item, and the text box.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/controls/text_box.h"
#include "platform/gui/data_window.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

// The item's text is read into a 256-char buffer that starts as all zeros.
std::string ItemText(const STATUSBAR& bar, int index) {
    char text[256] = {};
    ::SendMessageA(bar.HANDLE(), SB_GETTEXTA, index, reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<int> RightEdges(const STATUSBAR& bar) {
    // The first SB_GETPARTS call, with a count of 0, returns the number of parts. The second call
    // fills one right edge per part.
    std::vector<int> edges(size_t(::SendMessageA(bar.HANDLE(), SB_GETPARTS, 0, 0)));
    ::SendMessageA(bar.HANDLE(), SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    return edges;
}

// A status bar on a dialog, with the clock at 10:20:30.
struct StatusBarOnDialog : ::testing::Test {
    // Members initialize in declaration order, so the recording services exist before the dialog
    // is created, and the bar is added only after Create has run.
    void SetUp() override { ASSERT_NE(bar.HANDLE(), nullptr); }
    RecordingServices seam;
    CONTROLSDIALOG dialog;
    bool created = dialog.Create();
    STATUSBAR& bar = *dialog.OwnControl(std::make_unique<STATUSBAR>(&dialog));
};

TEST_F(StatusBarOnDialog, ItemsAreWrittenAndReadByName) {
    bar.ADDITEM(STATUSBARITEM("INFO"_sym, 1000));
    bar.ADDITEM(STATUSBARITEM("TANGGAL"_sym, 70));
    // The time item is inserted here, after TANGGAL, so it becomes part 2.
    bar.DISPLAYTIME();
    bar.ADDITEM(STATUSBARITEM("FREERESOURCES"_sym, 170));

    bar.SETTEXT(" Ready", "INFO"_sym);
    bar.SETTEXT("04/04/2024", "TANGGAL"_sym);
    // An unknown name is ignored, and GETTEXT of an unknown name returns "".
    bar.SETTEXT("lost", "NOSUCHITEM"_sym);
    EXPECT_EQ(bar.GETTEXT("INFO"_sym), " Ready");
    EXPECT_EQ(bar.GETTEXT("TANGGAL"_sym), "04/04/2024");
    EXPECT_EQ(bar.GETTEXT("FREERESOURCES"_sym), "");
    EXPECT_EQ(bar.GETTEXT("NOSUCHITEM"_sym), "");
    EXPECT_EQ(ItemText(bar, 2), "10:20:30") << "the time item, after the date";

    const std::vector<int> edges = RightEdges(bar);
    // There are four parts: INFO, TANGGAL, the time item and FREERESOURCES.
    ASSERT_EQ(edges.size(), 4u);
    RECT client{};
    ::GetClientRect(bar.HANDLE(), &client);
    // The edges are right edges. Part 2 ends 170 pixels before the right side because
    // FREERESOURCES, 170 wide, comes after it. Part 1 ends 70 after part 0 because that is
    // TANGGAL's width.
    EXPECT_EQ(edges[2], client.right - 170) << "later items keep their widths at the right end";
    EXPECT_EQ(edges[1] - edges[0], 70);
    EXPECT_GT(edges[0], 0) << "the first item takes the room left";
}

TEST_F(StatusBarOnDialog, TimeItemFollowsTheClock) {
    bar.ADDITEM(STATUSBARITEM("INFO"_sym, 100));
    bar.DISPLAYTIME();
    bar.DISPLAYTIME();  // once only
    EXPECT_EQ(RightEdges(bar).size(), 2u);
    // The recorded clock moves one second ahead, and the timer message then makes the bar show the
    // new time.
    seam.now.second = 31;
    ::SendMessageA(bar.HANDLE(), WM_TIMER, 0x7151, 0);
    EXPECT_EQ(ItemText(bar, 1), "10:20:31");
}

TEST(StatusBar, DataWindowKeepsItsStatusBarBelowTheForm) {
    RecordingServices seam;
    DATAWINDOW window;
    ASSERT_TRUE(window.INIT(nullptr, "ControlsDialog"));
    EXPECT_EQ(window.STATUSBAR(), nullptr);
    window.ENABLESTATUSBAR(true);
    window.ENABLESTATUSBAR(true);  // the same bar
    STATUSBAR* bar = window.STATUSBAR();
    ASSERT_NE(bar, nullptr);
    bar->ADDITEM(STATUSBARITEM("INFO"_sym, 1000));
    bar->SETTEXT("Ready", "INFO"_sym);
    EXPECT_EQ(bar->GETTEXT("INFO"_sym), "Ready");

    window.SIZE({500, 400});
    RECT client{}, barRect{};
    ::GetClientRect(window.HANDLE(), &client);
    ::GetWindowRect(bar->HANDLE(), &barRect);
    ::MapWindowPoints(HWND_DESKTOP, window.HANDLE(), reinterpret_cast<::POINT*>(&barRect), 2);
    EXPECT_EQ(barRect.bottom, client.bottom) << "at the bottom";
    EXPECT_EQ(barRect.right - barRect.left, client.right) << "over the full width";
    // The frame lies at the client area's top left, so its coordinates are the window's.
    EXPECT_EQ(RectOnCanvas(window.SurfaceHandle()).bottom, barRect.top) << "the form's surface ends above the bar";

    window.ENABLESTATUSBAR(false);
    EXPECT_EQ(window.STATUSBAR(), bar) << "hidden, not destroyed";
    EXPECT_FALSE(::GetWindowLongPtrA(bar->HANDLE(), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(RectOnCanvas(window.SurfaceHandle()).bottom, client.bottom) << "the surface takes the bar's room back";
}

TEST(TextBox, ShowsItsMessageAndAnswersTheButton) {
    RecordingServices seam;
    // The queued IDNO is the answer the recorded message box gives, and SHOW returns it.
    seam.AnswerMessageBoxes({IDNO});
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    TEXTBOX box(&dialog, "BRINSOLATE", "Delete ?", MB_YESNO);
    box.MESSAGE("Delete the member ?");
    EXPECT_EQ(box.SHOW(), IDNO);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Delete the member ?");
    EXPECT_EQ(seam.messageBoxes[0].caption, "BRINSOLATE");
    EXPECT_EQ(seam.messageBoxes[0].style, uint32_t(MB_YESNO));
    // The owner is recorded as an integer, so the dialog's handle is cast to the same type for the
    // comparison.
    EXPECT_EQ(seam.messageBoxes[0].owner, reinterpret_cast<uintptr_t>(dialog.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
