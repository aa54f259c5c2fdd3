// The day closes: the operator ends the program.
#include "counter_day_fixture.h"

namespace brinsolate::day {
namespace {

// What the program may keep beyond its state after the login at the end of
// the day: its caches (pictures of the windows opened, the JSON reader's
// lists, the report runtime) and the heap's slack.
constexpr size_t kDayMemoryGrowth = 64u << 20;

DAY_STEP(TheOperatorEndsTheDay) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    // What the day left in memory, beside what the program holds after the
    // login (the figure is printed for the benchmark's record).
    const size_t afterDay = App()->Memory();
    std::printf("memory: after the login %.1f MB, after the day %.1f MB\n", MemoryAfterLogin() / 1048576.0,
                afterDay / 1048576.0);
    EXPECT_LT(afterDay, MemoryAfterLogin() + kDayMemoryGrowth) << "the day left more in memory than the caches keep";
    ClickText(main, "Exit");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Exit/Keluar Brinsolate ?");
    EXPECT_TRUE(App()->WaitForEnd()) << "the program did not end";
}

}  // namespace
}  // namespace brinsolate::day
