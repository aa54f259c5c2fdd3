// A booking through the top-up window whose answer does not come back whole,
// and keys pressed while a slow booking runs.
#include "booking_fixture.h"
#include "edits/single_line/single_line_edit.h"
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

// Keys that reach the held window while its booking runs are dropped: one
// kept for later would close the success box, or the receipt, unread.
TEST_F(BookingTransport, KeysPressedDuringASlowBookingDoNotActAfterIt) {
    const struct {
        const char* name;
        WORD key;
    } cases[] = {{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE}};
    AddMember("K-1", "Keys");
    ASSERT_EQ(testing::SwitchFault(Scope(), kTopUpPage, "slow", "1"), "Ok:1");
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam.messageBoxes.clear();
        WINTOPUP dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("K-1")));
        dialog.ODCTOPUP->VALUE(Value(100));
        HWND receipt = nullptr;
        const std::vector<Step> steps{
            ClickSave(dialog), WaitUntil([&] { return !::IsWindowEnabled(dialog.HANDLE()); }, "the booking under way"),
            [&] { return testing::PressKey(c.key); }, ActiveTitled("Print", receipt),
            // The receipt is the active window and no key waits in the queue:
            // a key kept from the booking would have acted by now.
            WaitUntil([] { return HIWORD(::GetQueueStatus(QS_KEY)) == 0; }, "the keys taken from the queue"),
            [&] {
                EXPECT_TRUE(::IsWindow(receipt) && ::GetActiveWindow() == receipt) << "the receipt is still open";
                return testing::ClickControl(receipt, WINCETAK::kIdClose);
            }};
        EXPECT_EQ(RunModal(dialog, steps), 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
        EXPECT_EQ(Requests(kTopUpPage), ++sent);
    }
}

}  // namespace
}  // namespace brinsolate::test
