// Top-up and deduct against the test web server: the booking with its
// payment type, remark and card check, the display echo, the success box and
// the printed receipt; refusals that keep the dialog open and book nothing;
// the payment-type list and its faults.
#include "members/topup/topup_deduct_window.h"

#include <functional>
#include <memory>
#include <utility>

#include "booking_fixture.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "edits/single_line/single_line_edit.h"
#include "linked_port.h"
#include "live_server.h"
#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "members/reports/receipt_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/shell_window.h"
#include "platform/runtime/national_format.h"
#include "printed_pages.h"
#include "link/server/request_form.h"
#include "link/server/server_session.h"
#include "windows/testing/dialog_ending_roads.h"

namespace brinsolate::test {
namespace {

using testing::RoadsThatEnded;

Step FocusOnItem(const WINDOW& dialog, int id) {
    return [&dialog, id] {
        HWND item = ::GetDlgItem(dialog.HANDLE(), id);
        ::SetFocus(item);
        return ::GetFocus() == item;
    };
}

Step ClickItem(const WINDOW& dialog, int id) {
    return [&dialog, id] { return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), id), BM_CLICK, 0, 0) != FALSE; };
}

// The global display on COM5 with its rotation off, as the main window
// leaves it before it opens a booking; `columns` 1 to 12 make it a
// calculator-type display.
class DisplayOnLinkedPort {
public:
    explicit DisplayOnLinkedPort(uint16_t columns = 20) {
        PORTDISPLAY settings;
        settings.PORT("COM5");
        settings.WTOTALKOLOM = columns;
        settings.REGISTRYSAVE();
        SYSTEMPREPAREPORTS();
        PORTDISPLAYMESSOFF();
        peer.Received();
    }
    ~DisplayOnLinkedPort() { SYSTEMCLOSEPORTS(); }
    DisplayOnLinkedPort(const DisplayOnLinkedPort&) = delete;
    DisplayOnLinkedPort& operator=(const DisplayOnLinkedPort&) = delete;

    testing::LinkedPort peer;
};

class TopUpDeduct : public BookingTest {
protected:
    // Steps that replace the amount with `digits`, typed.
    std::vector<Step> TypeAmount(const WINDOW& dialog, const std::string& digits) {
        return Then({FocusOnItem(dialog, _WINTOPUPDEDUCT::kIdTopUp), [] { return testing::PressKey(VK_DELETE); }},
                    TypeSteps(digits));
    }
};

TEST_F(TopUpDeduct, ATopUpByCardIsBookedEchoedAndPrinted) {
    Settings("paymenttypes=2");
    DisplayOnLinkedPort display;
    ASSERT_TRUE(display.peer.IsOpen());
    const std::shared_ptr<DBMEMBER> member = MemberWithCard("T-1", "Siti Rahayu", "A1B2C3D4");
    ASSERT_NE(member, nullptr);
    Array types;
    ASSERT_TRUE(Session().LISTLUNTIP(nullptr, types));
    ASSERT_EQ(types.Size(), 2u);

    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, member));
    FillPaymentTypes(*dialog.ODCTIPEPEMBAYARAN, types);
    EXPECT_EQ(testing::TextOf(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdInfoText), "TOP UP");
    EXPECT_EQ(testing::TextOf(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdNama), "Siti Rahayu");
    seam.AnswerMessageBoxes({IDOK, IDNO});  // the success box, then "Preview?" No: print
    std::string echoed, whileTypingElsewhere;
    HWND receipt = nullptr;
    std::vector<Step> steps = TypeAmount(dialog, "150000");
    steps.push_back([&] {
        echoed = display.peer.Received();
        return true;
    });
    steps = Then(std::move(steps), PickListItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTipePembayaran, 1));
    steps.push_back(FocusOnItem(dialog, _WINTOPUPDEDUCT::kIdCatatanTopUp));
    steps = Then(std::move(steps), TypeSteps("  at counter "));
    steps.push_back([&] {
        whileTypingElsewhere = display.peer.Received(200);
        return true;
    });
    steps.push_back(ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave));
    steps.push_back(ActiveTitled("Print", receipt));
    steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdPrint); });
    steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
    EXPECT_EQ(RunModal(dialog, std::move(steps)), 1);

    const std::string lastEcho = echoed.substr(std::min(echoed.size(), echoed.rfind('\x0C')));
    EXPECT_NE(lastEcho.find("TOP UP..."), std::string::npos) << lastEcho;
    EXPECT_NE(lastEcho.find("             150.000"), std::string::npos) << lastEcho;
    EXPECT_EQ(whileTypingElsewhere, "") << "the payment type and the remark are not echoed";
    EXPECT_NE(display.peer.Received().find('\x0C'), std::string::npos) << "cleared after the booking";
    EXPECT_TRUE(PORTDISPLAY::RotationOn);

    ASSERT_GE(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Successfully");
    EXPECT_EQ(seam.messageBoxes[0].text, "Data successfully recorded !");
    const std::shared_ptr<DBTOPUPDEDUCT>& booked = dialog.RecordedOperation();
    ASSERT_NE(booked, nullptr);
    EXPECT_GT(booked->LIID, 0);
    EXPECT_EQ(booked->DWLUNTIPID, 2u);
    EXPECT_EQ(booked->CLUNTIPE, "Type 2");
    EXPECT_EQ(booked->FNILAI, 150000);
    EXPECT_EQ(booked->FSALDO, 150000);
    EXPECT_EQ(booked->CREMARKS, "at counter");
    const std::string history = HistoryAnswer(member->LIID);
    EXPECT_NE(history.find("\"catatan\":\"at counter\",\"debet\":150000"), std::string::npos) << history;

    const std::vector<std::string> pages = report::testing::PrintedPages(1);
    ASSERT_EQ(pages.size(), 1u);
    for (const std::string& text : {std::string("Siti Rahayu"), std::string("Type 2"), std::string("150.000,00"),
                                    DateToText(booked->DTANGGAL), booked->CPUKUL.substr(0, 5)})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << " in:\n" << pages[0];
}

