// The operation buttons of the real operator main window, clicked as the
// operator clicks them, against a server scope of each test's own, the
// simulated card reader and a customer display on the linked serial port
// (bytes written to COM5 are read on COM6).
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/private_messages.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "linked_port.h"
#include "live_server.h"
#include "members/balance/balance_window.h"
#include "members/form/member_form.h"
#include "members/payment_types/payment_types_window.h"
#include "link/records/member_record.h"
#include "members/reports/print_setup_window.h"
#include "members/search/member_find.h"
#include "members/topup/topup_deduct_window.h"
#include "cards/card_layout.h"
#include "cards/issue_window.h"
#include "cards/register_window.h"
#include "shell/main_window/balance_main_window.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/answer_kind.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using testing::TextOf;
using W = WINSTARTING;

// Captions the scripted steps find windows by, so each must match the caption of the window it
// names.
constexpr const char* kFindCaption = "Find Member";
constexpr const char* kIssueCaption = "Issue ACR120 Card";
constexpr const char* kClearCaption = "Clear ACR120 Card";
// The one box text the branchless test accepts for each refused button and for the balance-check
// station's button.
constexpr const char* kNoBranch = "Unknown Branch, set it first at Configuration !";
// The display's cursor command for line 1, column 1 (set-position form 1).
const std::string kCursorHome = "\x1B\x6C\x01\x01";

// Each test starts with the operator window shown and every right these buttons need switched on;
// the 20-column display is saved before the window is made, which is why the 8-column case has to
// call CHECKPORT after saving.
class MainWindowOperations : public CardWindowTest {
protected:
    void SetUp() override {
        CardWindowTest::SetUp();
        // Without the reading end of the linked port no display byte could be checked, so the test
        // stops here.
        ASSERT_TRUE(peer_.IsOpen());
        TheOperator().LIUSERLEVEL = 1;
        TheBranch().LMEMBERPIN = true;
        SessionOperator& who = TheOperator();
        // The chained assignment sets all five rights, one for each member button the tests click.
        who.LNEWMEMBER = who.LEDITMEMBER = who.LTOPUP = who.LDEDUCT = who.LRESETPIN = true;
        // Twenty columns is the width the expected titles are padded to: "NEW MEMBER..." is 13
        // characters plus 7 blanks, and "CHECK BALANCE..." is 16 plus 4.
        SaveDisplay(20);
        main_ = std::make_unique<WINSTARTING>();
        // The window is made with no owner; a failed INIT ends the test before any click.
        ASSERT_TRUE(main_->INIT(nullptr));
        main_->SHOW(SW_SHOWNORMAL);
        ::KillTimer(main_->HANDLE(), msg::kTimerDisplayTexts);  // no idle texts between the titles
        // Drains whatever the window wrote while starting, so each test reads only the bytes its
        // own clicks cause.
        peer_.Received();
    }
    // Undoes SetUp in reverse: the window is destroyed first, then the serial ports are closed,
    // then the card fixture is torn down.
    void TearDown() override {
        main_.reset();
        SYSTEMCLOSEPORTS();
        CardWindowTest::TearDown();
    }

    // A display on COM5 with `columns` columns and a cursor command.
    static void SaveDisplay(uint16_t columns) {
        // The set-position form 1 and the prefix saved here are the first two bytes of
        // kCursorHome; the display then adds line and column.
        PORTDISPLAY settings;
        settings.PORT("COM5");
        settings.WTOTALKOLOM = columns;
        settings.WSETPOSTIPE = 1;
        settings.CCOMSETPOSPRE = "\x1B\x6C";
        settings.REGISTRYSAVE();
    }

    // Clicks the button; `steps` run in what it opens.
    void Click(int id, std::vector<Step> steps) { Click(*main_, id, std::move(steps)); }
    // The script is built before the click because the click returns only after the windows it
    // opened have closed. Finished then demands that every step ran. The ASSERT leaves only this
    // helper, so the calling test goes on.
    static void Click(WINDOW& window, int id, std::vector<Step> steps) {
        ModalScript script(std::move(steps));
        ASSERT_TRUE(testing::ClickControl(window.SurfaceHandle(), id));
        EXPECT_TRUE(script.Finished());
    }

