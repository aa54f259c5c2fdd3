// The keyboard day between its opening and its closing: the operator sets
// the branch, pages the payment types and adds one, registers a member,
// gives the member a card, tops up and deducts with the receipts printed
// (the deduct's from its preview), and prints the member's history from
// the balance window, all with the keys. Each click of the steps is Tab to
// the control and its key (screen.h): Enter on a push button, Alt+Down on a
// drop-down list, typing in an edit. On the way, Esc on a dropped-down
// list, an error box, the preview question and a context menu closes that
// alone, never the window under it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "counter_day_fixture.h"
#include "day_shared_steps.h"
#include "printed_pages.h"

namespace brinsolate::day {
namespace {

// Controls by their templates' numbers.
constexpr int kConfigurationBranch = 108;
constexpr int kPaymentTypeGrid = 100, kPaymentTypeName = 103;
constexpr int kPagedRange = 8102, kPagedPage = 8108;  // the paged list's bar
constexpr int kPreviewPrint = 107;
constexpr int kMemberCode = 113, kMemberName = 115;
constexpr int kFindCode = 108;
constexpr int kBookingName = 115, kBookingAmount = 125, kBookingPaymentType = 126, kBookingRemark = 127;
constexpr int kBalanceText = 100;

constexpr const char* kBranch = "Head Office";
constexpr const char* kPaymentType = "Keyboard Voucher";
// Hidden payment types the server already keeps, so that the list has pages
// (a top-up offers none of them).
constexpr int kHiddenPaymentTypes = 20;
constexpr const char* kMemberCodeText = "KB0001";
constexpr const char* kMemberNameText = "Keyboard Member";
constexpr const char* kCard = "factory";
// The server keeps amounts in ten-thousandths.
constexpr long long kAmountUnits = 10000;
constexpr long long kTopUp = 75000, kDeduct = 20000;

std::string AllPages(const std::vector<std::string>& pages) {
    std::string all;
    for (const std::string& page : pages) all += page + "\n";
    return all;
}

bool ListDropped(HWND combo) { return ::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }

class KeyboardDay : public CounterDay {
protected:
    // Esc closes `what`, which stands over `window` (`gone` tells when it
    // went), and leaves the window open; `shot` names the screenshot before
    // and after.
    static void EscClosesOnly(HWND window, const std::string& what, const std::function<bool()>& gone,
                              const std::string& shot) {
        const std::string caption = TextOf(window);
        Screenshot(shot + "-before-esc");
        Press(VK_ESCAPE);
        EXPECT_TRUE(WaitFor(gone, 5000)) << "Esc left " << what << " open";
        EXPECT_FALSE(WaitFor([&] { return !::IsWindowVisible(window); }, 1000))
            << "Esc on " << what << " closed \"" << caption << "\" too";
        Screenshot(shot + "-after-esc");
    }

    // Alt+Down drops the list down; Esc closes the list alone.
    static void EscOnADroppedList(HWND window, HWND combo) {
        Click(combo);
        ASSERT_TRUE(WaitFor([&] { return ListDropped(combo); }, 5000)) << "the list did not drop down";
        EscClosesOnly(
            window, "the dropped-down list", [&] { return !ListDropped(combo); }, "dropped-list-" + TextOf(window));
    }

    // Esc on the box now in front closes the box alone; answers its text.
    static std::string EscOnABox(HWND window) {
        HWND box = App()->Box();
        if (!box) {
            ADD_FAILURE() << "no box over \"" << TextOf(window) << "\"";
            return {};
        }
        const std::string text = Program::BoxText(box);
        EscClosesOnly(
            window, "the box \"" + text + "\"", [&] { return !::IsWindow(box); }, "box-" + TextOf(window));
        return text;
    }

    // The PIN the server gave the member when it was registered.
    static std::string& MemberPin() {
        static std::string pin;
        return pin;
    }

    // The member's balance on the server, in ten-thousandths.
    static std::string ServerBalance(int memberId) {
        return Server().Value("SELECT balance FROM members WHERE id = ?", {std::to_string(memberId)});
    }

    // The member's last booking: debit, credit, payment type and remark.
    static Row LastBooking(int memberId) {
        const std::vector<Row> rows = Server().Rows(
            "SELECT m.debet, m.kredit, p.lunastipe, m.catatan FROM mutations m"
            " LEFT JOIN payment_types p ON p.id = m.luntip_id WHERE m.member_id = ? ORDER BY m.id DESC LIMIT 1",
            {std::to_string(memberId)});
        return rows.empty() ? Row{} : rows[0];
    }

