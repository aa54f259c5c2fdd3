// The balance station's card look-up through the real WINMEMBERSCANACR120,
// against the simulated reader and the test web server: a member's card, the
// cards that only restart the monitor, and the answers that give no member.
#include <string>

#include "cards_fixture.h"
#include "live_server.h"
#include "link/records/member_record.h"
#include "reader/simulated_reader.h"
#include "link/reader/acr120.h"
#include "cards/member_scan_window.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using S = WINMEMBERSCANACR120;

const reader_sim::Uid kCopiedCardUid = {0x77, 0x66, 0x55, 0x44};

std::string PostScanFixture(const std::string& path, const std::vector<std::pair<const char*, Value>>& fields) {
    QZHTTP& session = Session();
    session.DATARESET();
    for (const auto& [name, value] : fields) session.DATAADD(name, value);
    return session.GETDOCUMENT(path);
}

// A member saved on the test server, holding the card with `serial`; answers its id.
int32_t SaveMemberWithCard(const std::string& name, const std::string& serial) {
    const std::string saved = PostScanFixture("/jsphp/pelangedit.php", {{"new", Value(true)},
                                                                        {"id", Value(0)},
                                                                        {"kode", Value("M" + name)},
                                                                        {"nama", Value(name)},
                                                                        {"alamat", Value("")},
                                                                        {"telepon", Value("")},
                                                                        {"noktp", Value("")},
                                                                        {"tgllahir", Value(Date())},
                                                                        {"jeniskel", Value(1)},
                                                                        {"email", Value("")},
                                                                        {"catatan", Value("")},
                                                                        {"nonaktif", Value(Date())}});
    EXPECT_TRUE(saved.starts_with("Ok:")) << saved;
    const int32_t id = saved.starts_with("Ok:") ? std::stoi(saved.substr(3)) : 0;
    EXPECT_EQ(PostScanFixture("/jsphp/pelangedit2.php", {{"id", Value(id)}, {"serial", Value(serial)}}),
              "Ok:" + std::to_string(id));
    return id;
}

class MemberScanTest : public CardWindowTest {
protected:
    // Runs the scan window on an opened reader with `steps`; answers its RESULT.
    int Scan(std::vector<Step> steps) {
        ACR120 reader(nullptr);
        EXPECT_TRUE(reader.OPEN(0));
        S window;
        EXPECT_TRUE(window.INIT(nullptr, &reader));
        window_ = &window;
        ModalScript script(std::move(steps));
        window.SHOW();
        EXPECT_TRUE(script.Finished());
        member_ = window.OSELECTMEMBER;
        window_ = nullptr;
        reader.CLOSE();
        return window.RESULT();
    }
    std::string Requests() const { return testing::SwitchSettings(Scope(), "requests=/jsphp/pelangcari.php"); }

    S* window_ = nullptr;
    std::shared_ptr<DBMEMBER> member_;
};