TEST_F(TopUpDeduct, ACalculatorDisplayGetsThePlainAmountAndEscLeavesTheRotationOn) {
    DisplayOnLinkedPort display(8);
    AddMember("C-1", "Calc");
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("C-1")));
    std::string echoed;
    std::vector<Step> steps = TypeAmount(dialog, "1250");
    steps.push_back([&] {
        echoed = display.peer.Received();
        return testing::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(RunModal(dialog, std::move(steps)), 0);
    EXPECT_NE(echoed.find("1250"), std::string::npos) << echoed;
    EXPECT_EQ(echoed.find("TOP UP"), std::string::npos) << "no title on a calculator display: " << echoed;
    EXPECT_EQ(echoed.find("1.250"), std::string::npos) << "a plain number: " << echoed;
    EXPECT_TRUE(PORTDISPLAY::RotationOn);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 0);
}

TEST_F(TopUpDeduct, ADeductBeyondTheBalanceIsRefusedThenOneWithinItIsBookedWithoutTheDisplay) {
    DisplayOnLinkedPort display;
    const int32_t id = AddMember("D-1", "Budi");
    ASSERT_EQ(Book("/jsphp/mutasidebet.php", id, "100000").rfind("Ok:", 0), 0u);
    WINDEDUCT dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("D-1")));
    EXPECT_EQ(testing::TextOf(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdInfoText), "DEDUCT");
    HWND receipt = nullptr;
    std::vector<Step> steps = TypeAmount(dialog, "250000");
    steps.push_back(ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave));
    steps.push_back([&] { return seam.messageBoxes.size() == 1; });
    steps.push_back([&] {
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTopUp));
        EXPECT_EQ(dialog.RecordedOperation(), nullptr);
        return true;
    });
    steps = Then(std::move(steps), TypeAmount(dialog, "40000"));
    steps.push_back(ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave));
    steps.push_back(ActiveTitled("Print", receipt));
    steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
    EXPECT_EQ(RunModal(dialog, std::move(steps)), 1);

    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Insufficient balance ! Balance : 100000");
    EXPECT_EQ(seam.messageBoxes[1].text, "Data successfully recorded !");
    EXPECT_EQ(dialog.RecordedOperation()->FSALDO, 60000);
    EXPECT_EQ(display.peer.Received(200), "") << "a deduct never writes to the display";
    EXPECT_EQ(Requests("/jsphp/mutasikredit.php"), 2);
}

