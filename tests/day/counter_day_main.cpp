// The day's test program: the steps in the order of the day, between the
// day's beginning and its end.
#include "counter_day_fixture.h"

namespace {

class DayEnvironment : public ::testing::Environment {
public:
    // The morning registers a voucher range, which only voucher mode offers;
    // the login reads the mode (the morning's steps switch it off again).
    void SetUp() override { brinsolate::day::CounterDay::BeginDay("voucher=1"); }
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