    // Prints the receipt from its preview: Print, Yes to the preview, Tab to
    // the preview's Print and Enter, Enter on the printer's OK; Esc then
    // closes the preview alone, and the receipt window is closed.
    static std::vector<std::string> PrintFromPreview(const char* title) {
        report::testing::ForgetPrintedJobs();
        HWND receipt = App()->Window("Print");
        if (!receipt) {
            ADD_FAILURE() << "no receipt window";
            return {};
        }
        ClickText(receipt, "Print");
        EXPECT_EQ(App()->AnswerBox("Yes"), "Do you want to preview the report ?");
        HWND preview = App()->Window(title);
        if (!preview) {
            ADD_FAILURE() << "no preview";
            return {};
        }
        HWND print = Child(preview, kPreviewPrint);
        EXPECT_TRUE(TabTo(print)) << "Tab does not reach the preview's Print";
        Screenshot("preview", preview);
        Press(VK_RETURN);
        // The printer dialog: the receipt window, captioned so too, is held under the preview.
        HWND printer = App()->Window("Print");
        EXPECT_NE(printer, nullptr) << "Enter on Print asked for no printer";
        Press(VK_RETURN);
        std::vector<std::string> pages = report::testing::PrintedPages(1);
        EXPECT_TRUE(WaitFor([&] { return HasFocus(print); }, 5000)) << "the preview has not its focus back";
        Press(VK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(preview); }, 5000)) << "Esc does not close the preview";
        EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(receipt); }, 5000))
            << "the receipt window went with the preview";
        EXPECT_TRUE(CloseReceiptWindow(*App())) << "the receipt window did not close";
        return pages;
    }

    // A top-up or deduct of `amount` for the member on the reader, with the
    // day's payment type on a top-up, and its receipt printed, from the
    // preview when `title` names the receipt's form.
    void Book(const char* button, long long amount, const char* remark, const char* previewTitle = nullptr) {
        const DayMember& member = TodaysMember();
        const bool topUp = std::string(button) == "Top Up";
        const long long before = std::stoll(ServerBalance(member.id)) / kAmountUnits;
        ASSERT_TRUE(ClickOnMainWindow(button));
        ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Find Member")) << "the card found no member";
        HWND dialog = App()->Window(button);
        ASSERT_NE(dialog, nullptr) << "no " << button << " window";
        EXPECT_EQ(TextOf(Child(dialog, kBookingName)), member.name);
        TypeInto(Child(dialog, kBookingAmount), std::to_string(amount));
        if (topUp) {
            EscOnADroppedList(dialog, Child(dialog, kBookingPaymentType));
            EXPECT_NE(TextOf(Child(dialog, kBookingAmount)).find(std::to_string(amount / 1000)), std::string::npos)
                << "the amount typed is gone: " << TextOf(Child(dialog, kBookingAmount));
            PickComboItem(Child(dialog, kBookingPaymentType), kPaymentType);
        }
        TypeInto(Child(dialog, kBookingRemark), remark);
        ClickText(dialog, "Save");
        EXPECT_EQ(App()->AnswerBox("OK"), "Data successfully recorded !");
        if (topUp) {
            // Esc on the preview question keeps the receipt window, so the
            // booking can still be printed.
            HWND receipt = App()->Window("Print");
            ASSERT_NE(receipt, nullptr) << "no receipt window";
            ClickText(receipt, "Print");
            EXPECT_EQ(EscOnABox(receipt), "Do you want to preview the report ?");
        }
        const std::string printed =
            AllPages(previewTitle ? PrintFromPreview(previewTitle) : PrintFromReceiptWindow(*App()));
        EXPECT_NE(printed.find(remark), std::string::npos) << printed;
        EXPECT_NE(printed.find(PrintedAmount(amount)), std::string::npos) << printed;
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(dialog); })) << "the " << button << " window stays open";

        const long long after = topUp ? before + amount : before - amount;
        EXPECT_EQ(ServerBalance(member.id), std::to_string(after * kAmountUnits));
        const std::string booked = std::to_string(amount * kAmountUnits);
        const Row last = LastBooking(member.id);
        ASSERT_EQ(last.size(), 4u) << "no booking";
        EXPECT_EQ(last[0], topUp ? booked : "0");
        EXPECT_EQ(last[1], topUp ? "0" : booked);
        if (topUp) {
            EXPECT_EQ(last[2], kPaymentType);
        }
        EXPECT_EQ(last[3], remark);
    }
};

DAY_STEP_F(KeyboardDay, TheOperatorSetsTheBranch) {
    ASSERT_TRUE(ClickOnMainWindow("Configuration"));
    HWND configuration = App()->Window("Configuration");
    ASSERT_NE(configuration, nullptr) << "Enter on Configuration opened no window";
    HWND branch = Child(configuration, kConfigurationBranch);
    EXPECT_TRUE(WaitFor([&] { return HasFocus(branch); }, 5000)) << "the window opens on the branch";
    EscOnADroppedList(configuration, branch);
    PickComboItem(branch, kBranch);
    ClickText(configuration, "Save");
    EXPECT_EQ(App()->AnswerBox("OK"), "Successfully updated !");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(configuration); }, 5000)) << "Save closes the window";
    EXPECT_NE(MainWindow(), nullptr);
}