    // The search: the member's code typed into the open search, then OK.
    static std::vector<Step> FindByCode(const std::string& code) {
        // Waits for the search, types the code into its code field, then clicks OK; the typing
        // step reports the result of SetDlgItemTextA, so a failed typing fails the step.
        return {WindowShown(kFindCaption),
                [code] {
                    return ::SetDlgItemTextA(WindowCaptioned(kFindCaption), WINMEMBERFIND::kIdKode, code.c_str()) !=
                           FALSE;
                },
                ClickInWindow(kFindCaption, WINMEMBERFIND::kIdOk)};
    }
    // Appends the extra steps to a copy of `first`, which is taken by value, so the caller's list
    // is left as it was.
    static std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }

    // Posts the fields to a page of this test's server session and answers the raw answer text.
    static std::string Post(const std::string& page, const std::vector<std::pair<std::string, Value>>& fields) {
        return testing::PostForm(Session(), page, fields);
    }
    // Saves a member on the server; answers its id and, with PINs on, its first PIN.
    static std::pair<int32_t, std::string> AddMember(const std::string& kode, const std::string& nama,
                                                     const std::string& nonaktif = "") {
        // The answer is read as "Ok:<id>;<pin>". For example, "Ok:17;123456" leaves "17;123456"
        // after the first three characters, the ';' is at index 2, and the result is id 17 with
        // PIN "123456". "Ok:17" has no ';' and gives PIN "". A refused save gives {0, ""} after
        // the failed EXPECT.
        const std::string answer = Post("/jsphp/pelangedit.php", testing::NewMemberForm(kode, nama, "", nonaktif));
        EXPECT_TRUE(IsOkAnswer(answer)) << answer;
        if (!IsOkAnswer(answer)) return {0, ""};
        const std::string values = answer.substr(3);
        const size_t pin = values.find(';');
        return {std::stoi(values.substr(0, pin)), pin == std::string::npos ? "" : values.substr(pin + 1)};
    }
    // TRUE when the server holds the card `serial` for the member.
    static bool ServerHoldsCard(int32_t id, const std::string& serial) {
        // The search is by id together with the validation value of the card serial; only a JSON
        // answer counts as held.
        return IsJsonAnswer(
            Post("/jsphp/pelangcari.php", {{"id", Value(id)}, {"validasi", Value(CARDSERIALVALIDASI(serial))}}));
    }
    // The scope's settings switch answers "Ok:<count>" for the page. Any other answer gives -1,
    // which never equals an expected 0 or 1.
    static int Requests(const std::string& page) {
        const std::string answer = testing::SwitchSettings(Scope(), "requests=" + page);
        return IsOkAnswer(answer) ? std::stoi(answer.substr(3)) : -1;
    }

    // The reading end of the linked port, where the customer display's bytes arrive.
    testing::LinkedPort peer_;
    std::unique_ptr<WINSTARTING> main_;
};