TEST_F(MemberScanTest, AMembersCardGivesTheMemberWithTheCardsSerial) {
    const int32_t id = SaveMemberWithCard("Ann", kMemberCardSerial);
    MakeCard("member", kMemberCardUid, kDemoCardKey, id);
    Present("member");
    EXPECT_EQ(Scan({}), 1);
    ASSERT_TRUE(member_);
    EXPECT_EQ(member_->LIID, id);
    EXPECT_EQ(member_->CNAMA, "Ann");
    EXPECT_EQ(member_->CKODE, "MAnn");
    EXPECT_EQ(member_->CSERIALNUM, kMemberCardSerial);
    EXPECT_FALSE(member_->LEMPTYPIN) << "a new member with PINs on has one";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << "the server accepted the card's validasi";

    // With the card reader off "validasi" goes empty, so the server checks no serial.
    TheBranch().LUSEACR120 = false;
    MakeCard("copy", kCopiedCardUid, kDemoCardKey, id);
    Present("copy");
    EXPECT_EQ(Scan({}), 1);
    ASSERT_TRUE(member_);
    EXPECT_EQ(member_->CSERIALNUM, "77665544");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

// Each card is read once while it lies there: a blank card changes nothing
// on the screen, an unreadable one gets the driver's box once.
TEST_F(MemberScanTest, CardsWithoutAMemberIdOnlyRestartTheMonitor) {
    const struct {
        const char* name;
        std::string key;
        const char* box;  // shown by the driver at the reading; nullptr: none
    } cases[] = {
        {"blank card", kDemoCardKey, nullptr},
        {"card keyed for another company", "ZZ9Y8X", "ACR120: Login failed: \r\nLogin failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam_.messageBoxes.clear();
        MakeCard("card", kBlankCardUid, c.key, c.key == kDemoCardKey ? 0 : 5);
        Present("card");
        const int loginsBefore = CallsOf("ACR120_Login");
        const int result = Scan({
            testing::WaitUntil([&] { return CallsOf("ACR120_Login") > loginsBefore; }, "the card read"),
            PolledAgain(3),
            [&] {
                EXPECT_EQ(CallsOf("ACR120_Login"), loginsBefore + 1) << "read once while it lies there";
                EXPECT_EQ(testing::TextOf(window_->HANDLE(), S::kIdInfoText), "PUT YOUR CARD ON THE DEVICE TO SCAN...");
                EXPECT_EQ(testing::TextOf(window_->HANDLE(), S::kIdStatus), reader_sim::kFirmwareVersion);
                return true;
            },
            [] { return testing::PressKey(VK_ESCAPE); },
        });
        EXPECT_EQ(result, 0) << "Esc ends the window";
        EXPECT_FALSE(member_);
        EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }
    EXPECT_EQ(Requests(), "Ok:0") << "no card asked the server";
}

// A card's member is the one member the look-up answers with the card's id.
// Any other answer is told once while the card lies there; the card taken
// off and laid on again is looked up again.
TEST_F(MemberScanTest, AnswersWithoutOneMemberAreRefusedAndTheScanGoesOn) {
    const int32_t id = SaveMemberWithCard("Bob", kMemberCardSerial);
    const std::string twoRows = R"({"records":2,"rows":[{"id":1},{"id":2}]})";
    const std::string otherMember = R"({"records":1,"rows":[{"id":)" + std::to_string(id + 1) + "}]}";
    const std::string broken = R"({"records":1,"rows":[)";
    const struct {
        const char* name;
        std::string answer;  // played instead of the page; "" for the page itself
        reader_sim::Uid uid;
        std::string box;
    } cases[] = {
        {"two records", twoRows, kMemberCardUid, "Data not found !"},
        {"another member than the card's", otherMember, kMemberCardUid, "Data not found !"},
        {"no rows", R"({"records":1})", kMemberCardUid, "Data not found !"},
        {"plain text", "Server is busy !", kMemberCardUid, "Server is busy !"},
        {"broken JSON", broken, kMemberCardUid, "\r\n" + broken},
        // The server compares the serial wrapped in "validasi" with the member's card.
        {"copied card", "", kCopiedCardUid, "Invalid card !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam_.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", c.answer.empty() ? "" : "text", c.answer),
                  "Ok:1");
        MakeCard("member", c.uid, kDemoCardKey, id);
        Present("member");
        size_t boxesWhileLying = 0;
        EXPECT_EQ(Scan({BoxesShown(1), PolledAgain(3),
                        [&] {
                            boxesWhileLying = seam_.messageBoxes.size();
                            return folder_.RemoveCard().empty();
                        },
                        PolledAgain(1), [&] { return folder_.PresentCard("member").empty(); }, BoxesShown(2),
                        ClickInWindow("Scan Member", S::kIdClose)}),
                  0);
        EXPECT_EQ(boxesWhileLying, 1u) << "told once while the card lay there";
        EXPECT_FALSE(member_);
        const bool parserText = c.box.starts_with("\r\n");  // the parser's error text comes first
        EXPECT_EQ(BoxTexts().size(), 2u) << "the card laid on again was looked up again";
        for (const std::string& box : BoxTexts()) {
            if (parserText) EXPECT_TRUE(box.size() > c.box.size() && box.ends_with(c.box)) << box;
            else EXPECT_EQ(box, c.box);
        }
    }
}

}  // namespace
}  // namespace brinsolate::test