TEST_F(TopUpDeduct, RefusalsKeepTheDialogOpenAndBookNothing) {
    const std::shared_ptr<DBMEMBER> member = MemberWithCard("R-1", "Rina", "0A0B0C0D");
    ASSERT_NE(member, nullptr);
    auto otherCard = std::make_shared<DBMEMBER>(*member);
    otherCard->CSERIALNUM = "FFFF0000";
    struct RefusalCase {
        const char* what;
        std::shared_ptr<DBMEMBER> member;
        std::function<void(WINDEDUCT&)> enter;
        const char* box;  // the box's text begins with it; "" for "any server text"
    };
    const RefusalCase cases[] = {
        {"zero amount", member, [](WINDEDUCT&) {}, "Empty field Deduct !"},
        {"negative amount", member, [](WINDEDUCT& d) { d.ODCTOPUP->VALUE(Value(-5)); }, "Empty field Deduct !"},
        {"another card", otherCard, [](WINDEDUCT& d) { d.ODCTOPUP->VALUE(Value(5)); }, ""},
        {"a remark the form refuses", member,
         [](WINDEDUCT& d) {
             d.ODCTOPUP->VALUE(Value(5));
             d.ODCCATATANTOPUP->VALUE(Value("x" + std::string(kFormBoundary)));
         },
         "HTTP: "},
    };
    for (const RefusalCase& c : cases) {
        seam.messageBoxes.clear();
        WINDEDUCT dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, c.member));
        c.enter(dialog);
        std::vector<Step> steps{
            ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave), [&] { return seam.messageBoxes.size() == 1; },
            [&] {
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTopUp)) << c.what;
                dialog.ENDDIALOG(0);
                return true;
            }};
        EXPECT_EQ(RunModal(dialog, std::move(steps)), 0) << c.what;
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.what;
        if (*c.box) EXPECT_EQ(seam.messageBoxes[0].text.rfind(c.box, 0), 0u) << seam.messageBoxes[0].text;
        else EXPECT_EQ(seam.messageBoxes[0].text.rfind("Ok:", 0), std::string::npos) << c.what;
    }
    EXPECT_EQ(Requests("/jsphp/mutasikredit.php"), 1) << "only the request with another card went out";
    EXPECT_EQ(HistoryAnswer(member->LIID).find("\"id\":"), std::string::npos) << "nothing was booked";
}

// A second Save while the request runs, while its box is up and while its
// receipt is up books nothing twice. The box and the receipt disable the
// dialog, but an automation tool's click sent straight to Save reaches it.
TEST_F(TopUpDeduct, ASecondSaveWhileTheRequestRunsOrItsBoxOrReceiptIsUpBooksNothingTwice) {
    const int32_t id = AddMember("S-1", "Slow");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "slow", "1"), "Ok:1");
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("S-1")));
    dialog.ODCTOPUP->VALUE(Value(700));
    HWND save = ::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave);
    seam.messageBoxScript = {[&](const MessageBoxRequest&) {
        ::SendMessageA(save, BM_CLICK, 0, 0);
        return IDOK;
    }};
    int pumped = 0;
    // The transport lets the queue run while it waits: a second Save arrives then.
    Session().SetMessagePump([&] {
        if (++pumped == 1) dialog.BUTTONSIMPAN();
        ApplicationExec(1);
    });
    HWND receipt = nullptr;
    // A receipt of a second booking, after the first receipt, is closed too, so
    // that a dialog that booked twice still ends.
    testing::ModalScript furtherReceipts({[&] {
        HWND active = ::GetActiveWindow();
        char title[16] = {};
        if (receipt && active != receipt && ::GetWindowTextA(active, title, sizeof title) &&
            std::string(title) == "Print")
            testing::ClickControl(active, WINCETAK::kIdClose);
        return false;
    }});
    EXPECT_EQ(RunModal(dialog, {ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave), ActiveTitled("Print", receipt),
                                [&] { return ::PostMessageA(save, BM_CLICK, 0, 0) != FALSE; },
                                [&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); }}),
              1);
    Session().SetMessagePump([] { ApplicationExec(1); });
    EXPECT_GE(pumped, 1);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":700,"), std::string::npos);
}