DAY_STEP_F(KeyboardDay, TheOperatorPagesThePaymentTypesAndAddsOne) {
    const std::string operatorId = Server().Value("SELECT id FROM operators WHERE username = ?", {User()});
    ASSERT_TRUE(AsOperator(Address(), operatorId,
                           "for i in $(seq " + std::to_string(kHiddenPaymentTypes) +
                               "); do post /jsphp/luntipedit.php oper=add hide=1 lunastipe=\"Old Type $i\""
                               " | grep -q '\"id\"' || exit 1; done"))
        << "the hidden payment types were not saved";
    ASSERT_TRUE(ClickOnMainWindow("Type of Payment"));
    HWND list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    // The list opens on its grid, its rows shown; Ctrl+PageDown and
    // Ctrl+Home page it.
    EXPECT_TRUE(WaitFor([&] { return HasFocus(Child(list, kPaymentTypeGrid)); }, 5000)) << "no focus in the list";
    HWND page = Child(list, kPagedPage);
    EXPECT_TRUE(WaitFor([&] { return TextOf(page) == "1"; }, 5000)) << TextOf(page);
    Press(VK_NEXT, true);
    EXPECT_TRUE(WaitFor([&] { return TextOf(page) == "2"; }, 5000)) << "Ctrl+PageDown: page " << TextOf(page);
    const std::string range = TextOf(Child(list, kPagedRange));
    const std::string total = " / " + Server().Value("SELECT COUNT(*) FROM payment_types");
    EXPECT_TRUE(range.size() > total.size() && range.compare(range.size() - total.size(), total.size(), total) == 0)
        << "the second page's rows of all: " << range;
    Screenshot("pager", list);
    Press(VK_HOME, true);
    EXPECT_TRUE(WaitFor([&] { return TextOf(page) == "1"; }, 5000)) << "Ctrl+Home: page " << TextOf(page);
    // New, reached with Tab, opens the editor over it.
    ClickText(list, "New");
    HWND editor = App()->WindowWhere([&](HWND window) {
        return window != list && ::IsWindowEnabled(window) && TextOf(window) == "Type of Payment";
    });
    ASSERT_NE(editor, nullptr) << "no editor after New";
    TypeInto(Child(editor, kPaymentTypeName), kPaymentType);
    ClickText(editor, "Save");
    const std::string question = App()->AnswerBox("Yes");
    EXPECT_TRUE(question == "Save your data ?" || question == "Data sudah benar ?") << question;
    ASSERT_TRUE(WaitFor([&] {
        return Server().Value("SELECT COUNT(*) FROM payment_types WHERE lunastipe = ?", {kPaymentType}) == "1";
    })) << "the payment type was not saved";
    editor = App()->Window("Type of Payment");
    ASSERT_NE(editor, nullptr);
    ClickText(editor, "Close");
    list = App()->Window("Type of Payment");
    ASSERT_NE(list, nullptr);
    ClickText(list, "Close");
    EXPECT_NE(MainWindow(), nullptr);
}

DAY_STEP_F(KeyboardDay, TheOperatorRegistersAMember) {
    ASSERT_TRUE(ClickOnMainWindow("New Member"));
    HWND form = App()->Window("Member");
    ASSERT_NE(form, nullptr) << "no member form";
    TypeInto(Child(form, kMemberCode), kMemberCodeText);
    // Saved without a name: Esc on the error box keeps the form and the code.
    ClickText(form, "Save");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Save your data ?");
    EXPECT_EQ(EscOnABox(form), "Empty field Name !");
    EXPECT_EQ(TextOf(Child(form, kMemberCode)), kMemberCodeText);
    TypeInto(Child(form, kMemberName), kMemberNameText);
    ClickText(form, "Save");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Save your data ?");
    const std::string pinText = "This Member PIN: ";
    const std::string pin = App()->AnswerBox("OK", 30000);
    EXPECT_EQ(pin.rfind(pinText, 0), 0u) << pin;
    MemberPin() = pin.substr(std::min(pin.size(), pinText.size()));
    EXPECT_EQ(App()->AnswerBox("No"), "Top Up Value ?");
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(form) && TextOf(Child(form, kMemberName)).empty(); }, 30000))
        << "the form did not come back after the save";
    ClickText(form, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(form); }, 5000));

    DayMember& member = TodaysMember();
    member = {kMemberCodeText, kMemberNameText, 0, kCard};
    const std::string id =
        Server().Value("SELECT id FROM members WHERE kode = ? AND nama = ?", {member.code, member.name});
    ASSERT_FALSE(id.empty()) << "the server has no member " << member.code;
    member.id = std::stoi(id);
}

