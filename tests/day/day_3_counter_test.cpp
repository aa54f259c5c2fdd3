// The counter's work: the balance-check station opens beside the counter,
// the member's card is topped up twice (cash, then by debit card) with the
// receipts printed and the amounts on the pole display, the station shows
// the new balance and the history of the top-ups is printed from it.
//
// The member comes from the morning with a balance of 0 and leaves the
// counter with 250,000 (150,000 in cash + 100,000 by debit card), which the
// afternoon deducts from. Afterwards the card lies on no reader and the
// station has ended.
#include <algorithm>

#include "counter_day_fixture.h"
#include "day_shared_steps.h"
#include "linked_port.h"
#include "printed_pages.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

// The controls of the windows of the counter and the station, as their
// templates number them.
constexpr int kStationAddress = 103, kStationRetypeCode = 104;
constexpr int kWebCodeEdit = 102;
constexpr int kTopUpName = 115, kTopUpAmount = 125, kTopUpPaymentType = 126, kTopUpRemark = 127;
constexpr int kBalanceText = 100, kBalanceName = 102;
constexpr int kHistoryBalance = 108, kHistoryCode = 109, kHistoryName = 110, kHistoryPrint = 118, kHistoryClose = 119;

// The member's balance once both top-ups are booked: what the afternoon
// deducts from.
constexpr long long kBalanceAfterCounter = 250000;

// Amounts on the server are kept in ten-thousandths.
std::string ServerAmount(long long amount) { return std::to_string(amount * 10000); }

// The `count` texts printed after `label` (the next lines of the form's
// layout, blank ones left out), joined with "|"; "" when the label is not there.
std::string PrintedAfter(const std::string& page, const std::string& label, int count = 1) {
    size_t at = page.find(label);
    if (at == std::string::npos) return {};
    at += label.size();
    std::string texts;
    for (int i = 0; i < count; ++i) {
        const size_t start = page.find_first_not_of(" \r\n", at);
        if (start == std::string::npos) break;
        at = std::min(page.find_first_of("\r\n", start), page.size());
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        texts += (i ? "|" : "") + page.substr(start, at - start);
#pragma GCC diagnostic pop
    }
    return texts;
}

// A text without the blanks around it.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \r\n");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

// What the display showed last: the bytes after its last clear.
std::string LastDisplayScreen(const std::string& bytes) {
    const size_t clear = bytes.rfind('\x0C');
    return clear == std::string::npos ? bytes : bytes.substr(clear + 1);
}

// The amount a top-up's display screen shows under its title; "" without
// the title.
std::string DisplayedTopUp(const std::string& screen) {
    const std::string title = "TOP UP...";
    const size_t at = screen.find(title);
    return at == std::string::npos ? std::string() : Trimmed(screen.substr(at + title.size()));
}

struct CounterTopUp {
    long long amount;
    const char* paymentType;
    const char* remark;
};