TEST_F(MainWindowOperations, WithoutABranchOnlyTheCardIssueAndWriteOffWork) {
    // The member is saved while the branch is still set; only the clicks run with branch code 0.
    const int32_t id = AddMember("NB-1", "No Branch").first;
    TheBranch().IKODECABANG = 0;
    for (int button : {W::kIdNewMember, W::kIdEditMember, W::kIdTopUp, W::kIdDeduct, W::kIdRegisterCard,
                       W::kIdCheckBalance, W::kIdResetPin}) {
        SCOPED_TRACE(button);
        // Cleared per button, so each one must show exactly one box.
        seam_.messageBoxes.clear();
        Click(button, {});  // a window that opened would outlive the script and fail it
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoBranch});
        // An empty read means the refused button wrote no title to the display.
        EXPECT_EQ(peer_.Received(300), "") << "no title";
    }
    seam_.messageBoxes.clear();
    // The balance-check station's own main window, which has its own check-balance button.
    WINSTARTING2 station;
    ASSERT_TRUE(station.INIT(nullptr));
    station.SHOW(SW_SHOWNORMAL);
    Click(station, WINSTARTING2::kIdCheckBalance, {});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoBranch}) << "the balance-check window's button";
    // The refusal comes before any member search reaches the server.
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 0) << "no search";

    seam_.messageBoxes.clear();
    // A blank card: its member id is 0 until it is issued.
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
    Click(W::kIdIssueCard, Then(FindByCode("NB-1"), {WindowShown(kIssueCaption), [&] {
                                                         Present("blank");
                                                         return true;
                                                     }}));
    // Block 41 of the card holds the member id that the issue wrote.
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), id);
    EXPECT_TRUE(ServerHoldsCard(id, kBlankCardSerial));

    // The card is taken off so that the write-off step lays it on again inside the clear window.
    ASSERT_EQ(folder_.RemoveCard(), "");
    Click(W::kIdWriteOffCard, {WindowShown(kClearCaption), [&] {
                                   Present("blank");
                                   return true;
                               }});
    // After the write-off, block 41 reads member id 0 again.
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), 0);
    EXPECT_FALSE(ServerHoldsCard(id, kBlankCardSerial)) << "written off on the server too";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MainWindowOperations, NewMemberTopUpAndCheckBalanceWriteTheirTitlesOnTheDisplay) {
    AddMember("T-1", "Title Member");
    // Each case gives a button, the steps run in what it opens, and the exact bytes the display
    // must receive; "" means the operation writes no title.
    const struct {
        const char* name;
        int button;
        std::vector<Step> steps;
        std::string bytes;
    } cases[] = {
        {"new member",
         W::kIdNewMember,
         {WindowShown("Member"),
          [] {
              // Checked while the form is open, so it tests the state during the operation, not
              // after it.
              EXPECT_FALSE(PORTDISPLAY::RotationOn) << "the title stays while the form is open";
              return true;
          },
          ClickInWindow("Member", WINMEMBER::kIdClose)},
         "\x0C" + kCursorHome + "NEW MEMBER...       "},
        {"edit member", W::kIdEditMember,
         Then(FindByCode("T-1"), {WindowShown("Member"),
                                  [] {
                                      // The edit form must hold the member that the search found
                                      // by code.
                                      EXPECT_EQ(TextOf(WindowCaptioned("Member"), WINMEMBER::kIdNama), "Title Member");
                                      return true;
                                  },
                                  ClickInWindow("Member", WINMEMBER::kIdClose)}),
         ""},
        {"reset PIN, search closed",
         W::kIdResetPin,
         {WindowShown(kFindCaption), ClickInWindow(kFindCaption, WINMEMBERFIND::kIdClose)},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PORTDISPLAYMESSON();  // as the last operation's window left it
        Click(c.button, c.steps);
        // One read per case, taken after the windows have closed, so it includes everything the
        // operation wrote.
        EXPECT_EQ(peer_.Received(300), c.bytes);
    }

    TheBranch().LUSEACR120 = false;  // the station then waits with the member search, which stays closed
    PORTDISPLAYMESSON();
    // With the reader off, the search opens first; closing it leads on to the Balance window,
    // which the script then closes.
    Click(W::kIdCheckBalance, {WindowShown(kFindCaption), ClickInWindow(kFindCaption, WINMEMBERFIND::kIdClose),
                               WindowShown("Balance"), ClickInWindow("Balance", WINSALDO::kIdClose)});
    const std::string balanceBytes = peer_.Received(300);
    // rfind with position 0 is a starts-with test, because the station may write more after the
    // title.
    EXPECT_EQ(balanceBytes.rfind("\x0C" + kCursorHome + "CHECK BALANCE...    ", 0), 0u)
        << balanceBytes << " (the station writes its own after the title)";
    // Restored so the later clicks run with the reader on again.
    TheBranch().LUSEACR120 = true;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});

    SaveDisplay(8);  // a calculator display shows numbers only
    // Makes the running window take the 8-column settings; the idle-text timer is then stopped
    // again and the port drained.
    main_->CHECKPORT();
    ::KillTimer(main_->HANDLE(), msg::kTimerDisplayTexts);
    peer_.Received();
    Click(W::kIdNewMember, {WindowShown("Member"), ClickInWindow("Member", WINMEMBER::kIdClose)});
    // On the 8-column display only the first byte arrives, with no cursor command and no title
    // text.
    EXPECT_EQ(peer_.Received(300), "\x0C");
    EXPECT_TRUE(PORTDISPLAY::RotationOn) << "the form switched the rotating texts on again";
}

