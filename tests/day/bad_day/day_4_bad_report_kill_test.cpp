// The program is ended by force while the member's statement prints; its
// next start opens cleanly and prints the statement again.
#include "counter_day_fixture.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

constexpr int kRestartLoginUser = 107, kRestartLoginPassword = 108;
constexpr int kBalanceCheckMutation = 106;
constexpr int kStatementPrint = 101, kStatementClose = 102;

int PrintedFiles() {
    const auto count = RunUnix("ls \"$BRI_PRINTED_PDF_FOLDER\" | wc -l");
    return count ? std::stoi(*count) : -1;
}

// From the main window to the statement's print window of the member whose
// card is laid on the reader: the balance station, its history, Print.
HWND StatementPrintWindow(const Program& app, HWND main, const std::string& card, const reader_sim::CardFolder& cards) {
    Click(ChildWithText(main, "Check Balance"));
    if (!app.Window("Scan Member") || !cards.PresentCard(card).empty()) return nullptr;
    HWND station = app.Window("Balance");
    if (!station) return nullptr;
    cards.RemoveCard();
    HWND history = Child(station, kBalanceCheckMutation);
    if (!WaitFor([&] { return ::IsWindowEnabled(history) != FALSE; })) return nullptr;
    Click(history);
    HWND mutation = app.Window("Mutation");
    if (!mutation) return nullptr;
    Click(ChildWithText(mutation, "Print"));
    return app.Window("Print");
}

DAY_STEP(TheProgramIsKilledWhileTheStatementPrints) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    HWND print = StatementPrintWindow(*App(), main, TodaysMember().card, Cards());
    ASSERT_NE(print, nullptr) << "no statement to print";
    Click(Child(print, kStatementPrint));
    EXPECT_EQ(App()->AnswerBox("No"), "Do you want to preview the report ?");
    App()->Kill();
    EXPECT_FALSE(App()->Running());
}

DAY_STEP(TheNextStartOpensCleanly) {
    App() = std::make_unique<Program>();
    ASSERT_TRUE(App()->Started());
    HWND login = App()->Window("User Login", 30000);
    ASSERT_NE(login, nullptr) << "no login window after the program was killed";
    TypeInto(Child(login, kRestartLoginUser), User());
    TypeInto(Child(login, kRestartLoginPassword), Password());
    ClickText(login, "Ok");
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr) << "no main window after the program was killed";

    const int printed = PrintedFiles();
    HWND print = StatementPrintWindow(*App(), main, TodaysMember().card, Cards());
    ASSERT_NE(print, nullptr) << "no statement to print";
    Click(Child(print, kStatementPrint));
    EXPECT_EQ(App()->AnswerBox("No"), "Do you want to preview the report ?");
    EXPECT_TRUE(WaitFor([&] { return PrintedFiles() > printed; }, 30000)) << "the statement did not print";
    ASSERT_EQ(App()->Box(500), nullptr) << Program::BoxText(App()->Box(0));
    // Back to the main window: the print window, the history, the station.
    Click(Child(App()->Window("Print"), kStatementClose));
    ClickText(App()->Window("Mutation"), "Close");
    Press(VK_ESCAPE);
    ASSERT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::day
