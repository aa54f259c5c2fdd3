// What the steps of a counter's day share: the program under test (started
// by the first step, ended by the last), the server scope of the day and its
// database, the simulated reader's card folder. The steps run in order (see
// DAY_STEP); once one fails the later ones are skipped, as they would stand on
// a state that never came.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "program.h"
#include "reader/card_folder.h"
#include "screen.h"
#include "server_database.h"

namespace brinsolate::day {

// The member the day registers in the morning and serves through the day.
struct DayMember {
    std::string code;  // as the server keeps it
    std::string name;
    int id = 0;        // the server's id
    std::string card;  // the name of the member's card in the reader's folder
};

class CounterDay : public ::testing::Test {
public:
    // Before the first step: a counter that never ran the program, and the
    // scope's server settings the day starts with (an urlencoded form of
    // the settings page). After the last: a program still running is ended
    // (and the test told) and the program's settings are removed.
    static void BeginDay(const std::string& serverSettings = "");
    static void EndDay();
    // The server scope of the day's program, set by its main before the
    // first step: each day has its own database and fault switches.
    static void SetScope(std::string scope);

protected:
    void SetUp() override;
    void TearDown() override;

    // The day's server scope and its address as the operator knows it.
    static std::string Scope();
    static std::string Address();
    static std::string WebCode();
    static std::string User();
    static std::string Password();

    static std::unique_ptr<Program>& App();
    // The balance-check station beside the counter (the program started with
    // /CEKSALDO), while the counter's work has it started.
    static std::unique_ptr<Program>& BalanceStation();
    static const ServerDatabase& Server();
    static const reader_sim::CardFolder& Cards();
    static DayMember& TodaysMember();
    // The program's working set right after the login, in bytes.
    static size_t& MemoryAfterLogin();

    // The main window of the operator (the window with the "Top Up" button).
    static HWND MainWindow(DWORD milliseconds = 20000);
    // Ends `program` as the operator does from its main window `main`: Exit,
    // the question "Exit/Keluar Brinsolate ?" answered Yes. Answers whether
    // the program ended.
    static bool ExitFrom(Program& program, HWND main);
    // Clicks `button` of the operator's main window; FALSE (and the test
    // told) when there is no main window or no such button.
    static bool ClickOnMainWindow(const std::string& button);
    // Clicks the control of `window` whose text is `text`; fails the test
    // when there is none.
    static void ClickText(HWND window, const std::string& text);

private:
    static bool& EarlierStepFailed();
};

// Adds a step to the day; answers TRUE. DAY_STEP calls it.
bool AddDayStep(const char* name, const char* file, int line, std::function<CounterDay*()> make);
// Registers the steps with gtest in the order of the day: by their file's
// name (day_<N>_...), then by their line in it. The static constructors of
// the files run in an order the toolchain chooses, so gtest's own order of
// registration would not be the day's.
void RegisterDaySteps();

}  // namespace brinsolate::day

// A step of the day, written like a TEST_F of the fixture CounterDay:
//   DAY_STEP(TheOperatorLogsIn) { ... }
// or of a fixture derived from it that holds a part's own helpers:
//   DAY_STEP_F(CounterWork, TheOperatorTopsUp) { ... }
#define DAY_STEP_F(fixture, name)                                                                          \
    class DayStep_##name : public fixture {                                                                \
        void TestBody() override;                                                                          \
    };                                                                                                     \
    [[maybe_unused]] const bool kDayStepAdded_##name = ::brinsolate::day::AddDayStep(                      \
        #name, __FILE__, __LINE__, []() -> ::brinsolate::day::CounterDay* { return new DayStep_##name; }); \
    void DayStep_##name::TestBody()
#define DAY_STEP(name) DAY_STEP_F(::brinsolate::day::CounterDay, name)
