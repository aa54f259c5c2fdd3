// The member-window tests against the test web server: a scope of the test's
// own (database and settings), the run's session logged in there, members
// made through the server's own save page, and a card folder for the
// simulated reader with cards that carry a member id.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "members_fixture.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "reader/card_folder.h"

namespace brinsolate {
class DBMEMBER;
}

namespace brinsolate::test {

class LiveMembersTest : public MembersTest {
protected:
    void SetUp() override;

    // "members_" + the test's name (cut): the server scope of the test.
    static std::string Scope();
    // Sets the scope's server settings ("voucher=1&..."); the session's own
    // mode flags are the test's to set.
    static void Settings(const std::string& form);
    // Requests served for `page` in the scope so far.
    static int Requests(const std::string& page);
    // Saves a member through the save page; answers its id.
    static int32_t AddMember(const std::string& kode, const std::string& nama, const std::string& catatan = "");
    // Gives the member the card with `serial` on the server.
    static void GiveCard(int32_t id, const std::string& serial);
    // A card on the reader's folder with `id` in sector 10, block 1.
    void MakeCard(const std::string& name, const reader_sim::Uid& uid, int32_t id) const;
    // The member with the code as the server holds it, or none.
    static std::shared_ptr<DBMEMBER> ServerMember(const std::string& kode);
    // `page` answers late and the session's time-out is short, so its next
    // answers are lost without ending a worker of the test server: with
    // "late" after the page did its work (a booking included), with "slow"
    // before it does it, after the client gave up. FALSE switches both back.
    static void LoseAnswersOf(const std::string& page, bool lose = true, const std::string& fault = "late");
    // TRUE once `ready` holds, polled until `seconds` have passed: for what
    // the server does after the program gave up waiting for it.
    static bool WithinSeconds(int seconds, const std::function<bool()>& ready);
    // The answer of a page with fields as the client would send them.
    static std::string Post(const std::string& page, const std::vector<std::pair<std::string, Value>>& fields);

    const testing::ScratchFolder cardFolder_{"members_cards"};
    const std::string cardFolderPath_;
    const reader_sim::CardFolder cards_;

    LiveMembersTest();
};

}  // namespace brinsolate::test
