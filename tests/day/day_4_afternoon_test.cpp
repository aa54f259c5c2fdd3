// The afternoon at the counter: a deduct refused beyond the balance and one
// booked within it, the member's PIN reset, a payment type added, used and
// kept while in use, and the member's statement printed.
#include <string>
#include <vector>

#include "counter_day_fixture.h"
#include "day_shared_steps.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

// The server keeps amounts in ten-thousandths.
constexpr long long kAmountUnits = 10000;
// The controls of the top-up and deduct dialog, as its template numbers them.
constexpr int kBookingName = 115, kBookingAmount = 125, kBookingPaymentType = 126;
// The controls of the payment-type list and of its editor, as their templates number them: the
// list's grid and the editor's name field.
constexpr int kPaymentTypeGrid = 100, kPaymentTypeName = 103;
// The balance window's amount text and its close button.
constexpr int kStationBalance = 100, kStationClose = 107;
// The PIN pad's prompt text and the text that shows one star per digit typed.
constexpr int kPinPrompt = 100, kPinStars = 101;
// Six digits, so the pad is expected to show six "* " pairs, "* * * * * * ", once they are all
// typed.
constexpr const char* kMemberPin = "246813";
// A payment type of the day, last in every list (the lists go by id).
constexpr const char* kDayPaymentType = "Voucher Mall";
// Bookings enough for a statement of two pages.
constexpr int kStatementBookings = 80;

// Each page is followed by "\n", so a line that ends a page still ends in "\n". The statement
// check relies on this: "Day booking 8\n" cannot match inside "Day booking 80".
std::string AllPages(const std::vector<std::string>& pages) {
    std::string all;
    for (const std::string& page : pages) all += page + "\n";
    return all;
}

// Half the member's balance is deducted, taken in whole units. For example, a server balance of
// 2,500,000,000 ten-thousandths is 250,000 units: 250,001 is refused, and 125,000 is then booked.
DAY_STEP(TheOperatorDeductsBeyondTheBalanceThenWithinIt) {
    const DayMember& member = TodaysMember();
    ASSERT_GT(member.id, 0) << "no member of the day";
    const std::string id = std::to_string(member.id);
    const long long balance = std::stoll(Server().Value("SELECT balance FROM members WHERE id = ?", {id}));
    const std::string bookings = Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {id});
    // Integer division, so a balance under two whole units gives 0, and the next assert stops the
    // step.
    const long long within = balance / kAmountUnits / 2;
    ASSERT_GT(within, 0) << "the member has no balance to deduct from";

    ASSERT_TRUE(ClickOnMainWindow("Deduct"));
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Find Member")) << "the card found no member";
    HWND deduct = App()->Window("Deduct");
    ASSERT_NE(deduct, nullptr) << "no deduct dialog";
    EXPECT_EQ(TextOf(Child(deduct, kBookingName)), member.name);

    // One more than the balance: the server refuses it and says why.
    TypeInto(Child(deduct, kBookingAmount), std::to_string(balance / kAmountUnits + 1));
    ClickText(deduct, "Save");
    // The refusal quotes the balance in whole units, truncated the same way as in the amount
    // typed.
    EXPECT_EQ(App()->AnswerBox("OK"), "Insufficient balance ! Balance : " + std::to_string(balance / kAmountUnits))
        << "the operator is not shown the server's refusal";
    // A refused deduct leaves both the number of bookings and the balance as they were.
    EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {id}), bookings);
    EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {id}), std::to_string(balance));

    // Half of it: booked, the balance lowered, the receipt printed.
    deduct = App()->Window("Deduct");
    ASSERT_NE(deduct, nullptr) << "the refusal closed the dialog";
    TypeInto(Child(deduct, kBookingAmount), std::to_string(within));
    ClickText(deduct, "Save");
    EXPECT_EQ(App()->AnswerBox("OK"), "Data successfully recorded !");
    const std::string printed = AllPages(PrintFromReceiptWindow(*App()));
    ASSERT_FALSE(printed.empty()) << "no receipt printed after the deduct";
    // What is left, in ten-thousandths: 2,500,000,000 - 125,000 * 10000 = 1,250,000,000. The
    // receipt shows it as 125,000 units.
    const long long left = balance - within * kAmountUnits;
    for (const std::string& shown : {member.name, member.code, std::string("Deducted amount"), PrintedAmount(within),
                                     PrintedAmount(left / kAmountUnits)})
        EXPECT_NE(printed.find(shown), std::string::npos) << "\"" << shown << "\" not on the receipt:\n" << printed;
    EXPECT_EQ(Server().Value("SELECT balance FROM members WHERE id = ?", {id}), std::to_string(left));
    const auto last = Server().Rows(
        "SELECT debet, kredit, saldo, cabang_id FROM mutations WHERE member_id = ? ORDER BY id DESC LIMIT 1", {id});
    ASSERT_EQ(last.size(), 1u);
    // A deduct is booked in kredit with debet "0". Its saldo is the lowered balance, and it
    // carries cabang_id "1".
    EXPECT_EQ(last[0], (Row{"0", std::to_string(within * kAmountUnits), std::to_string(left), "1"}));
    // Polled in 1-second tries until the main window can be found again after the dialog has
    // closed.
    EXPECT_TRUE(WaitFor([&] { return MainWindow(1000) != nullptr; })) << "the deduct dialog stayed";
}

