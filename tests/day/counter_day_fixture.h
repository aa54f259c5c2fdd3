// What the steps of a counter's day share: the program under test (started
// by the first step, ended by the last), the server scope of the day and its
// database, the simulated reader's card folder. The steps run in order; once
// one fails the later ones are skipped, as they would stand on a state that
// never came.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "program.h"
#include "reader/card_folder.h"
#include "screen.h"
#include "server_database.h"

namespace brinsolate::day {

class CounterDay : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The day's server scope and its address as the operator knows it.
    static std::string Scope();
    static std::string Address();
    static std::string WebCode();
    static std::string User();
    static std::string Password();

    static std::unique_ptr<Program>& App();
    static const ServerDatabase& Server();
    static const reader_sim::CardFolder& Cards();

    // The main window of the operator (the window with the "Top Up" button).
    static HWND MainWindow(DWORD milliseconds = 20000);
    // Clicks the control of `window` whose text is `text`; fails the test
    // when there is none.
    static void ClickText(HWND window, const std::string& text);

private:
    static bool& EarlierStepFailed();
};

}  // namespace brinsolate::day
