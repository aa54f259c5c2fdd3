// What the top-up, balance and history tests share: a live scope with the
// report forms and a workstation folder of the test's own, a member with a
// card, and steps for the boxes and windows that pop up during a booking.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edits/single_line/single_line_edit.h"
#include "link/records/topup_deduct_record.h"
#include "live_members.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"

namespace brinsolate {
class DBMEMBER;
}

namespace brinsolate::test {

class BookingTest : public LiveMembersTest {
protected:
    void SetUp() override;

    // A member saved on the server with the card `serial`, as a card look-up
    // finds it (serial known).
    std::shared_ptr<DBMEMBER> MemberWithCard(const std::string& kode, const std::string& nama,
                                             const std::string& serial);
    // Books on the server as the client would; answers the answer.
    static std::string Book(const char* page, int32_t id, const std::string& amount, const std::string& remark = "");
    static std::string HistoryAnswer(int32_t id) { return Post("/jsphp/mutasilist.php", {{"id", Value(id)}}); }

    // A step that waits for the active modal window captioned `caption` and keeps it in `window`.
    static Step ActiveTitled(const char* caption, HWND& window);
    // Steps that select item `index` (0-based, below the current) of a
    // drop-down list as the keyboard does.
    static std::vector<Step> PickListItem(HWND dialog, int id, int index);
    // What the box of a top-up of `amount` (as shown) whose answer was lost
    // says first; the transport's text follows.
    static std::string LostTopUpLead(const std::string& amount) {
        return "The top-up of " + amount +
               " got no answer and may have been booked; saving it again looks for it in the member's history "
               "before anything is booked\r\n\r\n";
    }
    // Steps that wait for the receipt window and close it; a receipt that
    // never comes fails the wait, and the script then ends the dialog.
    static std::vector<Step> CloseReceipt(HWND& receipt);

    // Saves `amount` with `remark` in a new dialog for the member `kode`:
    // with `booked` the receipt is closed, else the dialog is ended after
    // the Save's `boxes` boxes. Answers the dialog's result and the
    // operation it recorded.
    template <class Dialog>
    std::pair<int, std::shared_ptr<DBTOPUPDEDUCT>> SaveAmount(const char* kode, int amount, bool booked,
                                                              const std::string& remark = "", size_t boxes = 1) {
        Dialog dialog;
        EXPECT_TRUE(dialog.INIT(nullptr, ServerMember(kode)));
        dialog.ODCTOPUP->VALUE(Value(amount));
        ::SetDlgItemTextA(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdCatatanTopUp, remark.c_str());
        boxes += seam.messageBoxes.size();
        HWND receipt = nullptr;
        std::vector<Step> steps{[&] {
            return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) != FALSE;
        }};
        if (booked) {
            steps = Then(std::move(steps), CloseReceipt(receipt));
        } else {
            steps.push_back(WaitUntil(
                [&] { return seam.messageBoxes.size() == boxes && ::IsWindowEnabled(dialog.HANDLE()); }, "the box"));
            steps.push_back([&] {
                dialog.ENDDIALOG(0);
                return true;
            });
        }
        const int result = RunModal(dialog, std::move(steps));
        return {result, dialog.RecordedOperation()};
    }

    const testing::ScratchFolder workstationFolder{"booking", "Z:\\tmp"};
    const std::string workstation = workstationFolder.Path();
    testing::Language english{2};
};

}  // namespace brinsolate::test
