// Column widths and row heights changed with the real mouse: a column by the
// right edge of its caption, a row by its lower edge in the frozen columns.
#include "grid_test_window.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

ModalScript::Step Pause(int ticks = 4) {
    auto left = std::make_shared<int>(ticks);
    return [left] { return --*left <= 0; };
}

// The grid's client point on the screen.
::POINT ClientPointOnScreen(const BBROWSER& grid, int x, int y) {
    ::POINT p{x, y};
    ::ClientToScreen(grid.HANDLE(), &p);
    return p;
}

class MouseSizing : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        Show();
        grid = window.grid;
        grid->ENABLESORTMAKER();
        Settle();
        grid->lineSteps = 0;
    }
    void Run(std::vector<ModalScript::Step> steps) {
        ModalScript script(std::move(steps));
        testing::PumpUntil([&] { return script.Finished(); }, 5000);
        EXPECT_TRUE(script.Finished());
        Settle();
    }
    // The right edge of an open column, in client coordinates.
    int RightEdge(int openColumn) const { return grid->GETEDITRECT(openColumn, 1, 0).right; }

    CountingGrid* grid = nullptr;
};

TEST_F(MouseSizing, DraggingACaptionEdgeWidensTheColumnWithoutSorting) {
    BDATACOLUMN& first = *grid->GETOPENCOLUMN(1);
    const int before = first.WIDTH;
    const int edge = RightEdge(1);
    const int y = grid->ICAPTIONHEIGHT() / 2;
    const uint32_t currentBefore = window.data->RecnoAt(1);
    Run({[&] { return PressAt(ClientPointOnScreen(*grid, edge, y)), true; }, Pause(),
         [&] { return MoveTo(ClientPointOnScreen(*grid, edge + 15, y)), true; }, Pause(),
         [&] {
             EXPECT_EQ(first.WIDTH, before + 15);  // the column follows the mouse
             return MoveTo(ClientPointOnScreen(*grid, edge + 30, y)), true;
         },
         Pause(), [&] { return Release(), true; }});
    EXPECT_EQ(first.WIDTH, before + 30);
    EXPECT_EQ(RightEdge(2) - RightEdge(1), grid->GETOPENCOLUMN(2)->WIDTH);  // the next column moved along
    EXPECT_EQ(window.data->RecnoAt(1), currentBefore);                      // no sort order was made

    // Narrower than the smallest width stops at it; the drag never moves the column's left edge.
    Run({[&] { return PressAt(ClientPointOnScreen(*grid, RightEdge(1), y)), true; }, Pause(),
         [&] { return MoveTo(ClientPointOnScreen(*grid, -40, y)), true; }, Pause(), [&] { return Release(), true; }});
    EXPECT_EQ(first.WIDTH, 4);
}

TEST_F(MouseSizing, ARowEdgeInTheFrozenColumnsSetsTheRowHeightThroughResizeRow) {
    grid->FREEZE(1);
    Settle();
    const int height = grid->ROWHEIGHT();
    const int x = RightEdge(1) / 2;
    const int edge = grid->ICAPTIONHEIGHT() + 2 * height;  // the lower edge of row 2
    Run({[&] { return PressAt(ClientPointOnScreen(*grid, x, edge)), true; }, Pause(),
         [&] { return MoveTo(ClientPointOnScreen(*grid, x, edge + 10)), true; }, Pause(),
         [&] {
             EXPECT_EQ(grid->ROWHEIGHT(), height + 10);  // the row follows the mouse
             return MoveTo(ClientPointOnScreen(*grid, x, edge + 20)), true;
         },
         Pause(), [&] { return Release(), true; }});
    EXPECT_EQ(grid->rowResizes, 1);             // the framework grid's RESIZEROW ran the sizing
    EXPECT_EQ(grid->ROWHEIGHT(), height + 20);  // the row's top stays, its lower edge follows
    EXPECT_EQ(grid->lineSteps, 0);              // the press did not become a drag-to-scroll
    EXPECT_EQ(grid->releases, 0);               // the sizing loop took the release
}

TEST_F(MouseSizing, ARowEdgeOutsideTheFrozenColumnsIsAnOrdinaryPress) {
    const int height = grid->ROWHEIGHT();
    const ::POINT at = ClientPointOnScreen(*grid, RightEdge(1) / 2, grid->ICAPTIONHEIGHT() + 2 * height);
    PressAt(at);
    Release();
    Settle();
    EXPECT_EQ(grid->ROWHEIGHT(), height);
    EXPECT_EQ(grid->rowResizes, 0);
    EXPECT_EQ(grid->CURRENTROW(), 3);  // the edge's lower pixel is the next row's first
}

}  // namespace
}  // namespace brinsolate::test