class CounterWork : public CounterDay {
protected:
    // The station's own installation and the card folder of its reader.
    static std::string StationFolder() { return Environment("BRI_DAY_STATION_FOLDER"); }
    static const reader_sim::CardFolder& StationCards() {
        static const reader_sim::CardFolder folder(StationFolder() + "\\Cards");
        return folder;
    }
    // The member's balance on the server, in whole units.
    static long long ServerBalance() {
        return std::stoll(
                   Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(TodaysMember().id)})) /
               10000;
    }
    // The enabled top-level window of the station that has a control `text`;
    // nullptr after the wait.
    static HWND StationWindowWith(const std::string& text) {
        HWND found = nullptr;
        WaitFor([&] {
            for (HWND window : TopWindows(BalanceStation()->Id()))
                if (::IsWindowEnabled(window) && ChildWithText(window, text)) found = window;
            return found != nullptr;
        });
        return found;
    }
    // The requests the server served for `page` in the day's scope.
    static int Requests(const std::string& page) {
        const std::string answer = Server().Switch("_settings.php", "requests=" + page);
        return answer.rfind("Ok:", 0) == 0 ? std::stoi(answer.substr(3)) : -1;
    }

    // One top-up at the counter: the member found by the card on the
    // reader, the amount typed (first `mistyped`, then corrected, when
    // given), the payment type picked, the remark typed, Save, the receipt
    // printed. Checks the display, the receipt and the server's booking.
    void TopUp(const CounterTopUp& topUp, long long mistyped = 0, bool screenshot = false) {
        const DayMember& member = TodaysMember();
        HWND main = MainWindow();
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(Cards().PresentCard(member.card), "");
        const std::string bookingsBefore =
            Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {std::to_string(member.id)});
        const long long balanceAfter = ServerBalance() + topUp.amount;
        ClickText(main, "Top Up");
        HWND dialog = App()->Window("Top Up");
        ASSERT_NE(dialog, nullptr) << "no top-up window for the card on the reader";
        EXPECT_EQ(TextOf(Child(dialog, kTopUpName)), member.name);

        testing::LinkedPort display;  // the far end of the pole display's port
        ASSERT_TRUE(display.IsOpen());
        if (mistyped) {
            TypeInto(Child(dialog, kTopUpAmount), std::to_string(mistyped));
            const std::string shown = LastDisplayScreen(display.Received());
            EXPECT_EQ(DisplayedTopUp(shown), GroupedAmount(mistyped)) << shown;
        }
        TypeInto(Child(dialog, kTopUpAmount), std::to_string(topUp.amount));
        const std::string shown = LastDisplayScreen(display.Received());
        EXPECT_EQ(DisplayedTopUp(shown), GroupedAmount(topUp.amount)) << "the display follows the amount: " << shown;
        EXPECT_EQ(Trimmed(TextOf(Child(dialog, kTopUpAmount))), GroupedAmount(topUp.amount));

        PickComboItem(Child(dialog, kTopUpPaymentType), topUp.paymentType);
        TypeInto(Child(dialog, kTopUpRemark), topUp.remark);
        if (screenshot) Screenshot("top-up", dialog);
        display.Received(0);
        ClickText(dialog, "Save");
        EXPECT_EQ(App()->AnswerBox("OK"), "Data successfully recorded !");
        const std::vector<std::string> pages = PrintFromReceiptWindow(*App());
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(dialog); })) << "the top-up window stays open";
        EXPECT_NE(display.Received().find('\x0C'), std::string::npos) << "the display is cleared after the booking";

        // The receipt: the member, the payment type, the amount and the balance.
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(pages[0].find("TOP UP RECEIPT"), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find("Head Office"), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find(topUp.remark), std::string::npos) << pages[0];
        EXPECT_EQ(PrintedAfter(pages[0], "Member code"), member.code);
        EXPECT_EQ(PrintedAfter(pages[0], "Member name"), member.name);
        EXPECT_EQ(PrintedAfter(pages[0], "Payment type"), topUp.paymentType);
        EXPECT_EQ(PrintedAfter(pages[0], "Top-up amount"), PrintedAmount(topUp.amount));
        EXPECT_EQ(PrintedAfter(pages[0], "New balance"), PrintedAmount(balanceAfter));

        // The server booked it once, under the branch and the payment type.
        const std::vector<Row> rows = Server().Rows(
            "SELECT m.debet, m.kredit, m.saldo, m.catatan, p.lunastipe, b.nama FROM mutations m"
            " LEFT JOIN payment_types p ON p.id = m.luntip_id LEFT JOIN branches b ON b.id = m.cabang_id"
            " WHERE m.member_id = ? ORDER BY m.id DESC LIMIT 1",
            {std::to_string(member.id)});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (Row{ServerAmount(topUp.amount), "0", ServerAmount(balanceAfter), topUp.remark,
                                topUp.paymentType, "Head Office"}));
        EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {std::to_string(member.id)}),
                  std::to_string(std::stoi(bookingsBefore) + 1));
        EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(member.id)}),
                  ServerAmount(balanceAfter));
    }
};

// The station beside the counter is started as its PC starts it: the branch
// login with the server address kept, then the balance window waits for a
// card.
DAY_STEP_F(CounterWork, TheBalanceStationLogsInTheBranch) {
    const int loginsBefore = Requests("/jsphp/userlogin3.php");
    ASSERT_GE(loginsBefore, 0) << "the server does not count requests";
    BalanceStation() = std::make_unique<Program>("/CEKSALDO", StationFolder());
    ASSERT_TRUE(BalanceStation()->Started());
    HWND login = BalanceStation()->Window("Starting", 30000);
    ASSERT_NE(login, nullptr) << "no branch login";
    EXPECT_EQ(TextOf(Child(login, kStationAddress)), Address());
    const bool retype = ::SendMessageA(Child(login, kStationRetypeCode), BM_GETCHECK, 0, 0) == BST_CHECKED;
    ClickText(login, "Ok");
    if (retype) {
        HWND webCode = BalanceStation()->Window("Web Code");
        ASSERT_NE(webCode, nullptr) << "no web-code window";
        TypeInto(Child(webCode, kWebCodeEdit), WebCode());
        ClickText(webCode, "Ok");
    }
    // The station's main window: Check Balance opens the balance window,
    // which waits for a card.
    HWND stationMain = StationWindowWith("Check Balance");
    ASSERT_NE(stationMain, nullptr) << "no station window after the branch login";
    ClickText(stationMain, "Check Balance");
    HWND scan = BalanceStation()->Window("Scan Member", 30000);
    ASSERT_NE(scan, nullptr) << "the station does not wait for a card";
    const std::vector<HWND> shown = TopWindows(BalanceStation()->Id());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](HWND window) { return TextOf(window) == "Balance"; }))
        << "no balance window under the card request";
    EXPECT_EQ(Requests("/jsphp/userlogin3.php"), loginsBefore + 1) << "one branch login at the server";
}

