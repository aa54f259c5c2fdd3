// The server stops in the middle of a top-up, the printer is gone when its
// receipt should print, and the server loses the answer of a booked top-up:
// the operator is told, and the server books each top-up once.
#include "counter_day_fixture.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

constexpr int kTopUpAmount = 125, kTopUpSave = 128;
constexpr int kReceiptPrint = 101, kReceiptClose = 102;
constexpr const char* kTopUpPage = "/jsphp/mutasidebet.php";
constexpr const char* kTopUpTyped = "50000";
constexpr long long kTopUpStored = 50000LL * 10000;  // the server keeps ten-thousandths
constexpr const char* kLostTopUpTyped = "25000";
constexpr long long kLostTopUpStored = 25000LL * 10000;

// The folder start.sh keeps the server's process id, log and databases in.
std::string ServerStateFolder() {
    const std::string data = Environment("BRI_TEST_SERVER_DATA");
    return data.substr(0, data.find_last_of('/'));
}

std::string ServerScript(const std::string& name) {
    return ShellWord(std::string(BRI_TEST_SERVER_SCRIPTS) + "/" + name);
}

int BookedTopUps(const ServerDatabase& server, int memberId) {
    return std::stoi(server.Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {std::to_string(memberId)}));
}

class BadDayCounter : public CounterDay {
protected:
    // The top-up window of the member, opened as the operator opens it: Top
    // Up, the member's card shown to the reader and taken back; nullptr when
    // it did not open.
    static HWND TopUpWindowFor(const DayMember& member) {
        HWND main = MainWindow();
        HWND button = main ? ChildWithText(main, "Top Up") : nullptr;
        if (!button) return nullptr;
        Click(button);
        if (!App()->Window("Find Member") || !Cards().PresentCard(member.card).empty()) return nullptr;
        HWND topUp = App()->Window("Top Up");
        Cards().RemoveCard();
        return topUp;
    }
};

DAY_STEP_F(BadDayCounter, TheServerStopsWhileATopUpIsSent) {
    const DayMember& member = TodaysMember();
    HWND topUp = TopUpWindowFor(member);
    ASSERT_NE(topUp, nullptr) << "no top-up window for the member's card";
    TypeInto(Child(topUp, kTopUpAmount), kTopUpTyped);

    // The page answers late, and the server stops while the program waits.
    ASSERT_EQ(Server().Switch("_fault.php", std::string("page=") + kTopUpPage + "&kind=slow&arg=60"), "Ok:1");
    Click(Child(topUp, kTopUpSave));
    ASSERT_TRUE(WaitFor([&] {
        return Server().Switch("_settings.php", std::string("requests=") + kTopUpPage) != "Ok:0";
    })) << "the top-up never reached the server";
    ASSERT_TRUE(RunUnix("bash " + ServerScript("stop.sh") + " " + ShellWord(ServerStateFolder())));
    HWND box = App()->Box(40000);
    ASSERT_NE(box, nullptr) << "the operator was not told";
    const std::string text = Program::BoxText(box);
    Screenshot("bad-day-server-stopped");
    EXPECT_NE(text.find("HTTP"), std::string::npos) << text;
    App()->AnswerBox("OK");
    EXPECT_EQ(BookedTopUps(Server(), member.id), 0);

    // The server is back on its address; the operator saves again.
    const std::string port = Environment("BRI_TEST_SERVER").substr(Environment("BRI_TEST_SERVER").find(':') + 1);
    ASSERT_TRUE(RunUnix("BRI_SERVER_FAULTS=1 bash " + ServerScript("start.sh") + " " + ShellWord(ServerStateFolder()) +
                        " " + port));
    ASSERT_EQ(Server().Switch("_fault.php", std::string("page=") + kTopUpPage + "&kind="), "Ok:1");
    topUp = App()->Window("Top Up");
    ASSERT_NE(topUp, nullptr);
    Click(Child(topUp, kTopUpSave));
    // Not in the history; as far as the program can tell it may still reach
    // the server, so the operator decides.
    const std::string question = App()->AnswerBox("Yes", 30000);
    EXPECT_NE(question.find("it may still reach the server until"), std::string::npos) << question;
    EXPECT_EQ(App()->AnswerBox("OK", 30000), "Data successfully recorded !");
    EXPECT_EQ(BookedTopUps(Server(), member.id), 1) << "the repeated top-up was booked twice";
    EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(member.id)}),
              std::to_string(kTopUpStored));
}

DAY_STEP(TheReceiptFindsNoPrinter) {
    const DayMember& member = TodaysMember();
    HWND receipt = App()->Window("Print");
    ASSERT_NE(receipt, nullptr) << "no receipt window after the top-up";
    // The counter's printer is taken away (its queue removed).
    const auto queue = RunUnix("lpstat -d | sed 's/.*: //' | tr -d '\\n'");
    ASSERT_TRUE(queue && !queue->empty()) << "no default printer";
    ASSERT_TRUE(RunUnix("lpadmin -x " + ShellWord(*queue)));
    Click(Child(receipt, kReceiptPrint));
    EXPECT_EQ(App()->AnswerBox("No"), "Do you want to preview the report ?");
    HWND box = App()->Box();
    ASSERT_NE(box, nullptr) << "the operator was not told that nothing printed";
    Screenshot("bad-day-no-printer");
    const std::string text = Program::BoxText(box);
    // The spooler is first asked at the first print: with the queue gone by
    // then, no printer is known; known before, its print fails.
    EXPECT_TRUE(text.find("No printer is installed") != std::string::npos ||
                text.find("Printing on \"" + *queue + "\" failed") != std::string::npos)
        << text;
    App()->AnswerBox("OK");
    // The printer is put back for the rest of the day.
    ASSERT_TRUE(RunUnix("lpadmin -p " + ShellWord(*queue) + " -v " + ShellWord("cups-pdf:/" + *queue) +
                        " -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null && lpadmin -d " +
                        ShellWord(*queue)));
    receipt = App()->Window("Print");
    ASSERT_NE(receipt, nullptr);
    Click(Child(receipt, kReceiptClose));
    ASSERT_NE(MainWindow(), nullptr);
    // The booking stands.
    EXPECT_EQ(BookedTopUps(Server(), member.id), 1);
    EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(member.id)}),
              std::to_string(kTopUpStored));
}

// The server books, then goes before its answer leaves: the program finds
// the booking in the member's history instead of leaving the operator to
// save it a second time.
DAY_STEP_F(BadDayCounter, TheAnswerOfABookedTopUpIsLost) {
    const DayMember& member = TodaysMember();
    HWND topUp = TopUpWindowFor(member);
    ASSERT_NE(topUp, nullptr) << "no top-up window for the member's card";
    TypeInto(Child(topUp, kTopUpAmount), kLostTopUpTyped);

    ASSERT_EQ(Server().Switch("_fault.php", std::string("page=") + kTopUpPage + "&kind=lost"), "Ok:1");
    Click(Child(topUp, kTopUpSave));
    EXPECT_EQ(App()->AnswerBox("OK", 40000), "Data successfully recorded !");
    ASSERT_EQ(Server().Switch("_fault.php", std::string("page=") + kTopUpPage + "&kind="), "Ok:1");
    EXPECT_EQ(BookedTopUps(Server(), member.id), 2);
    EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(member.id)}),
              std::to_string(kTopUpStored + kLostTopUpStored));
    HWND receipt = App()->Window("Print");
    ASSERT_NE(receipt, nullptr) << "no receipt window after the top-up";
    Click(Child(receipt, kReceiptClose));
    ASSERT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::day
