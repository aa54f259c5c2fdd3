// The check-box column: clicks and the Space key command, the owner's hook
// counts, the ranges, switching off and on, and CHECKALL keeping the record.
#include "grid_test_window.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

class CheckColumn : public GridWindowTest {
protected:
    // Shows 20 records, switches the check column on with a COLOR and a BRUSH, and binds Space
    // with no modifiers to the grid's BROWSERCHECKCOLUMN. The hook count is cleared only after
    // Settle, so events from set-up do not count.
    void SetUp() override {
        GridWindowTest::SetUp();
        Show(HistoryTable(20), {"ID", "CATATAN"});
        grid = window.grid;
        grid->SETCHECKBOXES(true, 1, Value(ObjectRef(std::make_shared<COLOR>(0))),
                            Value(ObjectRef(std::make_shared<BRUSH>(COLOR(2)))));
        grid->KEYCOMMAND().ADD(std::make_shared<BKEYCOMMAND>(VK_SPACE, false, false, false, false, RefTo(grid),
                                                             Symbol("BROWSERCHECKCOLUMN")));
        Settle();
        window.checkEvents = 0;
    }
    // Answers -1 when there is no context menu at place 2, otherwise the item count of its first
    // submenu.
    int PopupItems() const {
        const auto menu = grid->GETCONTEXTMENU(2);
        return menu ? ::GetMenuItemCount(menu->GETSUBMENU(0)) : -1;
    }
    CountingGrid* grid = nullptr;
};

TEST_F(CheckColumn, TheColumnStandsFirstFrozenAndItsItemsAreAddedOnce) {
    // The check column is open column 1, and the grid freezes one column for it.
    EXPECT_EQ(grid->GETOPENCOLUMN(1), static_cast<BDATACOLUMN*>(grid->CheckColumn().get()));
    EXPECT_EQ(grid->FREEZE(), 1);
    EXPECT_EQ(grid->CHECKBOXES(), true);
    // The check column's menu ends up with two items once its leading separator is removed.
    // Switching it on a second time must not add them again.
    EXPECT_EQ(PopupItems(), 2);  // the leading separator is removed
    grid->SETCHECKBOXES(true, 1);
    EXPECT_EQ(PopupItems(), 2);
    // Switching on twice still leaves a single colour condition.
    EXPECT_EQ(grid->COLORCONDITION().Conditions().size(), 1u);
}

TEST_F(CheckColumn, HookCountsPerWayOfTicking) {
    struct Case {
        const char* way;
        std::function<void()> tick;
        int events;
    };
    // Each case resets the count but not the ticks, so the ticks of one case are still there in
    // the next. Between them these cases give 2 events for a click, 1 for Space, 21 for CHECKALL
    // on 20 records, 2 for UNCHECKALL, and 1 for BROWSERCHECKCOLUMN, which also returns 0.
    const Case cases[] = {
        {"click on the check column",
         [&] {
             const ::POINT at = CellOnScreen(*grid, 1, 2);
             testing::MovePointerToScreen(at.x, at.y);
             testing::LeftButton(true);
             testing::LeftButton(false);
             // A click on the check column makes two hook events, so the pump waits for both.
             testing::PumpUntil([&] { return window.checkEvents >= 2; });
         },
         2},
        {"Space",
         [&] {
             TypeKey(VK_SPACE);
             testing::PumpUntil([&] { return window.checkEvents >= 1; });
         },
         1},
        {"CHECKALL", [&] { grid->CHECKALL(); }, 21},
        {"UNCHECKALL", [&] { grid->UNCHECKALL(); }, 2},
        {"BROWSERCHECKCOLUMN", [&] { EXPECT_EQ(grid->BROWSERCHECKCOLUMN(), 0); }, 1},
    };
    for (const auto& c : cases) {
        window.checkEvents = 0;
        c.tick();
        Settle();
        EXPECT_EQ(window.checkEvents, c.events) << c.way;
    }
}

TEST_F(CheckColumn, AClickOnAnotherColumnTicksNothing) {
    // Clicks column 2 on row 3: the record moves to 3, but nothing is ticked and the hook is not
    // called.
    const ::POINT at = CellOnScreen(*grid, 2, 3);
    testing::MovePointerToScreen(at.x, at.y);
    testing::LeftButton(true);
    testing::LeftButton(false);
    Settle();
    EXPECT_EQ(window.data->RECNO(), 3u);
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 0u);
    EXPECT_EQ(window.checkEvents, 0);
}

TEST_F(CheckColumn, RangesAnswerTheTickedRecordsAscending) {
    // Ticks 9, 3, 5 and 4 out of order. RECORDLIST still answers ascending ranges, [3, 5] and then
    // one starting at 9, and the record list is 3, 4, 5, 9.
    for (uint32_t r : {9u, 3u, 5u, 4u}) {
        window.data->GOTO(r);
        grid->CheckColumn()->CHECK();
    }
    const Array ranges = grid->CheckColumn()->RECORDLIST();
    ASSERT_EQ(ranges.Size(), 2u);
    EXPECT_EQ(ranges[0].AsArray()[0], Value(3));
    EXPECT_EQ(ranges[0].AsArray()[1], Value(5));
    EXPECT_EQ(ranges[1].AsArray()[0], Value(9));
    const Array picked = grid->CHECKBOXESSELECTEDRECORD();
    std::vector<int> numbers;
    for (const Value& v : picked.Items()) numbers.push_back(v.AsLong());
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5, 9}));
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 4u);

    // Switching the column off counts none as ticked but keeps the ticks, unfreezes it, empties
    // the menu and makes BROWSERCHECKCOLUMN return 1. Switching it on again brings back the count
    // of 4 and the two menu items.
    grid->SETCHECKBOXES(false, 1);
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 0u);  // off: none counted, ticks kept
    EXPECT_EQ(grid->CHECKBOXESSELECTEDRECORD().Size(), 4u);
    EXPECT_EQ(grid->FREEZE(), 0);
    EXPECT_EQ(PopupItems(), 0);
    EXPECT_EQ(grid->BROWSERCHECKCOLUMN(), 1);  // switched off: nothing toggled
    grid->SETCHECKBOXES(true, 1);
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 4u);
    EXPECT_EQ(PopupItems(), 2);
}

// CHECKALL goes through all 20 records but comes back to record 7, and the colour condition holds
// for a record such as 12.
TEST_F(CheckColumn, CheckAllTicksEveryRecordAndKeepsTheCurrentOne) {
    window.data->GOTO(7);
    grid->CHECKALL();
    EXPECT_EQ(window.data->RECNO(), 7u);
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 20u);
    EXPECT_TRUE(grid->COLORCONDITION().Conditions()[0]->Holds(*window.data, 12));
}

// A grid that never called SETCHECKBOXES has no check column, and both queries answer empty or
// zero. The app object is set before the window and cleared at the end.
TEST(CheckColumnWithoutGrid, NoColumnYetAnswersNoRecords) {
    _APP app;
    SetAppObject_(&app);
    GRIDTESTWINDOW window;
    ASSERT_TRUE(window.Create(HistoryTable(3), {"ID"}));
    EXPECT_EQ(window.grid->CHECKBOXESSELECTEDRECORD().Size(), 0u);
    EXPECT_EQ(window.grid->CHECKBOXESSELECTEDCOUNT(), 0u);
    SetAppObject_(nullptr);
}

}  // namespace
}  // namespace brinsolate::test