DAY_STEP_F(CounterWork, TheOperatorTopsUpInCash) {
    ASSERT_EQ(ServerBalance(), 0) << "the morning booked nothing for the member";
    TopUp({150000, "Cash", "cash at the counter"}, 15000, true);
}

DAY_STEP_F(CounterWork, TheOperatorTopsUpByDebitCard) {
    TopUp({100000, "Debit Card", "debit card"});
    // The card leaves the counter's reader.
    EXPECT_EQ(Cards().RemoveCard(), "");
}

// The member lays the card on the station's reader: the station shows the
// member and the balance of both top-ups.
DAY_STEP_F(CounterWork, TheBalanceStationShowsTheNewBalance) {
    const DayMember& member = TodaysMember();
    const auto card = Cards().LoadCard(member.card);
    ASSERT_TRUE(card);
    ASSERT_TRUE(StationCards().SaveCard(member.card, *card));
    const std::string expected = PrintedAmount(kBalanceAfterCounter);
    ASSERT_EQ(StationCards().PresentCard(member.card), "");
    HWND balance = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        balance = BalanceStation()->Window("Balance", 0);
        return balance && TextOf(Child(balance, kBalanceText)) == expected;
    })) << (balance ? AllTexts(balance) : std::string("no balance window"));
    EXPECT_EQ(TextOf(Child(balance, kBalanceName)), member.name);
    EXPECT_EQ(ServerBalance(), kBalanceAfterCounter);
    Screenshot("balance-station", balance);
}

// The history of the top-ups from the station's "Check Mutation [F5]": the
// window shows the member and the balance; its grid is read through its
// print, the statement.
DAY_STEP_F(CounterWork, TheBalanceStationShowsTheHistory) {
    const DayMember& member = TodaysMember();
    HWND balance = BalanceStation()->Window("Balance");
    ASSERT_NE(balance, nullptr);
    Press(VK_F5);
    HWND history = BalanceStation()->Window("Mutation");
    ASSERT_NE(history, nullptr) << "no history window";
    EXPECT_EQ(TextOf(Child(history, kHistoryCode)), member.code);
    EXPECT_EQ(TextOf(Child(history, kHistoryName)), member.name);
    const std::string expected = PrintedAmount(kBalanceAfterCounter);
    EXPECT_EQ(Trimmed(TextOf(Child(history, kHistoryBalance))), expected) << TextOf(Child(history, kHistoryBalance));

    Click(Child(history, kHistoryPrint));
    const std::vector<std::string> pages = PrintFromReceiptWindow(*BalanceStation());
    ASSERT_FALSE(pages.empty());
    const std::string statement = pages[0];
    EXPECT_NE(statement.find("TRANSACTION STATEMENT"), std::string::npos) << statement;
    EXPECT_EQ(PrintedAfter(statement, "Member code"), member.code);
    // Each top-up a row: debit, credit, the balance after it and the branch.
    EXPECT_EQ(PrintedAfter(statement, "cash at the counter", 3),
              PrintedAmount(150000) + "|0,00|" + PrintedAmount(150000) + " Head Office")
        << statement;
    EXPECT_EQ(PrintedAfter(statement, "debit card", 3), PrintedAmount(100000) + "|0,00|" + expected + " Head Office")
        << statement;
    EXPECT_EQ(PrintedAfter(statement, "End of statement"), expected) << "the closing balance in:\n" << statement;
    EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ? AND debet > 0 AND catatan IN"
                             " ('cash at the counter', 'debit card')",
                             {std::to_string(member.id)}),
              "2");

    Click(Child(history, kHistoryClose));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(history); }, 5000)) << "the history window stays open";
    // The card is taken off; the station ends for the day.
    EXPECT_EQ(StationCards().RemoveCard(), "");
    balance = BalanceStation()->Window("Balance");
    ASSERT_NE(balance, nullptr);
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(balance); }, 5000)) << "Esc does not close the balance window";
    HWND stationMain = StationWindowWith("Exit");
    ASSERT_NE(stationMain, nullptr);
    EXPECT_TRUE(ExitFrom(*BalanceStation(), stationMain)) << "the station did not end";
}

}  // namespace
}  // namespace brinsolate::day