// The member's PIN at the balance window: the new one twice on the PIN pad
// (typed, then Enter), as a member with no PIN yet sets it.
DAY_STEP(TheMemberSetsAPinAtTheBalanceWindow) {
    const DayMember& member = TodaysMember();
    const std::string id = std::to_string(member.id);
    // The step needs a member whose pin_hash is empty, because the pad's prompts are those of
    // setting a first PIN.
    ASSERT_EQ(Server().Value("SELECT pin_hash FROM members WHERE id = ?", {id}), "") << "the member has a PIN already";
    ASSERT_TRUE(ClickOnMainWindow("Check Balance"));
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Scan Member")) << "the card found no member";
    HWND station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    ClickText(station, "Change PIN [F9]");
    // The two prompts come in this order. Each pass waits for its pad to close before the next pad
    // is looked up, so the second pass cannot find the first pad.
    for (const char* prompt : {"Enter New PIN / PIN Baru :", "Enter New PIN Again / PIN Baru Lagi :"}) {
        HWND pad = App()->Window("PIN");
        ASSERT_NE(pad, nullptr) << "no PIN pad for \"" << prompt << "\"";
        EXPECT_EQ(TextOf(Child(pad, kPinPrompt)), prompt);
        // Only the first prompt's pad is captured.
        if (std::string(prompt).find("Again") == std::string::npos) Screenshot("pin-pad", pad);
        Type(kMemberPin);
        // Typing is asynchronous, so the stars are polled until all six digits have arrived before
        // Enter is pressed.
        ASSERT_TRUE(WaitFor([&] { return TextOf(Child(pad, kPinStars)) == "* * * * * * "; }))
            << "the pad took no digits";
        Press(VK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return !::IsWindow(pad); })) << "the pad stayed";
    }
    EXPECT_EQ(App()->AnswerBox("OK"), "PIN Baru Member : " + member.name + " telah diupdate !");
    const std::string hash = Server().Value("SELECT pin_hash FROM members WHERE id = ?", {id});
    // The stored hash is checked by PHP's password_verify, which exits 0 only on a match.
    // ShellWord quotes both the PIN and the hash for the shell.
    EXPECT_TRUE(RunUnix("php -r 'exit(password_verify($argv[1], $argv[2]) ? 0 : 1);' " + ShellWord(kMemberPin) + " " +
                        ShellWord(hash)))
        << "the server keeps another PIN than the one typed";
    station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    // The balance window is closed by its own button, which returns the operator to the main
    // window.
    Click(Child(station, kStationClose));
    EXPECT_NE(MainWindow(), nullptr);
}

// This step follows the PIN setting. The first check is an EXPECT, so the reset is still exercised
// if no PIN was set.
DAY_STEP(TheOperatorResetsTheMembersPin) {
    const DayMember& member = TodaysMember();
    const std::string id = std::to_string(member.id);
    const std::string pinBefore = Server().Value("SELECT pin_hash FROM members WHERE id = ?", {id});
    EXPECT_FALSE(pinBefore.empty()) << "the member had no PIN to reset";

    ASSERT_TRUE(ClickOnMainWindow("Reset Member PIN"));
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Find Member")) << "the card found no member";
    // Two answer boxes in turn: Yes confirms the reset, then OK acknowledges it.
    EXPECT_EQ(App()->AnswerBox("Yes"), "Reset PIN Member : " + member.name + " ?");
    // The server forgets the PIN; the member sets a new one at the station.
    EXPECT_EQ(App()->AnswerBox("OK"), "PIN Member : " + member.name + " telah direset !");
    EXPECT_EQ(Server().Value("SELECT pin_hash FROM members WHERE id = ?", {id}), "");
}

