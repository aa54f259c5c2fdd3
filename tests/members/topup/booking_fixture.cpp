/*
 * Gives each booking test its own workstation folder with a Rep_DB subfolder and points the
 * reports at the program's PayRep folder. It also provides helpers: a member with a card, a
 * booking posted straight to a page, and script steps that wait for a titled active window, close
 * the receipt, or choose a drop-down item by keyboard. The step helpers only build steps, and
 * those act when the modal script runs them. So any HWND they hold by reference must outlive that
 * run.
 */
#include "booking_fixture.h"

#include <filesystem>

#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "link/records/member_record.h"
#include "platform/gui/testing/modal_script.h"
#include "printed_pages.h"

namespace brinsolate::test {

void BookingTest::SetUp() {
    LiveMembersTest::SetUp();
    // The Rep_DB folder is made before the workstation is set, so the folder already exists when
    // anything looks for it there.
    std::filesystem::create_directories(workstation + "\\Rep_DB");
    DIR_WORKSTATION_SET(workstation);
    DIR_REPORT_SET(ProgramFolder() + "PayRep");
    // Printed jobs left by an earlier test would otherwise show up in this test's PrintedPages.
    report::testing::ForgetPrintedJobs();
}

std::shared_ptr<DBMEMBER> BookingTest::MemberWithCard(const std::string& kode, const std::string& nama,
                                                      const std::string& serial) {
    const int32_t id = AddMember(kode, nama);
    GiveCard(id, serial);
    std::shared_ptr<DBMEMBER> member = ServerMember(kode);
    // ServerMember can answer null for an unknown code, so the serial is set only on a member that
    // was found. A card look-up would carry the serial on the record; this does the same by hand.
    if (member) member->CSERIALNUM = serial;
    return member;
}

std::string BookingTest::Book(const char* page, int32_t id, const std::string& amount, const std::string& remark) {
    // The tip and validation fields are sent empty, so the page books only the id, the amount and
    // the remark.
    return Post(page, {{"id", Value(id)},
                       {"luntip", Value("")},
                       {"nilai", Value(amount)},
                       {"catatan", Value(remark)},
                       {"validasi", Value("")}});
}

Step BookingTest::ActiveTitled(const char* caption, HWND& window) {
    return testing::WaitUntil(
        [caption, &window] {
            char text[128] = {};
            HWND active = ::GetActiveWindow();
            // GetWindowTextA answers 0 for an empty caption or a failure, and the step keeps
            // waiting in both cases. Only an exact caption match is taken.
            if (!active || !::GetWindowTextA(active, text, sizeof text) || std::string(text) != caption) return false;
            window = active;
            return true;
        },
        std::string("the window \"") + caption + "\"");
}

std::vector<Step> BookingTest::CloseReceipt(HWND& receipt) {
    return {WaitUntil(ActiveTitled("Print", receipt), "the receipt"), [&receipt] {
                // If the wait failed, `receipt` may still be null, and then there is nothing to
                // click.
                if (receipt) testing::ClickControl(receipt, WINCETAK::kIdClose);
                return true;
            }};
}

std::vector<Step> BookingTest::PickListItem(HWND dialog, int id, int index) {
    std::vector<Step> steps{[dialog, id] {
        HWND list = ::GetDlgItem(dialog, id);
        ::SetFocus(list);
        return ::GetFocus() == list;
    }};
    // Dropped down, the list takes the cursor keys; F4 closes it on the item.
    steps.push_back([] { return testing::PressKey(VK_F4); });
    // This checks that the first F4 really dropped the list down, so the Down presses move inside
    // the list and not out of the control.
    steps.push_back([dialog, id] { return ::SendDlgItemMessageA(dialog, id, CB_GETDROPPEDSTATE, 0, 0) != 0; });
    for (int i = 0; i < index; ++i) steps.push_back([] { return testing::PressKey(VK_DOWN); });
    steps.push_back([] { return testing::PressKey(VK_F4); });
    // The check fails unless the list ends on `index`. For example, index 2 from item 0 takes two
    // Down presses, and CB_GETCURSEL must then answer 2.
    steps.push_back([dialog, id, index] { return ::SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0) == index; });
    return steps;
}

}  // namespace brinsolate::test
