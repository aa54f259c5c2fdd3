/*
 * Keeps what the day's steps share in function-local statics, each made on its first use and
 * living to the end of the run, whatever order the files' static constructors take. Each DAY_STEP
 * adds itself through AddDayStep while statics are built; main must then call SetScope and
 * RegisterDaySteps before RUN_ALL_TESTS. The global environment brackets the run with BeginDay and
 * EndDay. SetUp and TearDown share one flag, so after a step fails every later step is skipped.
 */
#include "counter_day_fixture.h"

#include <algorithm>
#include <vector>

#include "unix_command.h"

namespace brinsolate::day {
namespace {

constexpr const char* kProgramKey = "Software\\Morvek\\Brinsolate";

struct DayStep {
    const char* name;
    std::string file;
    int line;
    std::function<CounterDay*()> make;
};

std::vector<DayStep>& DaySteps() {
    static std::vector<DayStep> steps;
    return steps;
}

// With no slash at all, npos + 1 wraps to 0 and the whole path is kept.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

}  // namespace

bool AddDayStep(const char* name, const char* file, int line, std::function<CounterDay*()> make) {
    DaySteps().push_back({name, file, line, std::move(make)});
    return true;
}

void RegisterDaySteps() {
    // Sorts a copy, so the stored order of addition stays untouched.
    auto steps = DaySteps();
    std::sort(steps.begin(), steps.end(), [](const DayStep& a, const DayStep& b) {
        const std::string fa = FileName(a.file), fb = FileName(b.file);
        // Only the file name counts, not the folder:
        // "tests/day/bad_day/day_2_bad_member_card_test.cpp" compares as
        // "day_2_bad_member_card_test.cpp", so it runs before any "day_3_..." file and after
        // "day_1_...".
        return fa != fb ? fa < fb : a.line < b.line;
    });
    for (const DayStep& step : steps)
        ::testing::RegisterTest("CounterDay", step.name, nullptr, nullptr, step.file.c_str(), step.line, step.make);
}

namespace {

std::string& DayScope() {
    static std::string scope;
    return scope;
}

}  // namespace

void CounterDay::SetScope(std::string scope) { DayScope() = std::move(scope); }
std::string CounterDay::Scope() { return DayScope(); }
std::string CounterDay::Address() { return Environment("BRI_TEST_SERVER") + "/" + Scope(); }
std::string CounterDay::WebCode() { return Environment("BRI_TEST_WEBCODE"); }
std::string CounterDay::User() { return Environment("BRI_TEST_USER"); }
std::string CounterDay::Password() { return Environment("BRI_TEST_PASSWORD"); }

std::unique_ptr<Program>& CounterDay::App() {
    static std::unique_ptr<Program> program;
    return program;
}

std::unique_ptr<Program>& CounterDay::BalanceStation() {
    static std::unique_ptr<Program> program;
    return program;
}

const ServerDatabase& CounterDay::Server() {
    // Built once from the scope current at the first call, so SetScope must run before any step
    // reaches Server().
    static const ServerDatabase database(Scope());
    return database;
}

const reader_sim::CardFolder& CounterDay::Cards() {
    static const reader_sim::CardFolder folder(Program::Folder() + "\\Cards");
    return folder;
}

DayMember& CounterDay::TodaysMember() {
    static DayMember member;
    return member;
}

size_t& CounterDay::MemoryAfterLogin() {
    static size_t bytes = 0;
    return bytes;
}

bool& CounterDay::EarlierStepFailed() {
    static bool failed = false;
    return failed;
}

void CounterDay::BeginDay(const std::string& serverSettings) {
    // A counter that never ran the program: none of its settings kept.
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kProgramKey);
    HKEY key = nullptr;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    const std::string address = Address();
    ::RegSetValueExA(key, "Lokasi", 0, REG_SZ, reinterpret_cast<const BYTE*>(address.c_str()),
                     DWORD(address.size() + 1));
    ::RegCloseKey(key);
    // No settings given: the server's defaults stay and the server is not asked.
    if (serverSettings.empty()) return;
    const std::string answer = Server().Switch("_settings.php", serverSettings);
    if (answer != "Ok:1") ADD_FAILURE() << "the scope's settings " << serverSettings << ": " << answer;
}

void CounterDay::EndDay() {
    // The balance station goes before the counter's program.
    BalanceStation().reset();
    App().reset();
    // The counter's settings go with the day: the tests after it share the
    // Wine prefix, and some start the program's own windows on its key.
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kProgramKey);
}

void CounterDay::SetUp() {
    if (EarlierStepFailed()) GTEST_SKIP() << "an earlier step of the day failed";
}

void CounterDay::TearDown() {
    // HasFailure also counts failed EXPECTs, so a non-fatal failure skips the rest of the day too.
    if (HasFailure()) {
        EarlierStepFailed() = true;
        Screenshot(std::string("failed-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
}

HWND CounterDay::MainWindow(DWORD milliseconds) {
    if (!App()) return nullptr;
    // A main window disabled under a dialog does not count, so callers wait until the dialog is
    // gone.
    return App()->WindowWhere(
        [](HWND window) { return ::IsWindowEnabled(window) && ChildWithText(window, "Top Up") != nullptr; },
        milliseconds);
}

bool CounterDay::ExitFrom(Program& program, HWND main) {
    ClickText(main, "Exit");
    EXPECT_EQ(program.AnswerBox("Yes"), "Exit/Keluar Brinsolate ?");
    return program.WaitForEnd();
}

bool CounterDay::ClickOnMainWindow(const std::string& button) {
    HWND main = MainWindow();
    if (!main) {
        ADD_FAILURE() << "no main window to click \"" << button << "\" on";
        return false;
    }
    ClickText(main, button);
    // A failed ASSERT inside ClickText returns only from ClickText; the fatal-failure check
    // carries that failure to the caller.
    return !::testing::Test::HasFatalFailure();
}

void CounterDay::ClickText(HWND window, const std::string& text) {
    HWND control = ChildWithText(window, text);
    ASSERT_NE(control, nullptr) << "no \"" << text << "\" in \"" << TextOf(window) << "\"";
    Click(control);
}

}  // namespace brinsolate::day
