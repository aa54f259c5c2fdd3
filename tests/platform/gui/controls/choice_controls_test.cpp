// Tab control, spinner, month calendar and progress bar: user actions reach
// the owner's hooks, and the values read back as they were set.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "platform/gui/icon.h"
#include "platform/gui/imagelist.h"

namespace brinsolate::test {
namespace {

using Hooks = std::vector<std::string>;

// A page of a tab: a child window of the dialog.
class Page : public WINDOW {
public:
    // The style is WS_CHILD alone, so the page's visibility in the tests below comes from the tab
    // control's selection.
    explicit Page(WINDOW& owner) { CreateFramed(&owner, WS_CHILD, 0, owner.HANDLE(), 0); }
};

// Presses and releases the left button at a client point of `window`.
void ClickAt(HWND window, int x, int y) {
    ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Three tabs are set up: the first two have pages and the third has none.
struct Tabs : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        member = std::make_unique<Page>(dialog);
        card = std::make_unique<Page>(dialog);
        // The first tab appended becomes the selected one, as the first test checks before any
        // SELECTTAB.
        dialog.tabs->APPENDTAB("MEMBER"_sym, "&Member", member.get());
        dialog.tabs->APPENDTAB("CARD"_sym, "Card", card.get());
        dialog.tabs->APPENDTAB("NOTES"_sym, "Notes");
    }
    CONTROLSDIALOG dialog;
    // The pages belong to the fixture rather than the dialog, so a test can destroy one while its
    // tab remains. Members are destroyed in reverse order, so the pages go before the dialog.
    std::unique_ptr<Page> member, card;
};

TEST_F(Tabs, SelectionShowsThePageOfTheSelectedTabOnly) {
    TABCONTROL& tabs = *dialog.tabs;
    EXPECT_EQ(tabs.SELECTEDTAB(), "MEMBER"_sym);
    dialog.SHOW();
    EXPECT_TRUE(member->ISVISIBLE());
    EXPECT_FALSE(card->ISVISIBLE());

    EXPECT_TRUE(tabs.SELECTTAB("CARD"_sym));
    EXPECT_EQ(tabs.SELECTEDTAB(), "CARD"_sym);
    EXPECT_FALSE(member->ISVISIBLE());
    EXPECT_TRUE(card->ISVISIBLE());
    RECT page{}, control{};
    ::GetWindowRect(card->HANDLE(), &page);
    ::GetWindowRect(tabs.HANDLE(), &control);
    // The page's top sits below the control's top, which leaves the tab headers uncovered.
    EXPECT_TRUE(page.top > control.top && page.bottom <= control.bottom) << "the page covers the display area";

    EXPECT_TRUE(tabs.SELECTTAB("NOTES"_sym));
    EXPECT_FALSE(card->ISVISIBLE()) << "a tab without page hides the others";
    // An unknown symbol returns false and leaves the current selection as it was.
    EXPECT_FALSE(tabs.SELECTTAB("MISSING"_sym));
    EXPECT_EQ(tabs.SELECTEDTAB(), "NOTES"_sym);
    EXPECT_TRUE(dialog.hooks.empty()) << "a selection by code raises no hook";

    card.reset();  // a page that goes before its tab is passed over
    EXPECT_TRUE(tabs.SELECTTAB("CARD"_sym));
    EXPECT_TRUE(tabs.SELECTTAB("MEMBER"_sym));
    EXPECT_TRUE(member->ISVISIBLE());
}

TEST_F(Tabs, ClickOnATabRaisesTabSelect) {
    dialog.SHOW();
    RECT second{};
    ::SendMessageA(dialog.tabs->HANDLE(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    ClickAt(dialog.tabs->HANDLE(), (second.left + second.right) / 2, (second.top + second.bottom) / 2);
    EXPECT_EQ(dialog.tabs->SELECTEDTAB(), "CARD"_sym);
    // The hook carries the tab control's id, ID_TABS, which is 106.
    EXPECT_EQ(dialog.hooks, (Hooks{"TABSELECT 106"}));
    EXPECT_TRUE(card->ISVISIBLE());
}

TEST_F(Tabs, PageListNamesTabsInOrder) {
    TABCONTROL& tabs = *dialog.tabs;
    // There is one entry per tab in append order, and each entry is an array whose first element
    // is the tab's symbol.
    ASSERT_EQ(tabs.TABPAGES().Size(), 3u);
    EXPECT_EQ(tabs.TABPAGES()[2].AsArray()[0], Value("NOTES"_sym));
    EXPECT_EQ(tabs.GetIndexFromSymbol_("MEMBER"_sym), 0);
    EXPECT_EQ(tabs.GetIndexFromSymbol_("NOTES"_sym), 2);
    EXPECT_EQ(tabs.GetIndexFromSymbol_("MISSING"_sym), -1);
}

TEST_F(Tabs, TipsAndPicturesPerTab) {
    TABCONTROL& tabs = *dialog.tabs;
    tabs.CHANGETIPTEXT("CARD"_sym, "Card of the member");
    EXPECT_EQ(tabs.TipText("CARD"_sym), "Card of the member");
    EXPECT_EQ(tabs.TipText("MEMBER"_sym), "");
    tabs.CHANGETIPTEXT("MISSING"_sym, "nothing");  // no tab, no tip, no failure

    // The list holds two 16 by 16 images, ICON_BOOK first.
    auto images = std::make_shared<IMAGELIST>(2, DIMENSION{16, 16});
    images->ADD(ICON("ICON_BOOK"));
    images->ADD(ICON("ICON_BOOKOPEN"));
    tabs.IMAGELIST(images);
    // Picture numbers count from 1, so picture 2 is stored as item image index 1.
    tabs.SETTABIMAGE("CARD"_sym, 2);
    TCITEMA item{};
    item.mask = TCIF_IMAGE;
    ::SendMessageA(tabs.HANDLE(), TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 1) << "picture 2 is the list's second image";
    EXPECT_EQ(::SendMessageA(tabs.HANDLE(), TCM_GETIMAGELIST, 0, 0), reinterpret_cast<LRESULT>(images->HANDLE()));
}

TEST(Spinner, ArrowClickRaisesVerticalSpinAndMovesWithinTheRange) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    VERTICALSPINNER& spinner = *dialog.spinner;
    spinner.RANGE(1, 3);
    EXPECT_EQ(spinner.RANGE(), (std::pair<int, int>{1, 3}));
    // The bound edit is the client whose caption follows the spinner's position.
    spinner.CLIENT(dialog.spinnerEdit);
    spinner.VALUE(Value(2));
    EXPECT_EQ(spinner.POSITION(), 2);

    RECT area{};
    ::GetClientRect(spinner.HANDLE(), &area);
    // A point two pixels below the control's top lands on the upper arrow, which raises the
    // position from 2 to 3.
    ClickAt(spinner.HANDLE(), area.right / 2, 2);  // the upper arrow
    EXPECT_EQ(spinner.POSITION(), 3);
    EXPECT_EQ(dialog.spinnerEdit->CAPTION(), "3") << "the client shows the position";
    // 107 is ID_SPIN.
    EXPECT_EQ(dialog.hooks, (Hooks{"VERTICALSPIN 107"}));

    // The requested 10 lies above the maximum of 3 and reads back as 3.
    spinner.POSITION(10);
    EXPECT_EQ(spinner.POSITION(), 3) << "kept within the range";
}

TEST(MonthCalendar, SelectedDateReadsBackAndAClickRaisesTheHook) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    MONTHCALENDAR& calendar = *dialog.calendar;
    const Date day = Date::FromYMD(2024, 2, 29);
    EXPECT_TRUE(calendar.SELECTEDDATE(day));
    EXPECT_EQ(calendar.VALUE(), Value(day));
    // The refused date leaves the leap day selected, as the next check shows.
    EXPECT_FALSE(calendar.SELECTEDDATE(Date())) << "the empty date is refused";
    EXPECT_EQ(calendar.SELECTEDDATE(), day);
    EXPECT_TRUE(dialog.hooks.empty());

    // Click on the first other day the calendar shows.
    RECT area{};
    ::GetClientRect(calendar.HANDLE(), &area);
    // This scans the client area on a 4-pixel grid, and both loops stop as soon as a click has
    // recorded a hook.
    for (int y = area.top; y < area.bottom && dialog.hooks.empty(); y += 4)
        for (int x = area.left; x < area.right && dialog.hooks.empty(); x += 4) {
            MCHITTESTINFO hit{};
            hit.cbSize = sizeof hit;
            hit.pt = {x, y};
            ::SendMessageA(calendar.HANDLE(), MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            // Only a February date cell other than the 29th is clicked. Cells of neighbouring
            // months can show too, and skipping them keeps the month check at the end true.
            if (hit.uHit == MCHT_CALENDARDATE && hit.st.wDay != 29 && hit.st.wMonth == 2)
                ClickAt(calendar.HANDLE(), x, y);
        }
    ASSERT_FALSE(dialog.hooks.empty());
    // 109 is ID_CALENDAR.
    EXPECT_EQ(dialog.hooks.front(), "MONTHCALSELECTIONCHANGED 109");
    EXPECT_NE(calendar.SELECTEDDATE(), day);
    EXPECT_EQ(calendar.SELECTEDDATE().Month(), 2);
}

TEST(ProgressBar, PositionStaysWithinTheRange) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    PROGRESSBAR& bar = *dialog.progress;
    struct Case {
        int set, shown;
    };
    // With the default range the values clamp to 0..100: 150 reads back as 100 and -5 as 0.
    const Case cases[] = {{40, 40}, {100, 100}, {150, 100}, {-5, 0}};
    for (const auto& c : cases) {
        bar.POSITION(c.set);
        EXPECT_EQ(bar.POSITION(), c.shown) << c.set;
    }
    // Once the range widens to 250, a position of 250 is no longer cut down to 100.
    bar.RANGE(0, 250);
    bar.POSITION(250);
    EXPECT_EQ(bar.POSITION(), 250);
}

}  // namespace
}  // namespace brinsolate::test
