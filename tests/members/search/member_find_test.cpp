// The member search against the test web server: typed searches with no,
// one and several hits, the pick list by Enter and by double click, and
// searches by card on the simulated reader.
#include "members/search/member_find.h"

#include "data/grid/framework_browser.h"
#include "live_members.h"
#include "live_server.h"
#include "link/records/member_record.h"
#include "members/search/member_pick.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/testing/pointer_input.h"
#include "link/server/request_form.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using testing::PressKey;

constexpr reader_sim::Uid kKnownCardUid = {0x0A, 0xB1, 0x2C, 0xD3};
constexpr reader_sim::Uid kStrangerCardUid = {0x11, 0x22, 0x33, 0x44};

// The pick list while it is shown.
WINMEMBERFINDEX* ShownPick() {
    auto* pick = dynamic_cast<WINMEMBERFINDEX*>(GetObjectByHandle(::GetActiveWindow()));
    return pick && ::IsWindowVisible(pick->HANDLE()) ? pick : nullptr;
}

Step TypeInto(WINMEMBERFIND& find, int id, const std::string& text) {
    return [&find, id, text] { return ::SetDlgItemTextA(find.HANDLE(), id, text.c_str()) != FALSE; };
}

Step ClickOk(WINMEMBERFIND& find) {
    return [&find] { return ::PostMessageA(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdOk), BM_CLICK, 0, 0); };
}

using MemberFind = LiveMembersTest;

TEST_F(MemberFind, EmptyFieldsSendNothingAndWithoutReaderTheStatusTakesThePicturesPlace) {
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    HWND picture = ::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdReaderPicture);
    RECT pictureRect{}, statusRect{};
    ::GetWindowRect(picture, &pictureRect);
    ::GetWindowRect(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdReaderStatus), &statusRect);
    EXPECT_FALSE(::IsWindowVisible(picture));
    EXPECT_EQ(statusRect.left, pictureRect.left);
    EXPECT_EQ(statusRect.bottom, pictureRect.bottom);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdKode)))
        << "card-only means nothing without the reader";
    EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdNama, "   "), ClickOk(find),
                              WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                              [&] {
                                  EXPECT_EQ(::GetFocus(), ::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdKode));
                                  find.ENDDIALOG(0);
                                  return true;
                              }}),
              0);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"You must scan card or type member code or name or ID Card or Email !"});
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 0);
    EXPECT_EQ(find.OSELECTMEMBER, nullptr);
}

TEST_F(MemberFind, ANameHoldingTheFormBoundaryIsRefusedByTheFormNotSent) {
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    const std::string name = "Ana " + std::string(kFormBoundary);
    EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdNama, name), ClickOk(find),
                              WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                              [&] {
                                  find.ENDDIALOG(0);
                                  return true;
                              }}),
              0);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("HTTP: ", 0), 0u) << seam.messageBoxes[0].text;
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 0);
}

TEST_F(MemberFind, NoHitTellsOneHitEndsWithTheRecordAsReceived) {
    const int32_t id = AddMember("M-001", "Sari \"Quoted\"\r\nName", "line 1\r\n  line 2");
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdKode, "NOBODY"), ClickOk(find),
                              WaitUntil([&] { return seam.messageBoxes.size() == 1; }, "the box"),
                              TypeInto(find, WINMEMBERFIND::kIdKode, "M-001  "), ClickOk(find)}),
              1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data not found !"});
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
    EXPECT_EQ(find.OSELECTMEMBER->CNAMA, "Sari \"Quoted\"\r\nName");
    EXPECT_EQ(find.OSELECTMEMBER->CCATATAN, "line 1\r\n  line 2") << "texts as received";
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "");
}

// A member id is 1..2^31-1 wherever it comes from, read whole: one the card
// or the client would cut, or a text that is more than the id's digits, is
// refused with the answer, whichever row carries it.
TEST_F(MemberFind, AnAnswerNamingAnIdOutsideTheMemberRangeIsRefused) {
    const struct {
        const char* rows;
        const char* shown;
    } cases[] = {
        {R"({"id":4294967297,"kode":"BIG"})", "4294967297"},
        {R"({"id":2147483648})", "2147483648"},
        {R"({"id":0})", "0"},
        {R"({"id":-1})", "-1"},
        {R"({"id":1.5})", "1.5"},
        {R"({"kode":"NO-ID"})", ""},
        {R"({"id":7},{"id":4294967297})", "4294967297"},
        {R"({"id":"2abc","kode":"LETTERS"})", "2abc"},
        {R"({"id":"12abc"})", "12abc"},
        {R"({"id":"2.5"})", "2.5"},
        {R"({"id":"2 3"})", "2 3"},
        {R"({"id":"1e3"})", "1e3"},
        {R"({"id":7},{"id":" 7"})", " 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        seam.messageBoxes.clear();
        const std::string answer = std::string(R"({"records":2,"rows":[)") + c.rows + "]}";
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text", answer), "Ok:1");
        WINMEMBERFIND find;
        ASSERT_TRUE(find.INIT(nullptr, false));
        EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdKode, "ANY"), ClickOk(find),
                                  WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                                  [&] {
                                      find.ENDDIALOG(0);
                                      return true;
                                  }}),
                  0);
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{std::string("The server answered an invalid member id: ") + c.shown});
        EXPECT_EQ(find.OSELECTMEMBER, nullptr);
    }
}

