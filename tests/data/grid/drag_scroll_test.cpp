// Drag-to-scroll with the real mouse: the thresholds, presses on the
// captions, releases outside, the drag's own loop and the end of the program.
#include "grid_test_window.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

// A step that lets a few ticks pass, so that the input before it has arrived.
ModalScript::Step Wait(int ticks = 4) {
    auto left = std::make_shared<int>(ticks);
    return [left] { return --*left <= 0; };
}

class DragScroll : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        Show();
        grid = window.grid;
        ::GetWindowRect(grid->HANDLE(), &frame);
        grid->moves = grid->releases = grid->lineSteps = grid->columnSteps = 0;
    }
    // Runs the steps inside whatever loop pumps (the drag's own included).
    void Run(std::vector<ModalScript::Step> steps) {
        ModalScript script(std::move(steps));
        testing::PumpUntil([&] { return script.Finished(); }, 5000);
        EXPECT_TRUE(script.Finished());
        Settle();
    }
    // A point of the grid window: x from its left, y from its top (screen pixels).
    ::POINT At(int x, int y) const { return {frame.left + x, frame.top + y}; }

    CountingGrid* grid = nullptr;
    RECT frame{};
};

TEST_F(DragScroll, OneRowHeightDoesNotScrollOnePixelMoreScrollsOneLine) {
    const int h = grid->ROWHEIGHT();
    const int y = grid->ICAPTIONHEIGHT() + 3 * h;
    uint32_t topBefore = grid->FIRSTVISIBLERECNO();
    Run({[&] { return PressAt(At(60, y)), true; }, Wait(),
         [&] {
             grid->moves = 0;
             return MoveTo(At(60, y - h)), true;
         },
         Wait(),
         [&] {
             EXPECT_EQ(grid->FIRSTVISIBLERECNO(), topBefore);  // exactly one row: the anchor stays
             return MoveTo(At(60, y - h - 1)), true;
         },
         Wait(),
         [&] {
             EXPECT_EQ(grid->lineSteps, 1);
             EXPECT_EQ(grid->FIRSTVISIBLERECNO(), topBefore + 1);
             topBefore = grid->FIRSTVISIBLERECNO();
             return MoveTo(At(60, y - h - 2)), true;  // the anchor moved with the step: one pixel is nothing
         },
         Wait(),
         [&] {
             EXPECT_EQ(grid->moves, 1);  // only the move that started the drag
             return Release(), true;
         }});
    EXPECT_EQ(grid->FIRSTVISIBLERECNO(), topBefore);
    EXPECT_EQ(grid->lineSteps, 1);
    EXPECT_EQ(grid->releases, 0);  // the drag's loop took the release
}

TEST_F(DragScroll, FifteenPixelsAcrossDoNotScrollSixteenScrollOneColumn) {
    const int y = grid->ICAPTIONHEIGHT() + 40;
    Run({[&] { return PressAt(At(200, y)), true; }, Wait(), [&] { return MoveTo(At(185, y)), true; }, Wait(),
         [&] {
             EXPECT_EQ(grid->columnSteps, 0);
             return MoveTo(At(184, y)), true;
         },
         Wait(),
         [&] {
             EXPECT_EQ(grid->columnSteps, 1);
             return Release(), true;
         }});
    EXPECT_EQ(grid->columnSteps, 1);
}

TEST_F(DragScroll, APressOnTheCaptionsDoesNotArmTheDragOnePixelBelowDoes) {
    const int captionBottom = grid->ICAPTIONHEIGHT() - 1;
    Run({[&] { return PressAt(At(60, captionBottom)), true; }, Wait(),
         [&] { return MoveTo(At(60, captionBottom + 200)), true; }, Wait(), [&] { return Release(), true; }});
    EXPECT_EQ(grid->lineSteps, 0);
    EXPECT_GT(grid->moves, 0);  // no drag: the moves reach the component
    const int below = grid->ICAPTIONHEIGHT();
    Run({[&] { return PressAt(At(60, below + 150)), true; }, Wait(),
         [&] { return MoveTo(At(60, below + 150 - 3 * grid->ROWHEIGHT())), true; }, Wait(),
         [&] { return Release(), true; }});
    EXPECT_EQ(grid->lineSteps, 1);
}

TEST_F(DragScroll, MovesOutsideAreDroppedAndAReleaseOutsideEndsTheDrag) {
    const int y = grid->ICAPTIONHEIGHT() + 100;
    Run({[&] { return PressAt(At(60, y)), true; }, Wait(),
         [&] { return MoveTo(At(60, -300)), true; },  // far above the window
         Wait(),
         [&] {
             EXPECT_EQ(grid->lineSteps, 0);
             return Release(), true;
         },
         Wait(),
         // The drag is over: moves reach the component again and scroll nothing.
         [&] { return MoveTo(At(60, y)), true; }, Wait(), [&] { return MoveTo(At(60, y - 100)), true; }, Wait()});
    EXPECT_EQ(grid->lineSteps, 0);
    EXPECT_GE(grid->moves, 2);
}

TEST_F(DragScroll, TheEndOfTheProgramDuringADragEndsTheLoopAndStaysQueued) {
    const int y = grid->ICAPTIONHEIGHT() + 100;
    Run({[&] { return PressAt(At(60, y)), true; }, Wait(), [&] { return MoveTo(At(62, y)), true; }, Wait(),
         [&] { return ::PostQuitMessage(7), true; }});
    MSG quit{};
    EXPECT_TRUE(::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
    Release();
    Settle();
    ::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace
}  // namespace brinsolate::test