DAY_STEP(TheOperatorAddsAPaymentTypeUsesItAndCannotDeleteIt) {
    const DayMember& member = TodaysMember();
    const std::string id = std::to_string(member.id);
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    // The number of types before the add. It is used below both to check the count grows by one
    // and to reach the new type's row in the grid.
    const std::string types = Server().Value("SELECT COUNT(*) FROM payment_types");

    // Added through the list's editor.
    ClickText(main, "Type of Payment");
    HWND list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    // The list takes no input while its first page loads (a click waits
    // for that): New is clicked until its editor stands in front (the
    // editor then holds the list).
    HWND editor = nullptr;
    // The editor has the same title as the list, so it is told apart by its handle. Each look
    // waits at most 500 ms.
    const auto editorInFront = [&] {
        editor = App()->Window("Type of Payment", 500);
        return editor && editor != list;
    };
    // At most five clicks on New, stopping as soon as the editor is in front.
    for (int click = 0; click < 5 && !editorInFront(); ++click) ClickText(list, "New");
    ASSERT_TRUE(editorInFront()) << "no editor after New";
    TypeInto(Child(editor, kPaymentTypeName), kDayPaymentType);
    ClickText(editor, "Save");
    const std::string question = App()->AnswerBox("Yes");
    // Either wording of the confirmation is accepted.
    EXPECT_TRUE(question == "Save your data ?" || question == "Data sudah benar ?") << question;
    ASSERT_TRUE(WaitFor([&] {
        return Server().Value("SELECT COUNT(*) FROM payment_types WHERE lunastipe = ?", {kDayPaymentType}) == "1";
    })) << "the payment type was not saved";
    // The id of the visible row with the new name; the top-up's luntip_id must equal it.
    const std::string typeId =
        Server().Value("SELECT id FROM payment_types WHERE lunastipe = ? AND hide = 0", {kDayPaymentType});
    EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM payment_types"), std::to_string(std::stoi(types) + 1));
    editor = App()->Window("Type of Payment");
    ASSERT_NE(editor, nullptr);
    ClickText(editor, "Close");
    list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    ClickText(list, "Close");

    // Used for a top-up: the last of the dialog's types.
    main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "Top Up");
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Find Member")) << "the card found no member";
    HWND topUp = App()->Window("Top Up");
    ASSERT_NE(topUp, nullptr) << "no top-up dialog";
    HWND typeBox = Child(topUp, kBookingPaymentType);
    const std::vector<std::string> offered = ComboItems(typeBox);
    ASSERT_FALSE(offered.empty());
    // The new type is offered last because the lists are ordered by id.
    EXPECT_EQ(offered.back(), kDayPaymentType);
    // The type is chosen with the keyboard: End moves to the last item and Return accepts it.
    Click(typeBox);
    Press(VK_END);
    Press(VK_RETURN);
    ASSERT_EQ(TextOf(typeBox), kDayPaymentType);
    TypeInto(Child(topUp, kBookingAmount), "20000");
    ClickText(topUp, "Save");
    EXPECT_EQ(App()->AnswerBox("OK"), "Data successfully recorded !");
    // The receipt window is closed without printing; only the booking is checked.
    ASSERT_TRUE(CloseReceiptWindow(*App())) << "no receipt window after the top-up";
    const auto last =
        Server().Rows("SELECT debet, luntip_id FROM mutations WHERE member_id = ? ORDER BY id DESC LIMIT 1", {id});
    ASSERT_EQ(last.size(), 1u);
    // The booking holds 20000 * 10000 = 200,000,000 in debet and the new type's id.
    EXPECT_EQ(last[0], (Row{std::to_string(20000 * kAmountUnits), typeId}));

    // Deleting it is refused while a booking uses it.
    main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "Type of Payment");
    list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    Click(Child(list, kPaymentTypeGrid));
    // types + 1 presses of Down from the clicked grid; for example, 5 presses when 4 types existed
    // before. The Edit check below confirms which row was reached.
    for (int row = 0; row <= std::stoi(types); ++row) Press(VK_DOWN);
    // The row chosen is the day's type: its editor says so.
    ClickText(list, "Edit");
    ASSERT_TRUE(WaitFor([&] { return (editor = App()->Window("Type of Payment", 500)) != list && editor; }));
    EXPECT_EQ(TextOf(Child(editor, kPaymentTypeName)), kDayPaymentType);
    ClickText(editor, "Close");
    list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    ClickText(list, "Delete");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Delete selected record ?");
    // The refusal follows the confirmation, and the check after it shows that the type's name is
    // still stored under its id.
    EXPECT_EQ(App()->AnswerBox("OK"), "Type of payment is in use and cannot be deleted !");
    EXPECT_EQ(Server().Value("SELECT lunastipe FROM payment_types WHERE id = ?", {typeId}), kDayPaymentType);
    list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    ClickText(list, "Close");
}

