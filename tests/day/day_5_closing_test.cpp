// The day closes: the operator ends the program.
#include "counter_day_fixture.h"

namespace brinsolate::day {
namespace {

DAY_STEP(TheOperatorEndsTheDay) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "Exit");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Exit/Keluar Brinsolate ?");
    EXPECT_TRUE(App()->WaitForEnd()) << "the program did not end";
}

}  // namespace
}  // namespace brinsolate::day
