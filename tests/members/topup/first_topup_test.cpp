// The first top-up offered after a new member is saved from the member form.
#include "booking_fixture.h"
#include "edits/single_line/single_line_edit.h"
#include "link/records/member_record.h"
#include "members/form/member_form.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"

namespace brinsolate::test {
namespace {

using FirstTopUp = BookingTest;

TEST_F(FirstTopUp, ANewMemberIsOfferedATopUpWithThePaymentTypes) {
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
    steps = Then(std::move(steps), TypeSteps("50000"));
    steps.push_back([&] { return ::PostMessageA(::GetDlgItem(topUp, _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0); });
    steps.push_back(ActiveTitled("Print", receipt));
    steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
    steps.push_back([&] { return testing::TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); });
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return true;
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[boxes.size() - 2], "Top Up Value ?");
    EXPECT_EQ(boxes.back(), "Data successfully recorded !");
    const std::shared_ptr<DBMEMBER> saved = ServerMember("F-1");
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(HistoryAnswer(saved->LIID).find("\"debet\":50000"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate::test