DAY_STEP(TheOperatorPrintsTheMembersStatement) {
    const DayMember& member = TodaysMember();
    const std::string id = std::to_string(member.id);
    // A history long enough for two pages, booked as the counter books.
    const std::string operatorId = Server().Value("SELECT id FROM operators WHERE username = ?", {User()});
    // A shell loop posts kStatementBookings debits of 1000 each, numbered in their remark. The
    // loop ends with exit 1 at the first answer that does not start with "Ok:".
    const auto booked = AsOperator(
        Address(), operatorId,
        "for i in $(seq " + std::to_string(kStatementBookings) + "); do post /jsphp/mutasidebet.php id=" + id +
            " luntip=1 nilai=1000 catatan=\"Day booking $i\" | grep -q '^Ok:' || exit 1; done");
    ASSERT_TRUE(booked) << "the history was not booked";
    const int lines = std::stoi(Server().Value("SELECT COUNT(*) FROM mutations WHERE member_id = ?", {id}));
    // At least this many, because the bookings of the earlier steps count too.
    ASSERT_GE(lines, kStatementBookings);
    const long long balance = std::stoll(Server().Value("SELECT balance FROM members WHERE id = ?", {id}));

    ASSERT_TRUE(ClickOnMainWindow("Check Balance"));
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Scan Member")) << "the card found no member";
    HWND station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    // The window may show the old balance at first, so it is polled until it shows the server's
    // balance in whole units.
    EXPECT_TRUE(WaitFor([&] {
        return TextOf(Child(station, kStationBalance)) == PrintedAmount(balance / kAmountUnits);
    })) << TextOf(Child(station, kStationBalance));
    ClickText(station, "Check Mutation [F5]");
    HWND history = App()->Window("Mutation");
    ASSERT_NE(history, nullptr) << "no history window";
    ClickText(history, "Print");
    const std::vector<std::string> pages = PrintFromReceiptWindow(*App());
    // Eighty or more bookings must run onto a second page.
    ASSERT_GE(pages.size(), 2u) << "the statement of " << lines << " lines printed " << pages.size() << " page(s)";
    std::printf("statement: %d lines on %zu pages\n", lines, pages.size());
    EXPECT_NE(pages.front().find(member.name), std::string::npos) << pages.front();
    EXPECT_NE(pages.front().find(member.code), std::string::npos) << pages.front();
    // Every booking once, in order, and the closing balance at the end.
    const std::string all = AllPages(pages);
    size_t from = 0;
    // Each search starts past the previous match, so the bookings must appear in order. The second
    // search, from just after the match, finds any later copy of the same line.
    for (int booking = 1; booking <= kStatementBookings; ++booking) {
        const std::string line = "Day booking " + std::to_string(booking) + "\n";
        const size_t at = all.find(line, from);
        ASSERT_NE(at, std::string::npos) << "\"" << line << "\" missing or out of order";
        EXPECT_EQ(all.find(line, at + 1), std::string::npos) << "\"" << line << "\" printed twice";
        from = at + line.size();
    }
    // The closing balance is looked for after its label on the last page only.
    const size_t closing = pages.back().find("Closing balance");
    ASSERT_NE(closing, std::string::npos) << pages.back();
    EXPECT_NE(pages.back().find(PrintedAmount(balance / kAmountUnits), closing), std::string::npos) << pages.back();

    history = App()->Window("Mutation");
    ASSERT_NE(history, nullptr);
    ClickText(history, "Close");
    station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    // Closing the history and then the balance window brings back the main window for the next
    // step.
    Click(Child(station, kStationClose));
    EXPECT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::day
