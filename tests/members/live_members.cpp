/*
 * Drives the member tests against the live test server. SetUp logs a new session into a scope
 * named after the running test. The helpers then post forms to the server's pages, read a member
 * back from its JSON answer, switch the scope's settings and faults, and count its requests. The
 * card folder exists from construction and its path is exported before the session starts, so the
 * simulated reader finds the cards MakeCard writes there.
 */
#include "live_members.h"

#include "core/json/json_array.h"
#include "core/json/json_parser.h"
#include "core/json/json_value.h"
#include "live_server.h"
#include "link/records/member_record.h"
#include "reader/card_folder_setting.h"
#include "link/server/answer_kind.h"
#include "link/server/server_session.h"

namespace brinsolate::test {

// Members start in their declaration order, cardFolder_ first, so Path() is read from a folder
// that already exists and cards_ gets the finished path.
LiveMembersTest::LiveMembersTest() : cardFolderPath_(cardFolder_.Path()), cards_(cardFolderPath_) {}

void LiveMembersTest::SetUp() {
    ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
    ::SetEnvironmentVariableA(reader_sim::kCardFolderVariable, cardFolderPath_.c_str());
    // The reader's card-folder variable is already set when the session is made, so the simulated
    // reader opens this test's own cards.
    NewSession("WINETEST");
    testing::LogIn(Session(), Scope());
}

std::string LiveMembersTest::Scope() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The length suffix keeps apart names that share their first 48 characters: a 60-character
    // name gives its first 48, then "_60".
    return "members_" + name.substr(0, 48) + "_" + std::to_string(name.size());
}

void LiveMembersTest::Settings(const std::string& form) { ASSERT_EQ(testing::SwitchSettings(Scope(), form), "Ok:1"); }

int LiveMembersTest::Requests(const std::string& page) {
    const std::string answer = testing::SwitchSettings(Scope(), "requests=" + page);
    // Skips the three-character prefix; -1 tells a failed answer apart from a count of zero.
    return IsOkAnswer(answer) ? std::stoi(answer.substr(3)) : -1;
}

void LiveMembersTest::LoseAnswersOf(const std::string& page, bool lose, const std::string& fault) {
    constexpr DWORD kShortTimeout = 2000;
    constexpr DWORD kUsualTimeout = 30000;
    // Losing sends the fault kind with "5"; switching back sends empty strings for both, and the
    // time-out goes from 2000 ms back to 30000 ms.
    ASSERT_EQ(testing::SwitchFault(Scope(), page, lose ? fault : "", lose ? "5" : ""), "Ok:1");
    Session().SetTimeout(lose ? kShortTimeout : kUsualTimeout);
}

bool LiveMembersTest::WithinSeconds(int seconds, const std::function<bool()>& ready) {
    // ready is tried at least once, then every 20 ms; the result is false only when a failed try
    // finds the deadline passed.
    const ULONGLONG end = ::GetTickCount64() + seconds * 1000ULL;
    while (!ready())
        if (::GetTickCount64() > end) return false;
        else ::Sleep(20);
    return true;
}

std::string LiveMembersTest::Post(const std::string& page, const std::vector<std::pair<std::string, Value>>& fields) {
    return testing::PostForm(Session(), page, fields);
}

int32_t LiveMembersTest::AddMember(const std::string& kode, const std::string& nama, const std::string& catatan) {
    const std::string answer = Post("/jsphp/pelangedit.php", testing::NewMemberForm(kode, nama, catatan));
    EXPECT_TRUE(IsOkAnswer(answer)) << answer;
    // A failed save gives 0 and is recorded as a non-fatal failure, so the test goes on.
    return IsOkAnswer(answer) ? std::stoi(answer.substr(3)) : 0;
}

std::shared_ptr<DBMEMBER> LiveMembersTest::ServerMember(const std::string& kode) {
    const std::string answer = Post("/jsphp/pelangcari.php", {{"id", Value(0)}, {"kode", Value(kode)}});
    JSONPARSER parser;
    if (!parser.LOADFROMSTRING(answer) || !parser.ROOTJSON()) return nullptr;
    const std::shared_ptr<JSONOBJECT> root = parser.ROOTJSON()->VALASOBJECT();
    const JsonValueRef rows = root ? root->GETJSONVALUE("rows") : nullptr;
    const std::shared_ptr<JSONARRAY> list = rows ? rows->VALASARRAY() : nullptr;
    // Any missing link in the chain from root to row ends in nullptr rather than a member.
    const JsonValueRef first = list ? list->GETJSON(1) : nullptr;
    const std::shared_ptr<JSONOBJECT> row = first ? first->VALASOBJECT() : nullptr;
    if (!row) return nullptr;
    auto member = std::make_shared<DBMEMBER>();
    ReadMemberFromAnswerRow(*member, *row);
    return member;
}

void LiveMembersTest::GiveCard(int32_t id, const std::string& serial) {
    EXPECT_EQ(Post("/jsphp/pelangedit2.php", {{"id", Value(id)}, {"serial", Value(serial)}}),
              "Ok:" + std::to_string(id));
}

void LiveMembersTest::MakeCard(const std::string& name, const reader_sim::Uid& uid, int32_t id) const {
    // An empty string from CreateFactoryCard is success. The ASSERTs here return only from this
    // method, not from the test.
    ASSERT_EQ(cards_.CreateFactoryCard(name, uid), "");
    std::optional<reader_sim::CardImage> card = cards_.LoadCard(name);
    ASSERT_TRUE(card);
    uint8_t block[16] = {};
    // Little-endian: id 258 gives 02 01 00 00, and the block's other 12 bytes stay zero.
    for (int i = 0; i < 4; ++i) block[i] = uint8_t(uint32_t(id) >> (8 * i));
    card->WriteBlock(41, block);
    ASSERT_TRUE(cards_.SaveCard(name, *card));
}

}  // namespace brinsolate::test
