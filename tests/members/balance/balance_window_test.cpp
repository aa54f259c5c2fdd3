// The balance station against the test web server: a card on the simulated
// reader, the PIN on the touch keys, the balance on screen and on the
// display, the history with two ticked lines printed, the timer's reset to
// the next scan; the member search without a reader, the PIN change, and a
// history that cannot be read.
#include "members/balance/balance_window.h"

#include <filesystem>

#include "booking_fixture.h"
#include "core/system/program_path.h"
#include "core/private_messages.h"
#include "data/grid/framework_browser.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "linked_port.h"
#include "live_server.h"
#include "members/history/mutation_window.h"
#include "members/pin/member_pin.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "members/reports/receipt_windows.h"
#include "members/search/member_find.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/pointer_input.h"
#include "printed_pages.h"
#include "cards/member_scan_window.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

// The identifier the simulated reader reports for the card named "known". MakeCard links that card
// to a member.
constexpr reader_sim::Uid kStationCardUid = {0x0A, 0xB1, 0x2C, 0xD3};
// The branch's money picture, set in SetUp. With it the 1000 + 2000 + 3000 of MemberWithHistory
// reads "6.000,00" on the station.
constexpr const char* kStationMoneyPicture = "999,999,999.99";

// The touch key of each digit on the PIN pad.
int TouchKeyOf(char digit) {
    // Indexed by the digit's offset from '0', so the argument must be '0' to '9'.
    constexpr int kKeys[] = {111, 108, 109, 110, 105, 106, 107, 102, 103, 104};
    return kKeys[digit - '0'];
}

// Each test starts with the customer display opened on COM5, whose other end is `peer`. The
// rotating texts are off and the peer's buffer is emptied, so later reads see only what the
// station writes.
class BalanceStation : public BookingTest {
protected:
    void SetUp() override {
        BookingTest::SetUp();
        Settings("memberpin=0");  // members saved without a PIN; a test gives one
        // Every balance the station shows or sends to the display is formatted with this picture.
        TheBranch().CVALUEPICT = kStationMoneyPicture;
        // Members must give their PIN before the station shows them.
        TheBranch().LMEMBERPIN = true;
        PORTDISPLAY settings;
        settings.PORT("COM5");
        // The port is stored before SYSTEMPREPAREPORTS opens the ports from the stored settings.
        settings.REGISTRYSAVE();
        SYSTEMPREPAREPORTS();
        // With the rotating texts off, they cannot mix into what the peer reads.
        PORTDISPLAYMESSOFF();
        // Drops whatever opening the port wrote, so the first read in a test starts clean.
        peer.Received();
    }
    void TearDown() override {
        // Closes the ports before the base fixture ends the session, which reverses the order
        // SetUp used.
        SYSTEMCLOSEPORTS();
        BookingTest::TearDown();
    }

    // A member with three top-ups ("Line A" 1000, "Line B" 2000, "Line C" 3000).
    int32_t MemberWithHistory(const std::string& kode, const std::string& nama) {
        const int32_t id = AddMember(kode, nama);
        for (const auto& [amount, remark] : {std::pair{"1000", "Line A"}, {"2000", "Line B"}, {"3000", "Line C"}})
            EXPECT_EQ(Book("/jsphp/mutasidebet.php", id, amount, remark).rfind("Ok:", 0), 0u);
        return id;
    }
    // Posts the change to the server and expects "Ok:1". A member without a PIN is given "" as
    // `current`.
    static void SetPin(int32_t id, const std::string& current, const std::string& fresh) {
        EXPECT_EQ(
            Post("/jsphp/pelanggantipin.php", {{"id", Value(id)}, {"PIN", Value(current)}, {"PIN_BARU", Value(fresh)}}),
            "Ok:1");
    }
    // Steps on the PIN pad that is open: each digit on its touch key, then Enter.
    static std::vector<Step> TouchPin(const std::string& pin, HWND& pad) {
        // This step waits for the pad and stores its handle in `pad`. The later steps capture
        // `pad` by reference, so they click on the handle found here, and the caller's HWND must
        // outlive the steps.
        std::vector<Step> steps{ActiveTitled("PIN", pad)};
        for (size_t i = 0; i < pin.size(); ++i) {
            steps.push_back([&pad, digit = pin[i]] {
                testing::ClickWindow(::GetDlgItem(pad, TouchKeyOf(digit)));
                return true;
            });
            // The PIN field shows two characters per digit, so after the third digit it must hold
            // 6. Waiting for this keeps each click from racing the last one.
            steps.push_back(
                [&pad, stars = (i + 1) * 2] { return testing::TextOf(pad, WINMEMBERPIN::kIdPin).size() == stars; });
        }
        steps.push_back([&pad] {
            testing::ClickWindow(::GetDlgItem(pad, 114));
            return true;
        });
        return steps;
    }
    // Steps that type `pin` on the keyboard into the open PIN pad, then Enter.
    static std::vector<Step> KeyPin(const std::string& pin, HWND& pad) {
        // Typed keys go to the foreground window, so this step repeats until the pad is in front.
        std::vector<Step> steps{ActiveTitled("PIN", pad), [&pad] {
                                    ::SetForegroundWindow(pad);
                                    return ::GetForegroundWindow() == pad;
                                }};
        steps = Then(std::move(steps), TypeSteps(pin));
        steps.push_back([] { return testing::PressKey(VK_RETURN); });
        return steps;
    }
    // Waits for the search dialog, fills in the code and posts a click on its OK button. Posting
    // returns at once, so the step does not block inside the dialog's own handling.
    static std::vector<Step> FindMember(const std::string& kode, HWND& find) {
        return {ActiveTitled("Find Member", find),
                [&find, kode] { return ::SetDlgItemTextA(find, WINMEMBERFIND::kIdKode, kode.c_str()) != FALSE; },
                [&find] { return ::PostMessageA(::GetDlgItem(find, WINMEMBERFIND::kIdOk), BM_CLICK, 0, 0) != FALSE; }};
    }
    // A waiting step that holds once control `id` on the station reads exactly `text`. The quoted
    // text names it in a failure.
    static Step CaptionIs(const WINSALDO& station, int id, const std::string& text) {
        return testing::WaitUntil([&station, id, text] { return testing::TextOf(station.HANDLE(), id) == text; },
                                  "the text \"" + text + "\"");
    }

