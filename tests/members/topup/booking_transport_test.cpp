// A booking through the top-up window whose answer does not come back whole
// or in time, and a key pressed as a slow booking's answer comes in.
#include "booking_fixture.h"
#include "edits/single_line/single_line_edit.h"
#include "live_server.h"
#include "link/records/topup_deduct_record.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"

namespace brinsolate::test {
namespace {

const std::string kTopUpPage = "/jsphp/mutasidebet.php";

Step ClickSave(const WINDOW& dialog) {
    return [&dialog] {
        return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) != FALSE;
    };
}

using BookingTransport = BookingTest;

// The server booked, and its answer was cut: the history shows the booking,
// which is recorded and printed as the whole answer would have had it.
TEST_F(BookingTransport, ATopUpWhoseAnswerIsCutIsFoundInTheHistoryAndPrintedWithItsBalance) {
    const struct {
        const char* kind;
        const char* kode;
    } cases[] = {{"short", "CUT-1"}, {"unended", "CUT-2"}};
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        seam.messageBoxes.clear();
        const int32_t id = AddMember(c.kode, "Cut");
        ASSERT_EQ(testing::SwitchFault(Scope(), kTopUpPage, c.kind, ""), "Ok:1");
        WINTOPUP dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, ServerMember(c.kode)));
        dialog.ODCTOPUP->VALUE(Value(700));
        HWND receipt = nullptr;
        EXPECT_EQ(RunModal(dialog, {ClickSave(dialog), ActiveTitled("Print", receipt),
                                    [&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); }}),
                  1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
        EXPECT_EQ(Requests(kTopUpPage), ++sent);
        const std::string history = HistoryAnswer(id);
        EXPECT_NE(history.find("\"records\":1,"), std::string::npos) << history;
        ASSERT_NE(dialog.RecordedOperation(), nullptr);
        EXPECT_DOUBLE_EQ(dialog.RecordedOperation()->FSALDO, 700);
    }
}

// A booking whose answer trickles past the session's time-out ends at the
// time-out, not with the trickle: the operator reads the time-out text, and
// the booking goes the lost-answer road (the history is asked for it).
TEST_F(BookingTransport, ATopUpTrickledPastTheTimeOutEndsAtItWithTheTimeOutText) {
    constexpr DWORD kTimeOut = 2000;
    AddMember("T-1", "Trickle");
    ASSERT_EQ(testing::SwitchFault(Scope(), kTopUpPage, "trickle", std::to_string(3 * kTimeOut / 1000)), "Ok:1");
    Session().SetTimeout(kTimeOut);
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("T-1")));
    dialog.ODCTOPUP->VALUE(Value(700));
    ULONGLONG start = 0;
    ULONGLONG boxAt = 0;
    EXPECT_EQ(RunModal(dialog, {[&] {
                                    start = ::GetTickCount64();
                                    return ClickSave(dialog)();
                                },
                                WaitUntil(
                                    [&] {
                                        boxAt = ::GetTickCount64();
                                        return !seam.messageBoxes.empty();
                                    },
                                    "the error box", 3 * kTimeOut + 4000),
                                [&] {
                                    dialog.ENDDIALOG(0);
                                    return true;
                                }}),
              0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{LostTopUpLead("700,00") +
                                                   "HTTP: Request error (Possible script php error or missing php "
                                                   "document)\r\n/" +
                                                   Scope() + kTopUpPage + "\r\nThe request timed out"});
    EXPECT_LT(boxAt - start, kTimeOut + 2000) << "the trickle lasts " << 3 * kTimeOut << " ms";
    EXPECT_EQ(Requests(kTopUpPage), 1);
    EXPECT_GE(Requests("/jsphp/mutasilist.php"), 1) << "the history was not asked for the lost booking";
}

// A key that comes while the booking's answer comes in, the window busy
// then (here a slow pass of its loop), must not wait in the queue for the
// success box, which it would close before it could be read.
TEST_F(BookingTransport, AKeyPressedAsTheBookingsAnswerComesInDoesNotCloseTheSuccessBox) {
    const struct {
        const char* name;
        WORD key;
    } cases[] = {{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE}};
    AddMember("K-1", "Keys");
    // The booking's answer comes a second after its request.
    ASSERT_EQ(testing::SwitchFault(Scope(), kTopUpPage, "slow", "1"), "Ok:1");
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam.messageBoxes.clear();
        WINTOPUP dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("K-1")));
        dialog.ODCTOPUP->VALUE(Value(100));
        // The success box is a real one here, which a queued key closes.
        seam.messageBoxScript.push_back([](const MessageBoxRequest& box) {
            return ::MessageBoxA(reinterpret_cast<HWND>(box.owner), box.text.c_str(), box.caption.c_str(), box.style);
        });
        // Once the booking's request is under way (its code exchange takes
        // a few milliseconds of the dialog's held time), the key is pressed
        // and the window stays busy until well after the answer came.
        ULONGLONG heldSince = 0;
        bool pressed = false;
        Session().SetMessagePump([&] {
            ApplicationExec(1);
            if (pressed || ::IsWindowEnabled(dialog.HANDLE())) return;
            if (!heldSince) heldSince = ::GetTickCount64();
            if (::GetTickCount64() - heldSince < 400) return;
            pressed = true;
            testing::PressKey(c.key);
            ::Sleep(2000);
        });
        bool boxRead = false;
        HWND receipt = nullptr;
        const std::vector<Step> steps{ClickSave(dialog),
                                      WaitUntil(
                                          [&] {
                                              receipt = ::FindWindowA(nullptr, "Print");
                                              return receipt || ::FindWindowA(nullptr, "Successfully");
                                          },
                                          "the success box or the receipt"),
                                      [&] {
                                          // The box is open still: read, it is closed with its button.
                                          if (HWND box = receipt ? nullptr : ::FindWindowA(nullptr, "Successfully")) {
                                              boxRead = true;
                                              ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                                          }
                                          return true;
                                      },
                                      ActiveTitled("Print", receipt),
                                      [&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); }};
        EXPECT_EQ(RunModal(dialog, steps), 1);
        Session().SetMessagePump([] { ApplicationExec(1); });
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(boxRead) << "the success box closed before it could be read";
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
        EXPECT_EQ(Requests(kTopUpPage), ++sent);
    }
}

}  // namespace
}  // namespace brinsolate::test