// While a Save is under way (its requests, the box of an answer that was
// lost, the question before the same booking goes again, the success box,
// the receipt), nothing ends the top-up or deduct dialog: the roads an
// automation tool takes while the dialog holds its input do nothing, the
// window under it stays disabled, and the dialog ends with its booking.
TEST_F(TopUpDeduct, NothingEndsTheDialogWhileItsSaveIsUnderWay) {
    struct Kind {
        const char* name;
        const char* page;
        std::function<std::unique_ptr<_WINTOPUPDEDUCT>()> make;
        const char* balance;  // after 1000 and the booking of 700
    };
    const Kind kinds[] = {
        {"top-up", "/jsphp/mutasidebet.php", [] { return std::make_unique<WINTOPUP>(); }, "1700"},
        {"deduct", "/jsphp/mutasikredit.php", [] { return std::make_unique<WINDEDUCT>(); }, "300"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string kode = std::string("E-") + kind.name;
        const int32_t id = AddMember(kode, "Ended");
        ASSERT_EQ(Book("/jsphp/mutasidebet.php", id, "1000").rfind("Ok:", 0), 0u);
        const int sentBefore = Requests(kind.page);
        ASSERT_EQ(testing::SwitchFault(Scope(), kind.page, "drop", ""), "Ok:1");
        seam.messageBoxes.clear();
        SHELLWINDOW counter;
        ASSERT_TRUE(counter.INIT(nullptr));
        const std::unique_ptr<_WINTOPUPDEDUCT> dialog = kind.make();
        ASSERT_TRUE(dialog->INIT(&counter, ServerMember(kode)));
        dialog->ODCTOPUP->VALUE(Value(700));

        std::vector<std::string> moments, ended, counterEnabled;
        const auto tryEnding = [&](const std::string& moment) {
            moments.push_back(moment);
            for (std::string& road : RoadsThatEnded(*dialog, _WINTOPUPDEDUCT::kIdClose, moment))
                ended.push_back(std::move(road));
            if (::IsWindowEnabled(counter.HANDLE())) counterEnabled.push_back(moment);
        };
        std::string onNextPump;  // the moment of the next turn of the queue during a request
        Session().SetMessagePump([&] {
            if (!onNextPump.empty()) tryEnding(std::exchange(onNextPump, std::string()));
            ApplicationExec(1);
        });
        const auto armPump = [&](const char* moment) {
            return [&onNextPump, moment] {
                onNextPump = moment;
                return true;
            };
        };
        seam.messageBoxScript = {[&](const MessageBoxRequest&) {
                                     tryEnding("the box of the lost answer");
                                     return IDOK;
                                 },
                                 [&](const MessageBoxRequest&) {
                                     tryEnding("the question");
                                     onNextPump = "the request after Yes";
                                     return IDYES;
                                 },
                                 [&](const MessageBoxRequest&) {
                                     tryEnding("the success box");
                                     return IDOK;
                                 }};
        HWND receipt = nullptr;
        std::vector<Step> steps{
            armPump("the first request"),
            ClickItem(*dialog, _WINTOPUPDEDUCT::kIdSave),
            WaitUntil([&] { return seam.messageBoxes.size() == 1 && ::IsWindowEnabled(dialog->HANDLE()); },
                      "the lost answer"),
            [&] { return testing::SwitchFault(Scope(), kind.page, "", "") == "Ok:1"; },
            armPump("the look-up before the question"),
            ClickItem(*dialog, _WINTOPUPDEDUCT::kIdSave),
            ActiveTitled("Print", receipt),
            [&] {
                tryEnding("the receipt");
                return testing::ClickControl(receipt, WINCETAK::kIdClose);
            }};
        EXPECT_EQ(RunModal(*dialog, std::move(steps)), 1);
        Session().SetMessagePump([] { ApplicationExec(1); });

        EXPECT_EQ(moments, (std::vector<std::string>{"the first request", "the box of the lost answer",
                                                     "the look-up before the question", "the question",
                                                     "the request after Yes", "the success box", "the receipt"}));
        EXPECT_EQ(ended, std::vector<std::string>{});
        EXPECT_EQ(counterEnabled, std::vector<std::string>{}) << "the window under the dialog took input";
        ASSERT_EQ(seam.messageBoxes.size(), 3u) << ::testing::PrintToString(BoxTexts());
        EXPECT_NE(seam.messageBoxes[0].text.find(" of 700,00 got no answer"), std::string::npos)
            << seam.messageBoxes[0].text;
        EXPECT_EQ(seam.messageBoxes[2].text, "Data successfully recorded !");
        EXPECT_EQ(Requests(kind.page), sentBefore + 2) << "the one lost, and the one after Yes";
        const std::string history = HistoryAnswer(id);
        EXPECT_NE(history.find(std::string("\"saldo\":") + kind.balance + ","), std::string::npos) << history;
    }
}

// The boxes and the receipt of a booking name the booking that was sent, not
// what the dialog shows once its answer came: an automation tool may set the
// amount's text while the request runs (the dialog holds a person's input
// only). Lost, then found booked on the next Save, the top-up is named 700
// in both boxes and printed with 700.
TEST_F(TopUpDeduct, ItsBoxesAndReceiptNameTheBookingSentNotTheAmountShownAfterIt) {
    const int32_t id = AddMember("A-1", "Amount");
    LoseAnswersOf("/jsphp/mutasidebet.php", true, "slow");  // booked after the program gave up on it
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("A-1")));
    dialog.ODCTOPUP->VALUE(Value(700));
    bool retype = false;  // the next turn of the queue during a request sets another amount
    Session().SetMessagePump([&] {
        if (std::exchange(retype, false)) ::SetDlgItemTextA(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTopUp, "99999");
        ApplicationExec(1);
    });
    const auto saveAndRetype = [&] {
        retype = true;
        return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) != FALSE;
    };
    HWND receipt = nullptr;
    std::vector<Step> steps{
        saveAndRetype,
        WaitUntil([&] { return seam.messageBoxes.size() == 1 && ::IsWindowEnabled(dialog.HANDLE()); },
                  "the lost answer"),
        [&] {
            LoseAnswersOf("/jsphp/mutasidebet.php", false);
            dialog.ODCTOPUP->VALUE(Value(700));
            return true;
        },
        WaitUntil([&] { return HistoryAnswer(id).find("\"saldo\":700,") != std::string::npos; }, "the held top-up",
                  20000),
        saveAndRetype};
    EXPECT_EQ(RunModal(dialog, Then(std::move(steps), CloseReceipt(receipt))), 1);
    Session().SetMessagePump([] { ApplicationExec(1); });

    ASSERT_EQ(seam.messageBoxes.size(), 2u) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(seam.messageBoxes[0].text.rfind(LostTopUpLead("700,00"), 0), 0u) << seam.messageBoxes[0].text;
    EXPECT_EQ(seam.messageBoxes[1].caption, "Booked before");
    EXPECT_EQ(seam.messageBoxes[1].text.rfind("The top-up of 700,00 sent at ", 0), 0u) << seam.messageBoxes[1].text;
    ASSERT_NE(dialog.RecordedOperation(), nullptr);
    EXPECT_DOUBLE_EQ(dialog.RecordedOperation()->FNILAI, 700) << "the amount the receipt prints";
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 1);
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":700,"), std::string::npos) << HistoryAnswer(id);
}