    // The far end of the display's port. Received hands back what the station wrote since the last
    // read.
    testing::LinkedPort peer;
};

TEST_F(BalanceStation, ACardAndItsPinShowTheBalanceAndTwoTickedLinesArePrinted) {
    // With the reader on, the station opens the card scan rather than the member search.
    TheBranch().LUSEACR120 = true;
    const int32_t id = MemberWithHistory("B-1", "Budi Balance");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kStationCardUid, id);
    SetPin(id, "", "123456");
    seam.AnswerMessageBoxes({IDNO});  // "Preview?" No: print
    WINSALDO station;
    ASSERT_TRUE(station.INIT(nullptr));
    HWND scan = nullptr, pad = nullptr, history = nullptr, statement = nullptr;
    std::string shownOnDisplay, afterTimer;
    // PresentCard answers an empty text when the simulated reader accepted the card.
    std::vector<Step> steps{ActiveTitled("Scan Member", scan), [&] { return cards_.PresentCard("known").empty(); }};
    steps = Then(std::move(steps), TouchPin("123456", pad));
    steps =
        Then(std::move(steps),
             {CaptionIs(station, WINSALDO::kIdSaldo, "6.000,00"),
              [&] {
                  EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdNama), "Budi Balance");
                  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(station.HANDLE(), WINSALDO::kIdGantiPin)));
                  // Keeps everything the display got since SetUp, to be checked after the dialog
                  // ends.
                  shownOnDisplay = peer.Received();
                  return true;
              },
              [] { return testing::PressKey(VK_F5); }, ActiveTitled("Mutation", history),
              [] { return testing::PressKey(VK_UP); }, [] { return testing::PressKey(VK_SPACE); },
              [] { return testing::PressKey(VK_UP); }, [] { return testing::PressKey(VK_SPACE); },
              [&] { return ::PostMessageA(::GetDlgItem(history, WINMUTATION::kIdPrint), BM_CLICK, 0, 0) != FALSE; },
              ActiveTitled("Print", statement), [&] { return testing::ClickControl(statement, WINCETAK::kIdPrint); },
              [&] { return testing::ClickControl(statement, WINCETAK::kIdClose); },
              [&] { return testing::ClickControl(history, WINMUTATION::kIdClose); },
              [&] { return ::GetActiveWindow() == station.HANDLE(); },
              [&] {
                  // The card must leave the reader before the reset, or the next scan would take
                  // it again.
                  EXPECT_EQ(cards_.RemoveCard(), "");
                  // Empties the peer, so afterTimer holds only what the reset writes.
                  peer.Received(0);
                  // Posts the station's own timer message instead of waiting out the timer.
                  PostToQueue(station.HANDLE(), WM_TIMER, msg::kTimerBalanceStation, 0);
                  return true;
              },
              ActiveTitled("Scan Member", scan),
              [&] {
                  // After the reset, name and balance are empty and the history button is disabled
                  // until the next member.
                  EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdNama), "");
                  EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdSaldo), "");
                  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(station.HANDLE(), WINSALDO::kIdCekMutasi)));
                  afterTimer = peer.Received();
                  // Closing the scan cancels it, which ends the station with 0.
                  return testing::ClickControl(scan, WINMEMBERSCANACR120::kIdClose);
              }});
    EXPECT_EQ(RunModal(station, std::move(steps)), 0) << "a cancelled scan closes the station";

    EXPECT_NE(shownOnDisplay.find("B-1"), std::string::npos) << shownOnDisplay;
    // The balance stands right-aligned after the padding on the display line.
    EXPECT_NE(shownOnDisplay.find("            6.000,00"), std::string::npos) << shownOnDisplay;
    // The first character the reset writes must be the form feed.
    EXPECT_EQ(afterTimer.find('\x0C'), 0u) << "the timer cleared the display";
    EXPECT_TRUE(PORTDISPLAY::RotationOn) << "leaving switched the rotating texts on";
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() + "DidOzov\\Background 01.jpg")) << "the slide show's pictures";
    const std::vector<std::string> pages = report::testing::PrintedPages(1);
    ASSERT_EQ(pages.size(), 1u);
    // Ticked lines are printed and the unticked Line C is not.
    for (const char* ticked : {"Line A", "Line B"}) EXPECT_NE(pages[0].find(ticked), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("Line C"), std::string::npos) << pages[0];
    // The only box is "Preview?", answered No in advance so the statement goes straight to the
    // printer.
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Preview?");
}

