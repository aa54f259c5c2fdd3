// The first top-up offered after a new member is saved from the member form.
#include <functional>
#include <optional>
#include <utility>

#include "booking_fixture.h"
#include "edits/single_line/single_line_edit.h"
#include "link/records/member_record.h"
#include "members/form/member_form.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"
#include "platform/gui/app.h"
#include "reader/card_image.h"
#include "link/server/server_session.h"
#include "windows/testing/dialog_ending_roads.h"

namespace brinsolate::test {
namespace {

using FirstTopUp = BookingTest;
using testing::RoadsThatEnded;

// The new member's Save leads into the first top-up window, which must show the member's name and
// a visible payment-type list of three entries with the first selected; an amount typed there is
// then booked, printed and the form cleared.
TEST_F(FirstTopUp, ANewMemberIsOfferedATopUpWithThePaymentTypes) {
    // The script holds ten answers: Yes only to the Save's question and to "Top Up Value ?", so
    // the Save goes on into the top-up, and OK to any other box, the success box among them.
    seam.messageBoxScript.assign(10, [](const MessageBoxRequest& box) {
        return box.text == "Save your data ?" || box.text == "Top Up Value ?" ? IDYES : IDOK;
    });
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    HWND topUp = nullptr, receipt = nullptr;
    std::vector<Step> steps{
        [&] { return ::SetDlgItemTextA(form.HANDLE(), WINMEMBER::kIdKode, "F-1") != FALSE; },
        [&] { return ::SetDlgItemTextA(form.HANDLE(), WINMEMBER::kIdNama, "Fresh Member") != FALSE; },
        [&] { return ::PostMessageA(::GetDlgItem(form.HANDLE(), WINMEMBER::kIdSave), BM_CLICK, 0, 0) != FALSE; },
        ActiveTitled("Top Up", topUp),
        [&] {
            EXPECT_EQ(testing::TextOf(topUp, _WINTOPUPDEDUCT::kIdNama), "Fresh Member");
            HWND types = ::GetDlgItem(topUp, _WINTOPUPDEDUCT::kIdTipePembayaran);
            EXPECT_TRUE(::IsWindowVisible(types));
            EXPECT_EQ(::SendMessageA(types, CB_GETCOUNT, 0, 0), 3) << "the demo's payment types";
            EXPECT_EQ(::SendMessageA(types, CB_GETCURSEL, 0, 0), 0);
            return true;
        },
        [] { return testing::PressKey(VK_DELETE); }};
    // Then puts the typing steps after the Delete key, and the rest is pushed behind them, so the
    // Save click comes only once "50000" is typed.
    steps = Then(std::move(steps), TypeSteps("50000"));
    steps.push_back([&] { return ::PostMessageA(::GetDlgItem(topUp, _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0); });
    steps.push_back(ActiveTitled("Print", receipt));
    steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
    // An empty code field shows the form was made ready for the next member once the receipt
    // closed; the form is then ended by hand, so RunModal returns 0.
    steps.push_back([&] { return testing::TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); });
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return true;
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    const std::vector<std::string> boxes = BoxTexts();
    // The Save's own question comes before the two checked here, so at least three boxes were
    // shown.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[boxes.size() - 2], "Top Up Value ?");
    EXPECT_EQ(boxes.back(), "Data successfully recorded !");
    const std::shared_ptr<DBMEMBER> saved = ServerMember("F-1");
    ASSERT_NE(saved, nullptr);
    // The history is asked by the id the server gave the member; its debit of 50000 shows the
    // top-up reached the server.
    EXPECT_NE(HistoryAnswer(saved->LIID).find("\"debet\":50000"), std::string::npos);
}

// While a new member's Save is under way (the question before it, its
// request, the Auto-PIN box, the card window, "Top Up Value ?" and the
// first top-up with its request, box and receipt), nothing ends the form,
// and a click sent to its card box takes back no card the Save was asked
// for: the member is registered once, with the card and the top-up, and the
// form is made ready for the next one, after which its Close ends it.
TEST_F(FirstTopUp, NothingEndsTheFormWhileItsSaveIsUnderWay) {
    // The reader flag is set so the Save opens the card window; its old value is kept and put back
    // after the run.
    const bool readerBefore = std::exchange(TheBranch().LUSEACR120, true);
    MakeCard("blank", {0x0A, 0xB1, 0x2C, 0xD3}, 0);
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    std::vector<std::string> moments, ended;
    // Each moment is logged, and every road RoadsThatEnded tries against the form then is kept in
    // ended if it ended the form; ended must stay empty.
    const auto tryEnding = [&](const std::string& moment) {
        moments.push_back(moment);
        for (std::string& road : RoadsThatEnded(form, WINMEMBER::kIdClose, moment)) ended.push_back(std::move(road));
    };
    std::function<void()> onNextPump;  // what the next turn of the queue during a request does
    Session().SetMessagePump([&] {
        // The hook is cleared by exchange before it runs, so it runs once, on the first pump turn
        // after it was set, and a nested pump turn cannot run it again.
        if (onNextPump) std::exchange(onNextPump, nullptr)();
        ApplicationExec(1);
    });
    seam.messageBoxScript.assign(4, [&](const MessageBoxRequest& box) {
        if (box.text == "Save your data ?") {
            tryEnding("the question");
            // After Yes, the next pump turn falls inside the member's request; the click sent to
            // the card box then must not take back the card the Save asked for.
            onNextPump = [&] {
                tryEnding("the member's request");
                ::SendMessageA(::GetDlgItem(form.HANDLE(), WINMEMBER::kIdAcr120), BM_CLICK, 0, 0);
            };
            return IDYES;
        }
        // The Auto-PIN box is told by its caption, not its text.
        if (box.caption == "Auto-PIN") {
            tryEnding("the Auto-PIN box");
            return IDOK;
        }
        // Any other box, such as "Top Up Value ?" and the success box, is logged under its own
        // text.
        tryEnding(box.text);
        return box.text == "Top Up Value ?" ? IDYES : IDOK;
    });
    HWND card = nullptr, topUp = nullptr, receipt = nullptr;
    std::vector<Step> steps{
        [&] { return ::SetDlgItemTextA(form.HANDLE(), WINMEMBER::kIdKode, "F-E") != FALSE; },
        [&] { return ::SetDlgItemTextA(form.HANDLE(), WINMEMBER::kIdNama, "Form Ended") != FALSE; },
        [&] { return ::CheckDlgButton(form.HANDLE(), WINMEMBER::kIdAcr120, BST_CHECKED) != FALSE; },
        [&] { return ::PostMessageA(::GetDlgItem(form.HANDLE(), WINMEMBER::kIdSave), BM_CLICK, 0, 0) != FALSE; },
        ActiveTitled("Issue ACR120 Card", card),
        [&] {
            tryEnding("the card window");
            return cards_.PresentCard("blank").empty();
        },
        ActiveTitled("Top Up", topUp),
        [&] {
            tryEnding("the first top-up");
            ::SetDlgItemTextA(topUp, _WINTOPUPDEDUCT::kIdTopUp, "50000");
            // The hook makes the top-up's request, the next pump turn, one more moment.
            onNextPump = [&] { tryEnding("its request"); };
            return ::PostMessageA(::GetDlgItem(topUp, _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) != FALSE;
        },
        ActiveTitled("Print", receipt),
        [&] {
            tryEnding("its receipt");
            return testing::ClickControl(receipt, WINCETAK::kIdClose);
        },
        WaitUntil([&] { return testing::TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"),
        [&] {
            // Only once the Save is over does an ending road work, and a click sent to Close is
            // the only one.
            EXPECT_EQ(RoadsThatEnded(form, WINMEMBER::kIdClose, "the Save over"),
                      std::vector<std::string>{"the Save over: a click sent to Close"});
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    Session().SetMessagePump([] { ApplicationExec(1); });
    TheBranch().LUSEACR120 = readerBefore;

    // The exact order proves every stage of the Save was reached, each once.
    EXPECT_EQ(moments, (std::vector<std::string>{"the question", "the member's request", "the Auto-PIN box",
                                                 "the card window", "Top Up Value ?", "the first top-up", "its request",
                                                 "Data successfully recorded !", "its receipt"}));
    EXPECT_EQ(ended, std::vector<std::string>{});
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 1);
    const std::shared_ptr<DBMEMBER> saved = ServerMember("F-E");
    ASSERT_NE(saved, nullptr);
    const std::optional<reader_sim::CardImage> written = cards_.LoadCard("blank");
    ASSERT_TRUE(written.has_value());
    const reader_sim::Block record = written->ReadBlock(41);
    int32_t onCard = 0;
    // The first four bytes of block 41 are read with byte 3 as the highest, each step multiplying
    // by 256: bytes 0x39, 0x30, 0, 0 give 0x3039, that is 12345.
    for (int i = 3; i >= 0; --i) onCard = onCard * 256 + record[size_t(i)];
    EXPECT_EQ(onCard, saved->LIID) << "block 41 holds the member id";
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 1);
    // A balance of 50000 in the history shows the first top-up booked on the new member.
    EXPECT_NE(HistoryAnswer(saved->LIID).find("\"saldo\":50000,"), std::string::npos) << HistoryAnswer(saved->LIID);
}

}  // namespace
}  // namespace brinsolate::test