// The server books, then its answer is lost: the history shows the booking,
// which is recorded as the server's answer would have recorded it.
TEST_F(TopUpDeduct, ATopUpWhoseAnswerIsLostIsFoundInTheHistoryAndNotSentAgain) {
    const int32_t id = AddMember("L-1", "Lost");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "lost", ""), "Ok:1");
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("L-1")));
    dialog.ODCTOPUP->VALUE(Value(700));
    HWND receipt = nullptr;
    EXPECT_EQ(RunModal(dialog, {ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave), ActiveTitled("Print", receipt),
                                [&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); }}),
              1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 1);
    const std::string history = HistoryAnswer(id);
    EXPECT_NE(history.find("\"saldo\":700,"), std::string::npos) << history;
    EXPECT_EQ(history.find("\"saldo\":1400,"), std::string::npos) << history;
    ASSERT_NE(dialog.RecordedOperation(), nullptr);
    EXPECT_GT(dialog.RecordedOperation()->LIID, 0);
    EXPECT_DOUBLE_EQ(dialog.RecordedOperation()->FSALDO, 700);
}

// The connection goes before the server booked: the operator hears the
// transport's text; as the top-up may still reach the server, the next Save
// asks, and Yes books it. A booking with the same entries answered a moment
// before is not taken for the lost one.
TEST_F(TopUpDeduct, ATopUpLostBeforeItWasBookedIsBookedOnTheNextSave) {
    const int32_t id = AddMember("D-1", "Dropped");
    // Save, then `between` and Save again when given; the receipt is closed.
    const auto bookSeven = [&](std::vector<Step> between) {
        WINTOPUP dialog;
        EXPECT_TRUE(dialog.INIT(nullptr, ServerMember("D-1")));
        dialog.ODCTOPUP->VALUE(Value(700));
        HWND receipt = nullptr;
        std::vector<Step> steps{ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave)};
        if (!between.empty()) {
            steps.insert(steps.end(), between.begin(), between.end());
            steps.push_back(ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave));
        }
        steps.push_back(ActiveTitled("Print", receipt));
        steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
        return RunModal(dialog, std::move(steps));
    };
    EXPECT_EQ(bookSeven({}), 1);
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "drop", ""), "Ok:1");
    seam.messageBoxes.clear();
    seam.messageBoxScript.assign(3, [](const MessageBoxRequest& box) {
        return box.text.find("it may still reach the server") != std::string::npos ? IDYES : IDOK;
    });
    EXPECT_EQ(bookSeven({[&] { return seam.messageBoxes.size() == 1; },
                         [&] { return testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "", "") == "Ok:1"; }}),
              1);
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind(LostTopUpLead("700,00") + "HTTP: Request error", 0), 0u)
        << seam.messageBoxes[0].text;
    EXPECT_EQ(seam.messageBoxes[1].text.rfind("The top-up of 700,00 for this member sent at ", 0), 0u)
        << seam.messageBoxes[1].text;
    EXPECT_EQ(seam.messageBoxes[2].text, "Data successfully recorded !");
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 3);
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":1400,"), std::string::npos) << HistoryAnswer(id);
}