// A member who leaves the PIN pad without a PIN is not asked again while the
// card lies on the reader (the station waits for the next card); the card
// taken off and laid on again is taken again.
TEST_F(BalanceStation, ACardLeftOnTheReaderAfterACancelledPinIsTakenAgainOnlyWhenLaidOnAgain) {
    TheBranch().LUSEACR120 = true;
    const int32_t id = MemberWithHistory("P-1", "Putri");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kStationCardUid, id);
    SetPin(id, "", "123456");
    WINSALDO station;
    ASSERT_TRUE(station.INIT(nullptr));
    HWND scan = nullptr, pad = nullptr;
    // Counts the ACR120_Select calls in the simulated reader's log. Each call is one poll of the
    // reader.
    const auto selects = [&] {
        int count = 0;
        for (const std::string& call : cards_.Calls()) count += call.rfind("ACR120_Select ", 0) == 0;
        return count;
    };
    int selectsBefore = 0;
    std::vector<Step> steps{
        ActiveTitled("Scan Member", scan),
        [&] { return cards_.PresentCard("known").empty(); },
        ActiveTitled("PIN", pad),
        [&] { return ::PostMessageA(pad, WM_CLOSE, 0, 0) != FALSE; },
        ActiveTitled("Scan Member", scan),
        [&] {
            // The baseline taken as the scan reopens after the cancelled PIN.
            selectsBefore = selects();
            return true;
        },
        WaitUntil([&] { return selects() >= selectsBefore + 3; }, "the reader polled again"),
        [&] {
            EXPECT_EQ(::GetActiveWindow(), scan) << "no PIN pad while the card lies there";
            EXPECT_EQ(cards_.RemoveCard(), "");
            // A new baseline after the card is taken off. One more poll then sees the reader
            // empty.
            selectsBefore = selects();
            return true;
        },
        WaitUntil([&] { return selects() > selectsBefore; }, "the reader seen empty"),
        [&] { return cards_.PresentCard("known").empty(); },
        ActiveTitled("PIN", pad),  // laid on again: asked again
        [&] {
            EXPECT_EQ(cards_.RemoveCard(), "");
            return ::PostMessageA(pad, WM_CLOSE, 0, 0) != FALSE;
        },
        ActiveTitled("Scan Member", scan),
        [&] { return testing::ClickControl(scan, WINMEMBERSCANACR120::kIdClose); },
    };
    EXPECT_EQ(RunModal(station, std::move(steps)), 0) << "a cancelled scan closes the station";
    // Neither the cancelled pad nor the second card may raise a message box.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(BalanceStation, WithoutReaderTheSearchFindsTheMemberWhoSetsAPin) {
    // Without LUSEACR120 the station opens the member search instead of the scan.
    MemberWithHistory("N-1", "Nina");  // no PIN yet: shown without asking
    WINSALDO station;
    ASSERT_TRUE(station.INIT(nullptr));
    HWND find = nullptr, pad = nullptr;
    std::vector<Step> steps = FindMember("N-1", find);
    steps.push_back(CaptionIs(station, WINSALDO::kIdSaldo, "6.000,00"));
    // F9 opens the PIN change. Since no PIN exists yet, the two pads are the new PIN and its
    // repeat, and 111111 against 222222 must give the mismatch box.
    steps.push_back([] { return testing::PressKey(VK_F9); });
    steps = Then(std::move(steps), KeyPin("111111", pad));
    steps = Then(std::move(steps), KeyPin("222222", pad));
    // Waits for that box before the second try, so the next F9 reaches the station.
    steps.push_back([&] { return seam.messageBoxes.size() == 1; });
    steps.push_back([] { return testing::PressKey(VK_F9); });
    steps = Then(std::move(steps), KeyPin("333333", pad));
    steps = Then(std::move(steps), KeyPin("333333", pad));
    // The matching pair of 333333 gives the second box, "PIN Changed".
    steps.push_back([&] { return seam.messageBoxes.size() == 2; });
    steps.push_back([&] { return testing::ClickControl(station.HANDLE(), WINSALDO::kIdClose); });
    EXPECT_EQ(RunModal(station, std::move(steps)), 0);
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Your new PIN was not matched ! / PIN Baru anda tidak cocok !");
    EXPECT_EQ(seam.messageBoxes[1].caption, "PIN Changed");
    EXPECT_EQ(seam.messageBoxes[1].text, "PIN Baru Member : Nina telah diupdate !");
    const int32_t id = ServerMember("N-1")->LIID;
    // The server itself must accept 333333 as the member's PIN.
    EXPECT_EQ(Post("/jsphp/pelangcekpin.php", {{"id", Value(id)}, {"PIN", Value("333333")}}), "Ok:1");
}