// The factory card gets the company's key, then the member.
DAY_STEP_F(KeyboardDay, TheOperatorGivesTheMemberACard) {
    const DayMember& member = TodaysMember();
    ASSERT_TRUE(ClickOnMainWindow("Register ACR120 Card"));
    HWND registration = App()->Window("Register ACR120 Card");
    ASSERT_NE(registration, nullptr) << "no card register";
    ClickText(registration, "Start");
    ASSERT_EQ(Cards().PresentCard(member.card), "");
    HWND box = App()->Box();
    ASSERT_NE(box, nullptr) << "no answer to the card";
    EXPECT_EQ(Program::BoxText(box).rfind("Card successfully register!", 0), 0u) << Program::BoxText(box);
    // Taken off before the box is answered: the window registers every card laid on.
    ASSERT_EQ(Cards().RemoveCard(), "");
    App()->AnswerBox("OK");
    ClickText(registration, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(registration); }, 5000));

    ASSERT_TRUE(ClickOnMainWindow("Issue ACR120 Card"));
    HWND find = App()->Window("Find Member");
    ASSERT_NE(find, nullptr) << "no member search";
    TypeInto(Child(find, kFindCode), member.code);
    ClickText(find, "Ok");
    HWND issue = App()->Window("Issue ACR120 Card");
    ASSERT_NE(issue, nullptr) << "no card issue for " << member.code;
    ASSERT_EQ(Cards().PresentCard(member.card), "");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(issue); })) << "the card was not written";
    EXPECT_TRUE(WaitFor([&] {
        return !Server().Value("SELECT serial FROM members WHERE id = ?", {std::to_string(member.id)}).empty();
    })) << "the server does not know the card";
    EXPECT_NE(MainWindow(), nullptr);
}

DAY_STEP_F(KeyboardDay, TheOperatorTopsUpAndPrintsTheReceipt) { Book("Top Up", kTopUp, "keyboard top-up"); }

DAY_STEP_F(KeyboardDay, TheOperatorDeductsAndPrintsTheReceiptFromItsPreview) {
    Book("Deduct", kDeduct, "keyboard deduct", "Form Deduct");
}

// The balance window shows the balance; its "Check Mutation [F5]" opens the
// history, which prints the statement of both bookings.
DAY_STEP_F(KeyboardDay, TheOperatorShowsTheBalanceAndPrintsTheHistory) {
    const DayMember& member = TodaysMember();
    const std::string balance = PrintedAmount(kTopUp - kDeduct);
    ASSERT_TRUE(ClickOnMainWindow("Check Balance"));
    ASSERT_TRUE(ServeCard(*App(), Cards(), member.card, "Scan Member")) << "the card found no member";
    // The member's PIN on the pad, Enter.
    HWND pad = App()->Window("PIN");
    ASSERT_NE(pad, nullptr) << "no PIN pad for the member's PIN";
    Type(MemberPin());
    Press(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(pad); })) << "the pad stayed";
    HWND station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(WaitFor([&] { return TextOf(Child(station, kBalanceText)) == balance; }))
        << TextOf(Child(station, kBalanceText));
    ClickText(station, "Check Mutation [F5]");
    HWND history = App()->Window("Mutation");
    ASSERT_NE(history, nullptr) << "no history window";
    Screenshot("history", history);
    const auto menuShown = [] {
        HWND menu = ::FindWindowA("#32768", nullptr);
        return menu && ::IsWindowVisible(menu);
    };
    Press(VK_F10, false, true);
    EXPECT_TRUE(WaitFor(menuShown, 5000)) << "Shift+F10 showed no context menu";
    EscClosesOnly(
        history, "the context menu", [&] { return !menuShown(); }, "context-menu");
    ClickText(history, "Print");
    const std::string statement = AllPages(PrintFromReceiptWindow(*App()));
    EXPECT_NE(statement.find("TRANSACTION STATEMENT"), std::string::npos) << statement;
    for (const char* remark : {"keyboard top-up", "keyboard deduct"})
        EXPECT_NE(statement.find(remark), std::string::npos) << remark << " not in:\n" << statement;
    history = App()->Window("Mutation");
    ASSERT_NE(history, nullptr);
    ClickText(history, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(history); }, 5000)) << "the history window stays open";
    station = App()->Window("Balance");
    ASSERT_NE(station, nullptr);
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(station); }, 5000)) << "Esc does not close the balance window";
    EXPECT_EQ(Cards().RemoveCard(), "");
    EXPECT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::day