// The clock page gives the date and the hour only ("2024013109"): the
// time of the sending is not known to the minute, so the time a row bears
// cannot put it after the sending (a short read before may have left out a
// booking made just before). A top-up whose answer was lost is put to the
// operator, the question naming its row and never the row alike there
// before, and No books nothing.
TEST_F(TopUpDeduct, ATopUpLostUnderAServerClockWithoutMinutesIsPutToTheOperatorNamingItsRow) {
    const int32_t id = AddMember("H-1", "Hour");
    ASSERT_EQ(Book("/jsphp/mutasidebet.php", id, "700").rfind("Ok:", 0), 0u);
    const std::string now = Post("/jsphp/getserverdatetime.php", {});
    ASSERT_GE(now.size(), 10u) << now;
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/getserverdatetime.php", "text", now.substr(0, 10)), "Ok:1");
    NewSession("WINETEST");  // a session that reads that clock
    testing::LogIn(Session(), Scope());
    LoseAnswersOf("/jsphp/mutasidebet.php");
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 700, false).first, 0);  // booked, its answer lost
    LoseAnswersOf("/jsphp/mutasidebet.php", false);
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 700, false).first, 0);  // the question, No
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/getserverdatetime.php", "", ""), "Ok:1");
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind(LostTopUpLead("700,00"), 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("The top-up of 700,00 for this member sent at ", 0), 0u) << texts[1];
    const std::string history = HistoryAnswer(id);
    const size_t second = history.find("\"saldo\":1400,");
    ASSERT_NE(second, std::string::npos) << history;
    const size_t time = history.rfind("\"pukul\":\"", second);
    ASSERT_NE(time, std::string::npos) << history;
    EXPECT_NE(
        texts[1].find(" got no answer and may have been booked; the member's history shows one alike booked on " +
                      DateToText(DateFromDigits(now.substr(0, 8))) + " at " + history.substr(time + 9, 5) + "; check"),
        std::string::npos)
        << "its own row: " << texts[1] << "\n"
        << history;
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 2) << "the one before, and the top-up once";
    EXPECT_NE(history.find("\"saldo\":1400,"), std::string::npos) << history;
    EXPECT_EQ(history.find("\"saldo\":2100,"), std::string::npos) << history;
}

// The question that names a lost top-up of `amount` (as shown), whatever
// the time it was sent.
bool AsksAboutLostTopUp(const std::string& text, const std::string& amount) {
    const std::string start = "The top-up of " + amount + " for this member sent at ";
    const std::string end =
        " got no answer and may have been booked; check the member's history before booking it again\r\n\r\n"
        "Book this top-up now ?";
    return text.size() == start.size() + 5 + end.size() && text.starts_with(start) && text.ends_with(end) &&
           text[start.size() + 2] == ':';
}

