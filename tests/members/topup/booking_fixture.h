// What the top-up, balance and history tests share: a live scope with the
// report forms and a workstation folder of the test's own, a member with a
// card, and steps for the boxes and windows that pop up during a booking.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "live_members.h"

namespace brinsolate {
class DBMEMBER;
}

namespace brinsolate::test {

class BookingTest : public LiveMembersTest {
protected:
    BookingTest();
    ~BookingTest() override;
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

    std::string workstation;
    testing::Language english{2};
};

}  // namespace brinsolate::test
