// Status bar items by name, the time item, and the text box.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/controls/text_box.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

std::string ItemText(const STATUSBAR& bar, int index) {
    char text[256] = {};
    ::SendMessageA(bar.HANDLE(), SB_GETTEXTA, index, reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<int> RightEdges(const STATUSBAR& bar) {
    std::vector<int> edges(size_t(::SendMessageA(bar.HANDLE(), SB_GETPARTS, 0, 0)));
    ::SendMessageA(bar.HANDLE(), SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    return edges;
}

TEST(StatusBar, ItemsAreWrittenAndReadByName) {
    RecordingServices seam;
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    STATUSBAR& bar = *dialog.OwnControl(std::make_unique<STATUSBAR>(&dialog));
    bar.ADDITEM(STATUSBARITEM("INFO"_sym, 1000));
    bar.ADDITEM(STATUSBARITEM("TANGGAL"_sym, 70));
    bar.DISPLAYTIME();
    bar.ADDITEM(STATUSBARITEM("FREERESOURCES"_sym, 170));

    bar.SETTEXT(" Ready", "INFO"_sym);
    bar.SETTEXT("04/04/2024", "TANGGAL"_sym);
    bar.SETTEXT("lost", "NOSUCHITEM"_sym);
    EXPECT_EQ(bar.GETTEXT("INFO"_sym), " Ready");
    EXPECT_EQ(bar.GETTEXT("TANGGAL"_sym), "04/04/2024");
    EXPECT_EQ(bar.GETTEXT("FREERESOURCES"_sym), "");
    EXPECT_EQ(bar.GETTEXT("NOSUCHITEM"_sym), "");
    EXPECT_EQ(ItemText(bar, 2), "10:20:30") << "the time item, after the date";

    const std::vector<int> edges = RightEdges(bar);
    ASSERT_EQ(edges.size(), 4u);
    RECT client{};
    ::GetClientRect(bar.HANDLE(), &client);
    EXPECT_EQ(edges[2], client.right - 170) << "later items keep their widths at the right end";
    EXPECT_EQ(edges[1] - edges[0], 70);
    EXPECT_GT(edges[0], 0) << "the first item takes the room left";
}

TEST(StatusBar, TimeItemFollowsTheClock) {
    RecordingServices seam;
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    STATUSBAR& bar = *dialog.OwnControl(std::make_unique<STATUSBAR>(&dialog));
    bar.ADDITEM(STATUSBARITEM("INFO"_sym, 100));
    bar.DISPLAYTIME();
    bar.DISPLAYTIME();  // once only
    EXPECT_EQ(RightEdges(bar).size(), 2u);
    seam.now.second = 31;
    ::SendMessageA(bar.HANDLE(), WM_TIMER, 0x7151, 0);
    EXPECT_EQ(ItemText(bar, 1), "10:20:31");
}

TEST(TextBox, ShowsItsMessageAndAnswersTheButton) {
    RecordingServices seam;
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
    EXPECT_EQ(seam.messageBoxes[0].owner, reinterpret_cast<uintptr_t>(dialog.HANDLE()));
}

}  // namespace
}  // namespace brinsolate::test