TEST_F(BalanceStation, KeysActOnlyWithoutCtrlOrShiftAndOnlyForEnabledButtons) {
    // With PINs off, the PIN button stays disabled and F9 must do nothing.
    TheBranch().LMEMBERPIN = false;
    MemberWithHistory("K-1", "Kiki");
    WINSALDO station;
    ASSERT_TRUE(station.INIT(nullptr));
    HWND find = nullptr, history = nullptr;
    const auto stationActive = [&] { return ::GetActiveWindow() == station.HANDLE(); };
    std::vector<Step> steps = FindMember("K-1", find);
    steps = Then(std::move(steps),
                 {CaptionIs(station, WINSALDO::kIdSaldo, "6.000,00"),
                  [&] {
                      EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(station.HANDLE(), WINSALDO::kIdGantiPin)))
                          << "no PINs: no PIN change";
                      return testing::PressKey(VK_F9);
                  },
                  [] { return testing::PressKey(VK_F5, true); }, [] { return testing::PressKey(VK_HOME, false, true); },
                  [&] {
                      // Pumps 200 ms so a dialog the keys wrongly opened would have time to become
                      // active.
                      testing::PumpFor(200);
                      EXPECT_TRUE(stationActive()) << "F9, Ctrl+F5 and Shift+Home opened nothing";
                      EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdNama), "Kiki");
                      return true;
                  },
                  [] { return testing::PressKey(VK_F5); }, ActiveTitled("Mutation", history),
                  [&] { return testing::ClickControl(history, WINMUTATION::kIdClose); }, stationActive,
                  [] { return testing::PressKey(VK_HOME); }, ActiveTitled("Find Member", find),
                  [&] { return testing::ClickControl(find, WINMEMBERFIND::kIdClose); }, stationActive,
                  [&] {
                      EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdNama), "")
                          << "a cancelled search leaves the station empty";
                      return testing::ClickControl(station.HANDLE(), WINSALDO::kIdClose);
                  }});
    EXPECT_EQ(RunModal(station, std::move(steps)), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(BalanceStation, AHistoryThatCannotBeReadShowsNoBalance) {
    MemberWithHistory("F-1", "Fani");
    // The server now answers the history page with this error text, which the station shows in a
    // box.
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasilist.php", "text", "Database is down !"), "Ok:1");
    WINSALDO station;
    ASSERT_TRUE(station.INIT(nullptr));
    HWND find = nullptr;
    std::string written;
    std::vector<Step> steps = FindMember("F-1", find);
    // Waits for the error box before looking at the station.
    steps.push_back([&] { return seam.messageBoxes.size() == 1; });
    steps.push_back([&] {
        EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdNama), "Fani");
        EXPECT_EQ(testing::TextOf(station.HANDLE(), WINSALDO::kIdSaldo), "");
        // The history table holds no rows, so no balance can be computed.
        EXPECT_EQ(station.History()->LASTREC(), 0u);
        // Reads what the display got, waiting up to 300.
        written = peer.Received(300);
        return testing::ClickControl(station.HANDLE(), WINSALDO::kIdClose);
    });
    EXPECT_EQ(RunModal(station, std::move(steps)), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Database is down !"});
    // find_first_not_of gives npos only when every character is a form feed, or when nothing was
    // written.
    EXPECT_EQ(written.find_first_not_of('\x0C'), std::string::npos) << "no balance written: " << written;
}

}  // namespace
}  // namespace brinsolate::test
