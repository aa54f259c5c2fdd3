// The framework's tab control shows the shared images: the closed book on
// every new tab, the open book on the tab that code selects away from.
#include <gtest/gtest.h>

#include "graphics/pictures/global_image_list.h"
#include "platform/gui/dialog_window.h"
#include "windows/controls/framework_tab_control.h"

namespace brinsolate {
namespace {

// The 1-based image a tab shows; 0 for none.
int ImageOf(const TABCONTROL& tabs, Symbol name) {
    // Only the image field is requested. The control numbers images from 0 and reports -1 for no
    // image, so adding 1 gives the 1-based value, with 0 for none.
    TCITEMA item{};
    item.mask = TCIF_IMAGE;
    ::SendMessageA(tabs.HANDLE(), TCM_GETITEMA, tabs.GetIndexFromSymbol_(name), reinterpret_cast<LPARAM>(&item));
    return item.iImage + 1;
}

class FrameworkTabs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog_.INIT(nullptr, "SmallControlsDialog", false)); }
    // The dialog takes ownership of the new control, id 300. The reference stays valid while the
    // fixture's dialog lives.
    _TABCONTROL& Tabs(DWORD style = WS_TABSTOP) {
        return *dialog_.OwnControl(
            std::make_unique<_TABCONTROL>(&dialog_, 300, POINT{0, 0}, DIMENSION{300, 60}, style));
    }
    DIALOGWINDOW dialog_;
};

TEST_F(FrameworkTabs, ShowTheSharedImages) {
    _TABCONTROL& tabs = Tabs();
    // The control uses the program-wide list, both through its own accessor and as the list the
    // window itself reports.
    EXPECT_EQ(tabs.IMAGELIST(), GLOBALIMAGELIST());
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(::SendMessageA(tabs.HANDLE(), TCM_GETIMAGELIST, 0, 0)),
              GLOBALIMAGELIST()->HANDLE());
    // The 3 passed for FIRST does not change its image: every new tab starts at 1.
    tabs.APPENDTAB("FIRST"_sym, "First", nullptr, 3);
    tabs.APPENDTAB("SECOND"_sym, "Second");
    tabs.APPENDTAB("THIRD"_sym, "Third");
    for (const Symbol name : {"FIRST"_sym, "SECOND"_sym, "THIRD"_sym}) EXPECT_EQ(ImageOf(tabs, name), 1);

    // Selecting THIRD from code gives image 5 to FIRST, the tab selected before. The newly
    // selected tab keeps 1. The next selection moves 5 on to THIRD.
    tabs.SELECTTAB("THIRD"_sym);
    EXPECT_EQ(ImageOf(tabs, "FIRST"_sym), 5) << "the tab selected when the selection came";
    EXPECT_EQ(ImageOf(tabs, "THIRD"_sym), 1);
    tabs.SELECTTAB("SECOND"_sym);
    EXPECT_EQ(ImageOf(tabs, "THIRD"_sym), 5);
    EXPECT_EQ(ImageOf(tabs, "SECOND"_sym), 1);
}

TEST_F(FrameworkTabs, SetTheTabSize) {
    _TABCONTROL& tabs = Tabs(WS_TABSTOP | TCS_FIXEDWIDTH);
    tabs.APPENDTAB("FIRST"_sym, "First");
    // With TCS_FIXEDWIDTH, the first tab's item rectangle must measure exactly 90 by 30.
    tabs.SETTABSIZE(90, 30);
    RECT area{};
    ::SendMessageA(tabs.HANDLE(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(area.right - area.left, 90);
    EXPECT_EQ(area.bottom - area.top, 30);
}

// The inner block destroys a dialog and its tab control. They must give up their share of the
// global list without changing its nine images.
TEST_F(FrameworkTabs, LeaveTheSharedListWhenTheyGo) {
    {
        DIALOGWINDOW dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, "SmallControlsDialog", false));
        dialog.OwnControl(std::make_unique<_TABCONTROL>(&dialog, 300, POINT{0, 0}, DIMENSION{300, 60}))
            ->APPENDTAB("ONLY"_sym, "Only");
    }
    EXPECT_EQ(GLOBALIMAGELIST().use_count(), 2) << "the program's holder and this call";
    EXPECT_EQ(GLOBALIMAGELIST()->IMAGECOUNT(), 9);
}

}  // namespace
}  // namespace brinsolate