TEST_F(MemberFind, SeveralHitsArePickedByEnterOrDoubleClickAndClosingThePickStaysSilent) {
    AddMember("B-1", "Budi One", "remark  ");
    const int32_t second = AddMember("B-2", "Budi Two");
    const int32_t third = AddMember("B-3", "Budi Three");

    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    std::vector<Step> steps{TypeInto(find, WINMEMBERFIND::kIdNama, "Budi"),
                            ClickOk(find),
                            WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"),
                            [] {
                                WINMEMBERFINDEX* pick = ShownPick();
                                EXPECT_EQ(pick->Grid()->CURRENTRECNO(), 1u);
                                EXPECT_EQ(::GetFocus(), pick->Grid()->HANDLE());
                                return testing::ClickControl(pick->HANDLE(), WINMEMBERFINDEX::kIdClose);
                            },
                            WaitUntil([] { return ShownPick() == nullptr; }, "the pick list closed"),
                            ClickOk(find),
                            WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"),
                            [] { return PressKey(VK_DOWN); },
                            [] { return PressKey(VK_RETURN); }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    EXPECT_TRUE(seam.messageBoxes.empty());
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, second);
    EXPECT_EQ(find.OSELECTMEMBER->CKODE, "B-2") << "the table's padding is gone";
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "");

    WINMEMBERFIND again;
    ASSERT_TRUE(again.INIT(nullptr, false));
    steps = {TypeInto(again, WINMEMBERFIND::kIdNama, "Budi"), ClickOk(again),
             WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"), [] {
                 _BBROWSER& grid = *ShownPick()->Grid();
                 const RECT cell = grid.GETEDITRECT(1, 3, 0);
                 ::POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
                 ::ClientToScreen(grid.HANDLE(), &at);
                 testing::MovePointerToScreen(at.x, at.y);
                 for (int i = 0; i < 2; ++i) {
                     testing::LeftButton(true);
                     testing::LeftButton(false);
                 }
                 return true;
             }};
    EXPECT_EQ(RunModal(again, std::move(steps)), 1);
    ASSERT_NE(again.OSELECTMEMBER, nullptr);
    EXPECT_EQ(again.OSELECTMEMBER->LIID, third);
}

TEST_F(MemberFind, CardOnlySearchFindsTheMemberOfTheCardAfterAStrangersCard) {
    TheBranch().LUSEACR120 = true;
    const int32_t id = AddMember("C-7", "Card Holder");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kKnownCardUid, id);
    MakeCard("stranger", kStrangerCardUid, 987654);
    ASSERT_EQ(cards_.PresentCard("stranger"), "");

    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    for (int control : {WINMEMBERFIND::kIdKode, WINMEMBERFIND::kIdNama, WINMEMBERFIND::kIdAlamat,
                        WINMEMBERFIND::kIdNoKtp, WINMEMBERFIND::kIdEmail, WINMEMBERFIND::kIdKodeText})
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(find.HANDLE(), control))) << control;
    EXPECT_NE(testing::TextOf(find.HANDLE(), WINMEMBERFIND::kIdReaderStatus), "") << "the firmware text";
    std::vector<Step> steps{WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                            [&] { return cards_.PresentCard("known").empty(); }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    ASSERT_FALSE(seam.messageBoxes.empty());
    for (const std::string& text : BoxTexts()) EXPECT_EQ(text, "Data not found !");
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "0AB12CD3");
}

// Top-up and deduct search by card only: a blank card on the reader is told
// once while it lies there, and the member's card laid next is taken.
TEST_F(MemberFind, CardOnlySearchSaysABlankCardIsNotIssuedThenTakesTheMembersCard) {
    TheBranch().LUSEACR120 = true;
    const int32_t id = AddMember("C-8", "Card Holder");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kKnownCardUid, id);
    MakeCard("blank", kStrangerCardUid, 0);
    ASSERT_EQ(cards_.PresentCard("blank"), "");

    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    const auto readsOfCards = [&] {
        int reads = 0;
        for (const std::string& call : cards_.Calls()) reads += call.rfind("ACR120_Read", 0) == 0;
        return reads;
    };
    std::vector<Step> steps{WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                            WaitUntil([&] { return readsOfCards() >= 3; }, "the blank card read again"),
                            [&] { return cards_.PresentCard("known").empty(); }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This card is not issued to a member !"});
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 1) << "only the member's card is looked up";
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
}

}  // namespace
}  // namespace brinsolate::test
