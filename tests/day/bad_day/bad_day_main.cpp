// The bad day's test program: a short counter day that goes wrong on
// purpose, in its own server scope, opened and closed as the first day is.
#include "counter_day_fixture.h"

namespace {

// The day's server scope and its branch: the bad day goes straight to the
// counter's work, so the branch the first day chooses at Configuration is
// kept as the counter would have kept it.
class BadDayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        brinsolate::day::CounterDay::BeginDay();
        HKEY key = nullptr;
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Morvek\\Brinsolate", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &key, nullptr);
        const DWORD branch = 1;
        ::RegSetValueExA(key, "KodeCabang", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&branch), sizeof branch);
        ::RegCloseKey(key);
    }
    void TearDown() override { brinsolate::day::CounterDay::EndDay(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    brinsolate::day::CounterDay::SetScope("badday");
    brinsolate::day::RegisterDaySteps();
    ::testing::AddGlobalTestEnvironment(new BadDayEnvironment);
    return RUN_ALL_TESTS();
}
