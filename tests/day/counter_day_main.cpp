// The day's test program: the steps in the order of the day, between the
// day's beginning and its end.
#include "counter_day_fixture.h"

namespace {

class DayEnvironment : public ::testing::Environment {
public:
    void SetUp() override { brinsolate::day::CounterDay::BeginDay(); }
    void TearDown() override { brinsolate::day::CounterDay::EndDay(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    brinsolate::day::CounterDay::SetScope("counterday");
    brinsolate::day::RegisterDaySteps();
    ::testing::AddGlobalTestEnvironment(new DayEnvironment);
    return RUN_ALL_TESTS();
}