// When the history cannot tell whether a lost booking was made, the operator
// is asked in plain words: No sends nothing, Yes books, and the member's
// later bookings go out without the question.
TEST_F(TopUpDeduct, ALostBookingThatCannotBeCheckedIsBookedOnlyWhenTheOperatorSaysSo) {
    struct Unreadable {
        const char* page;
        const char* answer;
    };
    const Unreadable cases[] = {
        {"/jsphp/mutasilist.php", "{\"records\":0}"},
        {"/jsphp/mutasilist.php", "Not allowed !"},
    };
    int member = 0;
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " answers " + c.answer);
        const std::string kode = "U-" + std::to_string(++member);
        const int32_t id = AddMember(kode, "Unchecked");
        const int sentBefore = Requests("/jsphp/mutasidebet.php");
        ASSERT_EQ(testing::SwitchFault(Scope(), c.page, "text", c.answer), "Ok:1");
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "drop", ""), "Ok:1");
        seam.messageBoxes.clear();
        int questions = 0;
        seam.messageBoxScript.assign(4, [&](const MessageBoxRequest& box) {
            if (!AsksAboutLostTopUp(box.text, "500,00")) return IDOK;
            return ++questions == 1 ? IDNO : IDYES;
        });
        WINTOPUP dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, ServerMember(kode)));
        dialog.ODCTOPUP->VALUE(Value(500));
        HWND receipt = nullptr;
        std::vector<Step> steps{
            ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave),
            WaitUntil([&] { return seam.messageBoxes.size() == 1 && ::IsWindowEnabled(dialog.HANDLE()); },
                      "the lost answer"),
            [&] { return testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "", "") == "Ok:1"; },
            ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave),
            WaitUntil([&] { return seam.messageBoxes.size() == 2 && ::IsWindowEnabled(dialog.HANDLE()); },
                      "the question"),
            [&] {
                EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), sentBefore + 1) << "No sends nothing";
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTopUp));
                return true;
            },
            ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave)};
        EXPECT_EQ(RunModal(dialog, Then(std::move(steps), CloseReceipt(receipt))), 1);
        ASSERT_EQ(seam.messageBoxes.size(), 4u) << ::testing::PrintToString(BoxTexts());
        EXPECT_EQ(seam.messageBoxes[0].text.rfind(LostTopUpLead("500,00") + "HTTP: Request error", 0), 0u)
            << seam.messageBoxes[0].text;
        EXPECT_TRUE(AsksAboutLostTopUp(seam.messageBoxes[1].text, "500,00")) << seam.messageBoxes[1].text;
        EXPECT_TRUE(AsksAboutLostTopUp(seam.messageBoxes[2].text, "500,00")) << seam.messageBoxes[2].text;
        EXPECT_EQ(seam.messageBoxes[3].text, "Data successfully recorded !");

        seam.messageBoxes.clear();
        WINTOPUP later;
        ASSERT_TRUE(later.INIT(nullptr, ServerMember(kode)));
        later.ODCTOPUP->VALUE(Value(200));
        EXPECT_EQ(RunModal(later, Then({ClickItem(later, _WINTOPUPDEDUCT::kIdSave)}, CloseReceipt(receipt))), 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"}) << "no question any more";
        EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), sentBefore + 3);
        ASSERT_EQ(testing::SwitchFault(Scope(), c.page, "", ""), "Ok:1");
        EXPECT_NE(HistoryAnswer(id).find("\"saldo\":700,"), std::string::npos) << HistoryAnswer(id);
    }
}

// A lost top-up is remembered by itself: a deduct of the member between
// neither ends it nor answers for it. The same top-up again is asked about
// by name while the history cannot tell; once it can, it is found there and
// not booked a second time, and the box says so plainly (the customer may
// be paying again): the top-up after that is booked anew.
TEST_F(TopUpDeduct, ALostTopUpOutlivesADeductBetweenAndIsNeverBookedTwice) {
    const int32_t id = AddMember("B-1", "Between");
    ASSERT_EQ(Book("/jsphp/mutasidebet.php", id, "1000").rfind("Ok:", 0), 0u);

    LoseAnswersOf("/jsphp/mutasidebet.php", true, "slow");  // booked after the program gave up on it
    EXPECT_EQ(SaveAmount<WINTOPUP>("B-1", 4000, false).first, 0);
    LoseAnswersOf("/jsphp/mutasidebet.php", false);
    ASSERT_TRUE(WithinSeconds(20, [&] { return HistoryAnswer(id).find("\"saldo\":5000,") != std::string::npos; }))
        << "the held top-up";
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasilist.php", "text", "Not allowed !"), "Ok:1");
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind(LostTopUpLead("4.000,00") + "HTTP: ", 0), 0u)
        << "lost: " << seam.messageBoxes[0].text;

    EXPECT_EQ(SaveAmount<WINDEDUCT>("B-1", 500, true).first, 1);
    EXPECT_EQ(seam.messageBoxes.back().text, "Data successfully recorded !");

    seam.messageBoxes.clear();
    seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDNO; });
    EXPECT_EQ(SaveAmount<WINTOPUP>("B-1", 4000, false).first, 0);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_TRUE(AsksAboutLostTopUp(seam.messageBoxes[0].text, "4.000,00")) << seam.messageBoxes[0].text;
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 2) << "No sends nothing";

    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasilist.php", "", ""), "Ok:1");
    seam.messageBoxes.clear();
    const auto [result, recorded] = SaveAmount<WINTOPUP>("B-1", 4000, true);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(seam.messageBoxes.size(), 1u) << "found, so no question";
    EXPECT_EQ(seam.messageBoxes[0].caption, "Booked before");
    const std::string& found = seam.messageBoxes[0].text;
    EXPECT_TRUE(found.starts_with("The top-up of 4.000,00 sent at ") &&
                found.ends_with(" was booked then; nothing new was booked now"))
        << found;
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 2) << "the top-up was sent once";
    ASSERT_NE(recorded, nullptr);
    EXPECT_DOUBLE_EQ(recorded->FSALDO, 5000) << "the balance the lost answer carried";
    const std::string history = HistoryAnswer(id);
    EXPECT_NE(history.find("\"saldo\":4500,"), std::string::npos) << history;
    EXPECT_EQ(history.find("\"saldo\":8500,"), std::string::npos) << "booked twice: " << history;

    seam.messageBoxes.clear();
    EXPECT_EQ(SaveAmount<WINTOPUP>("B-1", 4000, true).first, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"}) << "the customer's next payment";
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 3);
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":8500,"), std::string::npos) << HistoryAnswer(id);
}

