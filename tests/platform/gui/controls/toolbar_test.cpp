// Toolbar buttons: a click reaches the owner as the menu command of the
// button, and the tip of a button is answered from its entry in TIPSTEXT.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/controls/toolbar.h"

namespace brinsolate::test {
namespace {

// This dialog keeps the item id of every menu command it receives, in order.
class MenuDialog : public CONTROLSDIALOG {
public:
    void MENUCOMMAND(MENUCOMMANDEVENT& e) override { items.push_back(e.ITEMID()); }
    std::vector<int> items;
};

struct Toolbar : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        toolbar = dialog.OwnControl(std::make_unique<TOOLBAR>(&dialog));
        // The bitmap strip holds one image, and both buttons use it as image 1.
        strip = std::make_shared<BITMAP>("BMPOK", LR_LOADMAP3DCOLORS);
        toolbar->BITMAP(strip);
        toolbar->IMAGECOUNT(1);
        // The second button is appended without tip text, so its entry's tip starts empty.
        toolbar->APPENDITEM(1, 58001, "Open");
        toolbar->APPENDITEM(1, 58002);
    }
    // The tip the owner's window answers for the button of `menuItemId`.
    std::string AskTip(int menuItemId, int room = 80) {
        // The buffer is preset to "unchanged", so an empty result shows that the owner wrote an
        // empty tip instead of leaving the buffer alone.
        char text[80] = "unchanged";
        NMTBGETINFOTIPA request{};
        // The request reaches the dialog as a WM_NOTIFY from the toolbar, which is how a real
        // toolbar would ask.
        request.hdr = {toolbar->HANDLE(), UINT_PTR(toolbar->CONTROLID()), UINT(TBN_GETINFOTIPA)};
        request.pszText = text;
        request.cchTextMax = room;
        // iItem carries the button's command id, not its index.
        request.iItem = menuItemId;
        ::SendMessageA(dialog.HANDLE(), WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
        return text;
    }
    MenuDialog dialog;
    TOOLBAR* toolbar = nullptr;
    std::shared_ptr<BITMAP> strip;
};

TEST_F(Toolbar, ClickRaisesTheMenuCommandOfTheButton) {
    dialog.SHOW();
    RECT second{};
    // Index 1 is the second button, whose command id is 58002.
    ASSERT_TRUE(::SendMessageA(toolbar->HANDLE(), TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second)));
    const LPARAM at = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    ::SendMessageA(toolbar->HANDLE(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(toolbar->HANDLE(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(dialog.items, std::vector<int>{58002});
    EXPECT_TRUE(dialog.hooks.empty()) << "not a button click of the window";
}

TEST_F(Toolbar, TipsComeFromTheEntriesAndMayBeRewritten) {
    ASSERT_EQ(toolbar->TIPSTEXT().size(), 2u);
    EXPECT_EQ(toolbar->TIPSTEXT()[1].MENUITEMID, 58002);
    EXPECT_EQ(AskTip(58001), "Open");
    EXPECT_EQ(AskTip(58002), "");
    toolbar->TIPSTEXT()[1].TIPTEXT = "Close the window";
    EXPECT_EQ(AskTip(58002), "Close the window");
    // A room of 6 leaves five characters plus the terminator: "Close".
    EXPECT_EQ(AskTip(58002, 6), "Close") << "cut to the room given";
    EXPECT_EQ(AskTip(59999), "") << "a button without entry has no tip";
}

}  // namespace
}  // namespace brinsolate::test
