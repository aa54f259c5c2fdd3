// The keyboard day's test program: a counter's day done without the mouse,
// in its own server scope, opened and closed as the first day is. Every
// click of the shared steps becomes keys (screen.h, UseKeyboardOnly); the
// pointer must stand where it stood when the day began.
#include "counter_day_fixture.h"

namespace {

class KeyboardDayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        brinsolate::day::UseKeyboardOnly(true);
        ::GetCursorPos(&pointer_);
        brinsolate::day::CounterDay::BeginDay();
    }
    void TearDown() override {
        brinsolate::day::CounterDay::EndDay();
        POINT pointer{};
        ::GetCursorPos(&pointer);
        EXPECT_TRUE(pointer.x == pointer_.x && pointer.y == pointer_.y) << "the pointer moved on a day without a mouse";
    }

private:
    POINT pointer_{};
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    brinsolate::day::CounterDay::SetScope("keyboardday");
    brinsolate::day::RegisterDaySteps();
    ::testing::AddGlobalTestEnvironment(new KeyboardDayEnvironment);
    return RUN_ALL_TESTS();
}