TEST_F(TopUpDeduct, AnOkAnswerWithoutItsBalanceIsRecordedWithoutAReceipt) {
    AddMember("P-1", "Part");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "text", "Ok:9;20240131 09:30"), "Ok:1");
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("P-1")));
    dialog.ODCTOPUP->VALUE(Value(500));
    seam.AnswerMessageBoxes({IDOK});
    EXPECT_EQ(RunModal(dialog, {ClickItem(dialog, _WINTOPUPDEDUCT::kIdSave)}), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"}) << "no receipt asked about";
    EXPECT_EQ(dialog.RecordedOperation()->LIID, 9);
}

TEST_F(TopUpDeduct, ThePaymentTypeListReportsWhatItCannotRead) {
    struct ListCase {
        const char* answer;
        bool result;
        const char* boxStart;  // nullptr: no box
    };
    const ListCase cases[] = {
        {"Not allowed !", false, "Not allowed !"},
        {"{\"rows\":[{\"id\":1,", false, ""},
        {"{\"records\":0}", true, nullptr},
        {"{\"rows\":[7,{\"id\":4,\"lunastipe\":\"Card\"}]}", true, nullptr},
    };
    for (const ListCase& c : cases) {
        seam.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/luntiplistall.php", "text", c.answer), "Ok:1");
        Array types;
        EXPECT_EQ(Session().LISTLUNTIP(nullptr, types), c.result) << c.answer;
        if (!c.boxStart) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << c.answer;
            continue;
        }
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.answer;
        EXPECT_NE(seam.messageBoxes[0].text.find(c.answer), std::string::npos) << seam.messageBoxes[0].text;
        EXPECT_EQ(seam.messageBoxes[0].text.rfind(c.boxStart, 0), 0u) << seam.messageBoxes[0].text;
        EXPECT_EQ(types.Size(), 0u);
    }
    // A type's id is read whole: "2abc" is no type 2, which a booking would name.
    for (const auto& [id, shown] : std::vector<std::pair<std::string, std::string>>{
             {"\"2abc\"", "2abc"}, {"\"1e3\"", "1e3"}, {"2.5", "2.5"}, {"-1", "-1"}, {"4294967296", "4294967296"}}) {
        seam.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(
                      Scope(), "/jsphp/luntiplistall.php", "text",
                      "{\"rows\":[{\"id\":1,\"lunastipe\":\"Cash\"},{\"id\":" + id + ",\"lunastipe\":\"Card\"}]}"),
                  "Ok:1");
        Array types;
        EXPECT_FALSE(Session().LISTLUNTIP(nullptr, types)) << id;
        EXPECT_EQ(types.Size(), 0u) << id;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The server answered an invalid payment type id: " + shown});
    }
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/luntiplistall.php", "text",
                                   "{\"rows\":[7,{\"id\":4,\"lunastipe\":\"Card\"}]}"),
              "Ok:1");
    Array types;
    ASSERT_TRUE(Session().LISTLUNTIP(nullptr, types));
    ASSERT_EQ(types.Size(), 1u) << "a row that is no object is left out";
    EXPECT_EQ(types[0].AsArray()[0].AsString(), "Card");
    EXPECT_EQ(types[0].AsArray()[1].AsDword(), 4u);
}

}  // namespace
}  // namespace brinsolate::test