TEST_F(MainWindowOperations, TheAdministratorsButtonsOpenTheirWindows) {
    // Each admin button, the caption of the window it opens, and that window's close button.
    const struct {
        int button;
        const char* caption;
        int close;
    } cases[] = {
        {W::kIdTypeOfPayment, "Type of Payment", WINTIPEPEMBAYARAN::kIdClose},
        {W::kIdPrintSetup, "Print Setup", WINCETAKSETUP::kIdClose},
        {W::kIdRegisterCard, "Register ACR120 Card", WINREGISTERACR120::kIdClose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Click(c.button, {WindowShown(c.caption),
                         [this, caption = c.caption] {
                             // The opened window must be owned by the main window, not stand
                             // alone.
                             EXPECT_EQ(::GetWindow(WindowCaptioned(caption), GW_OWNER), main_->HANDLE());
                             return true;
                         },
                         ClickInWindow(c.caption, c.close)});
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

// The items of a combo box.
std::vector<std::string> BoxItems(HWND box) {
    // Reads each item by index; each string is sized from the item's length before the text is
    // fetched into it.
    std::vector<std::string> items;
    // The count is read once, before the loop, so the loop covers the items present at that
    // moment.
    for (LRESULT n = 0, count = ::SendMessageA(box, CB_GETCOUNT, 0, 0); n < count; ++n) {
        std::string text(size_t(::SendMessageA(box, CB_GETLBTEXTLEN, WPARAM(n), 0)), '\0');
        ::SendMessageA(box, CB_GETLBTEXT, WPARAM(n), LPARAM(text.data()));
        items.push_back(text);
    }
    return items;
}

TEST_F(MainWindowOperations, ATopUpOpensOnlyWithThePaymentTypesLoaded) {
    const int32_t id = AddMember("TU-1", "Top Up Member").first;
    // A card that already carries the member id, linked on the server to the member by serial on
    // the next line.
    MakeCard("member", kMemberCardUid, kDemoCardKey, id);
    ASSERT_EQ(Post("/jsphp/pelangedit2.php", {{"id", Value(id)}, {"serial", Value(kMemberCardSerial)}}),
              "Ok:" + std::to_string(id));
    // Makes the payment-type list page answer an error text; the box shows it decoded as "Types
    // down !".
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/luntiplistall.php", "text", "Types%20down%20%21"), "Ok:1");
    // Steps shared by both clicks: the search opens and the member card is laid on the reader.
    const std::vector<Step> byCard = {WindowShown(kFindCaption), [&] {
                                          Present("member");
                                          return true;
                                      }};
    Click(W::kIdTopUp, byCard);  // a top-up dialog would outlive the script and fail it
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Types down !"});
    // Exactly one search reached the server, so the refusal came after the member was found, when
    // the types were loaded.
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 1) << "the member was found";

    seam_.messageBoxes.clear();
    // An empty fault clears the switch, so the list page answers normally again.
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/luntiplistall.php", ""), "Ok:1");
    // Taken off so the shared steps can lay the card on again.
    ASSERT_EQ(folder_.RemoveCard(), "");
    std::vector<Step> steps = byCard;
    steps.push_back(WindowShown("Top Up"));
    steps.push_back([] {
        HWND box = ::GetDlgItem(WindowCaptioned("Top Up"), _WINTOPUPDEDUCT::kIdTipePembayaran);
        EXPECT_TRUE(::IsWindowVisible(box));
        EXPECT_EQ(BoxItems(box), (std::vector<std::string>{"Cash", "Debit Card", "Transfer"}));
        // Index 0 selected means the first payment type is chosen when the dialog opens.
        EXPECT_EQ(::SendMessageA(box, CB_GETCURSEL, 0, 0), 0) << "the first type";
        return true;
    });
    steps.push_back(ClickInWindow("Top Up", _WINTOPUPDEDUCT::kIdClose));
    Click(W::kIdTopUp, steps);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MainWindowOperations, AVoucherRegisterOffersThePaymentTypesOnlyWhenThereAreSome) {
    // With vouchers on, New Member opens the Voucher Register window instead of the member form.
    TheBranch().LVOUCHER = true;
    const struct {
        const char* types;
        std::vector<std::string> items;
    } cases[] = {{"0", {}}, {"2", {"Type 1", "Type 2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types);
        ASSERT_EQ(testing::SwitchSettings(Scope(), std::string("paymenttypes=") + c.types), "Ok:1");
        Click(W::kIdNewMember, {WindowShown("Voucher Register"),
                                [&c] {
                                    HWND box =
                                        ::GetDlgItem(WindowCaptioned("Voucher Register"), WINMEMBER::kIdTipePembayaran);
                                    // The box is visible exactly when there are items to offer.
                                    EXPECT_EQ(::IsWindowVisible(box) != FALSE, !c.items.empty());
                                    EXPECT_EQ(BoxItems(box), c.items);
                                    return true;
                                },
                                ClickInWindow("Voucher Register", WINMEMBER::kIdClose)});
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MainWindowOperations, AMemberInactiveSinceTodayGetsNoCardOneInactiveFromTomorrowDoes) {
    // Today is 4 April 2024 on the recording services' clock.
    const int32_t today = AddMember("IN-0", "Ends Today", "20240404").first;
    // The second member's inactive date is one day later than the first's.
    const int32_t tomorrow = AddMember("IN-1", "Ends Tomorrow", "20240405").first;
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);

    Click(W::kIdIssueCard, FindByCode("IN-0"));  // an issue window would outlive the script and fail it
    // The box carries the member's inactive date, and no card is written for that member.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Member already inactive ! (04/04/2024"});
    EXPECT_EQ(CallsOf("ACR120_Write"), 0);

    seam_.messageBoxes.clear();
    Click(W::kIdIssueCard, Then(FindByCode("IN-1"), {WindowShown(kIssueCaption), [&] {
                                                         Present("blank");
                                                         return true;
                                                     }}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    // The card now carries the id of the member whose inactive date is the later one.
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), tomorrow);
    EXPECT_TRUE(ServerHoldsCard(tomorrow, kBlankCardSerial));
    // The card went to the later member only; the earlier member's record does not hold it.
    EXPECT_FALSE(ServerHoldsCard(today, kBlankCardSerial));
}

// The card to be issued may lie on the reader before the search opens: the
// search reads it once and says nothing of it, and the issue writes it.
TEST_F(MainWindowOperations, AnIssueWithTheBlankCardLaidOnFirstSaysNothingOfItAndWritesIt) {
    const int32_t id = AddMember("BL-1", "Blank First").first;
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
    // The card is on the reader before the click, so the search meets it as soon as it opens.
    Present("blank");
    // The code is typed only after the search has read the card; no step lays the card again, so
    // the issue writes the card already on the reader.
    Click(W::kIdIssueCard,
          Then({WindowShown(kFindCaption),
                testing::WaitUntil([&] { return CallsOf("ACR120_Read") > 0; }, "the card read"), PolledAgain(3)},
               FindByCode("BL-1")));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), id);
    EXPECT_TRUE(ServerHoldsCard(id, kBlankCardSerial));
}

TEST_F(MainWindowOperations, ACardTheServerRefusesIsShownAndStaysWritten) {
    const int32_t id = AddMember("RF-1", "Refused Card").first;
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
    // The server refuses the card link with an error text, which the box shows decoded as "Card
    // refused !".
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit2.php", "text", "Card%20refused%20%21"), "Ok:1");
    Click(W::kIdIssueCard, Then(FindByCode("RF-1"), {WindowShown(kIssueCaption), [&] {
                                                         Present("blank");
                                                         return true;
                                                     }}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Card refused !"});
    // The card was written before the server refused, and the refusal does not undo the write.
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), id) << "the card stays as written";
    EXPECT_FALSE(ServerHoldsCard(id, kBlankCardSerial));
}

// A member id is read whole from the search's answer: an id of digits and
// letters ("2abc") is no member 2, whose id the card would get and whose
// record the server would be told of or changed.
TEST_F(MainWindowOperations, ASearchAnswerWhoseIdIsNotWholeIssuesNoCardAndEditsNoMember) {
    AddMember("ID-1", "First");
    AddMember("ID-2", "Second");
    // Counted after the two members have been saved, because AddMember itself posts to this page.
    const int savesBefore = Requests("/jsphp/pelangedit.php");
    for (const std::string id : {"2abc", "12abc", "2.5", "2 3", "1e3"}) {
        SCOPED_TRACE(id);
        // The search answers one row whose id is the case's text, with the code and name of the
        // second member.
        ASSERT_EQ(
            testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text",
                                 R"({"records":1,"rows":[{"id":")" + id + R"(","kode":"ID-2","nama":"Second"}]})"),
            "Ok:1");
        // Both buttons that act on a searched member must refuse the same answer.
        for (int button : {W::kIdIssueCard, W::kIdEditMember}) {
            seam_.messageBoxes.clear();
            // The search stays open after the refusal; a card or member window opened
            // on a wrong id would be closed the same way, and the box test would fail.
            Click(button, Then(FindByCode("ID-2"),
                               {testing::WaitUntil([&] { return !seam_.messageBoxes.empty(); }, "the refusal"),
                                [] { return ::PostMessageA(::GetActiveWindow(), WM_CLOSE, 0, 0) != FALSE; }}));
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The server answered an invalid member id: " + id});
        }
    }
    EXPECT_EQ(CallsOf("ACR120_Write"), 0) << "no card written";
    EXPECT_EQ(Requests("/jsphp/pelangedit2.php"), 0);
    // Unchanged from the count taken before the loop, so no edit saved a member.
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), savesBefore) << "no member saved";
}

TEST_F(MainWindowOperations, AResetPinAnsweredNoSendsNothingYesResetsIt) {
    const auto [id, pin] = AddMember("PIN-1", "Pin Holder");
    // Six characters is the length of the PIN a scope with PINs hands out.
    ASSERT_EQ(pin.size(), 6u) << "a member of a scope with PINs gets one";
    // A PIN sure to differ from the member's current one.
    const std::string otherPin = pin == "000000" ? "111111" : "000000";
    auto pinAccepted = [id](const std::string& tried) {
        return Post("/jsphp/pelangcekpin.php", {{"id", Value(id)}, {"PIN", Value(tried)}}) == "Ok:1";
    };
    // Before any reset the server refuses that other PIN.
    ASSERT_FALSE(pinAccepted(otherPin));

    // The first box is answered No.
    seam_.AnswerMessageBoxes({IDNO});
    Click(W::kIdResetPin, FindByCode("PIN-1"));
    ASSERT_EQ(seam_.messageBoxes.size(), 1u);
    EXPECT_EQ(seam_.messageBoxes[0].text, "Reset PIN Member : Pin Holder ?");
    // MB_DEFMASK isolates the default-button bits of the box's style.
    EXPECT_EQ(seam_.messageBoxes[0].style & MB_DEFMASK, UINT(MB_DEFBUTTON1)) << "Yes is the default";
    // With No answered, no reset request reached the server.
    EXPECT_EQ(Requests("/jsphp/pelangresetpin.php"), 0);

    seam_.messageBoxes.clear();
    Click(W::kIdResetPin, FindByCode("PIN-1"));  // unanswered: the default, Yes
    // Two boxes: the question, then the result; the second is checked by caption and text.
    ASSERT_EQ(seam_.messageBoxes.size(), 2u);
    EXPECT_EQ(seam_.messageBoxes[1].caption, "Reset PIN");
    EXPECT_EQ(seam_.messageBoxes[1].text, "PIN Member : Pin Holder telah direset !");
    EXPECT_EQ(Requests("/jsphp/pelangresetpin.php"), 1);
    // After the reset, the check accepts the PIN it refused before.
    EXPECT_TRUE(pinAccepted(otherPin)) << "the member sets a new PIN without the old";
}

}  // namespace
}  // namespace brinsolate::test
