// The member search against the test web server: typed searches with no,
// one and several hits, the pick list by Enter and by double click, and
// searches by card on the simulated reader.
#include "members/search/member_find.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "data/grid/framework_browser.h"
#include "live_members.h"
#include "live_server.h"
#include "link/records/member_record.h"
#include "members/search/member_pick.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"
#include "link/server/request_form.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using testing::PressKey;

// The known card is made to carry the test's member id; the stranger card is the one laid on the
// reader before it in the card-only tests.
constexpr reader_sim::Uid kKnownCardUid = {0x0A, 0xB1, 0x2C, 0xD3};
constexpr reader_sim::Uid kStrangerCardUid = {0x11, 0x22, 0x33, 0x44};

// The pick list while it is shown.
WINMEMBERFINDEX* ShownPick() {
    // The cast yields null while the active window is something else, such as the search dialog or
    // a box, so this answers null until the pick list is both active and visible.
    auto* pick = dynamic_cast<WINMEMBERFINDEX*>(GetObjectByHandle(::GetActiveWindow()));
    return pick && ::IsWindowVisible(pick->HANDLE()) ? pick : nullptr;
}

// The text is set only when the script runs the step. The dialog is captured by reference, so it
// must outlive the run. The step succeeds when SetDlgItemTextA reports success.
Step TypeInto(WINMEMBERFIND& find, int id, const std::string& text) {
    return [&find, id, text] { return ::SetDlgItemTextA(find.HANDLE(), id, text.c_str()) != FALSE; };
}

Step ClickOk(WINMEMBERFIND& find) {
    // The click is posted, not sent, so the step returns at once and the dialog's own message loop
    // handles the search. Later steps can then wait for its outcome.
    return [&find] { return ::PostMessageA(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdOk), BM_CLICK, 0, 0); };
}

class MemberFind : public LiveMembersTest {
protected:
    // Reader calls logged so far whose line starts with `entryPoint`.
    int CallsOf(const std::string& entryPoint) const {
        // The call log keeps one line per reader call, starting with the entry point's name.
        int count = 0;
        // `rfind(prefix, 0) == 0` is a starts-with test. The added space stops "ACR120_Select"
        // from matching a longer name that begins the same way, and the bool adds 1 or 0 to the
        // count.
        for (const std::string& call : cards_.Calls()) count += call.rfind(entryPoint + " ", 0) == 0;
        return count;
    }
    // A step that waits until the reader has been polled `count` times more
    // than when the step first ran: time for a card lying there to be taken
    // again, were it taken again.
    Step PolledAgain(int count) const {
        // The baseline is held in a shared optional, so every call of the lambda sees the same
        // one. It is taken on the step's first evaluation, not when the step is built. For
        // example, if 5 selects have been logged when the step starts and count is 3, the step
        // ends once 8 are logged.
        auto first = std::make_shared<std::optional<int>>();
        return WaitUntil(
            [this, count, first] {
                // The first evaluation records the baseline; later evaluations only compare
                // against it.
                if (!*first) *first = CallsOf("ACR120_Select");
                return CallsOf("ACR120_Select") >= **first + count;
            },
            "the reader polled again");
    }
};

// No reader is enabled here: the picture is hidden, the status sits where the picture would be,
// and the code field stays usable even in card-only mode.
TEST_F(MemberFind, EmptyFieldsSendNothingAndWithoutReaderTheStatusTakesThePicturesPlace) {
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    HWND picture = ::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdReaderPicture);
    // GetWindowRect gives screen coordinates, so the two sibling controls' positions can be
    // compared directly.
    RECT pictureRect{}, statusRect{};
    ::GetWindowRect(picture, &pictureRect);
    ::GetWindowRect(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdReaderStatus), &statusRect);
    EXPECT_FALSE(::IsWindowVisible(picture));
    EXPECT_EQ(statusRect.left, pictureRect.left);
    EXPECT_EQ(statusRect.bottom, pictureRect.bottom);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdKode)))
        << "card-only means nothing without the reader";
    // A name of blanks counts as empty. The refusal box comes up, focus goes to the code field,
    // and the step ends the dialog with 0 because nothing was chosen.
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
    // Requests counts the hits on the search page, and 0 proves the empty search never left the
    // client.
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 0);
    EXPECT_EQ(find.OSELECTMEMBER, nullptr);
}

TEST_F(MemberFind, ANameHoldingTheFormBoundaryIsRefusedByTheFormNotSent) {
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    // The name carries the multipart boundary text, which the request form refuses to send.
    const std::string name = "Ana " + std::string(kFormBoundary);
    EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdNama, name), ClickOk(find),
                              WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                              [&] {
                                  find.ENDDIALOG(0);
                                  return true;
                              }}),
              0);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // Only the start of the text is checked, so the form's own detail after "HTTP: " may vary.
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("HTTP: ", 0), 0u) << seam.messageBoxes[0].text;
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 0);
}

// Stored texts hold quotes, CR LF pairs and leading blanks, and these must come back unchanged.
TEST_F(MemberFind, NoHitTellsOneHitEndsWithTheRecordAsReceived) {
    const int32_t id = AddMember("M-001", "Sari \"Quoted\"\r\nName", "line 1\r\n  line 2");
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    // The first search misses. Waiting for exactly one box ensures it finished before the code is
    // retyped. The trailing blanks of "M-001  " still find the member, and that single hit ends
    // the dialog with 1.
    EXPECT_EQ(RunModal(find, {TypeInto(find, WINMEMBERFIND::kIdKode, "NOBODY"), ClickOk(find),
                              WaitUntil([&] { return seam.messageBoxes.size() == 1; }, "the box"),
                              TypeInto(find, WINMEMBERFIND::kIdKode, "M-001  "), ClickOk(find)}),
              1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data not found !"});
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
    EXPECT_EQ(find.OSELECTMEMBER->CNAMA, "Sari \"Quoted\"\r\nName");
    EXPECT_EQ(find.OSELECTMEMBER->CCATATAN, "line 1\r\n  line 2") << "texts as received";
    // A member found by typing carries no card serial.
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "");
}

// A member id is 1..2^31-1 wherever it comes from, read whole: one the card
// or the client would cut, or a text that is more than the id's digits, is
// refused with the answer, whichever row carries it.
TEST_F(MemberFind, AnAnswerNamingAnIdOutsideTheMemberRangeIsRefused) {
    // `rows` is spliced into the page's answer, and `shown` is the id text the refusal box must
    // quote. A row without an id quotes an empty text.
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
        // The answer states two records whatever the rows hold; only the ids decide the refusal.
        const std::string answer = std::string(R"({"records":2,"rows":[)") + c.rows + "]}";
        // The search page is switched to answer this text as it stands. "Ok:1" confirms the
        // switch, and the next case switches it again.
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text", answer), "Ok:1");
        // Each case gets a fresh dialog, so OSELECTMEMBER starts null and the box count starts
        // from the cleared list.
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

// Three names match "Budi", so the pick list comes up instead of a single hit.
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
                                // The grid counts records from 1. The list opens on the first hit
                                // with the keyboard in the grid.
                                EXPECT_EQ(pick->Grid()->CURRENTRECNO(), 1u);
                                EXPECT_EQ(::GetFocus(), pick->Grid()->HANDLE());
                                // Closing the pick list chooses nothing and shows no box. The
                                // search dialog stays open, and the next OK searches again.
                                return testing::ClickControl(pick->HANDLE(), WINMEMBERFINDEX::kIdClose);
                            },
                            WaitUntil([] { return ShownPick() == nullptr; }, "the pick list closed"),
                            ClickOk(find),
                            WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"),
                            [] { return PressKey(VK_DOWN); },
                            [] { return PressKey(VK_RETURN); }};
    // Down moves to the second hit and Enter takes it; a result of 1 means a member was chosen.
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    EXPECT_TRUE(seam.messageBoxes.empty());
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, second);
    // The code is compared without the blanks the table pads it with.
    EXPECT_EQ(find.OSELECTMEMBER->CKODE, "B-2") << "the table's padding is gone";
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "");

    WINMEMBERFIND again;
    ASSERT_TRUE(again.INIT(nullptr, false));
    steps = {TypeInto(again, WINMEMBERFIND::kIdNama, "Budi"), ClickOk(again),
             WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"), [] {
                 _BBROWSER& grid = *ShownPick()->Grid();
                 // The cell in column 1 of the third row; its centre is turned into screen
                 // coordinates because the pointer moves in screen space.
                 const RECT cell = grid.GETEDITRECT(1, 3, 0);
                 ::POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
                 ::ClientToScreen(grid.HANDLE(), &at);
                 testing::MovePointerToScreen(at.x, at.y);
                 // Two press-and-release pairs at the same point make the double click that takes
                 // the row under the pointer, here the third hit.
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

// How a row of the pick list shows in its NAME cell: the colour of most of
// its pixels (the ground), and how many pixels stand out from that ground
// (the text).
struct ShownCell {
    // The colour found most often among the cell's pixels.
    COLORREF ground;
    // The number of pixels whose brightness lies far from the ground's.
    int marks;
};

ShownCell CellAsShown(_BBROWSER& grid, int row) {
    // The grid's pixels are captured once, so every read below sees the same picture.
    const testing::ShownPixels shown(grid.HANDLE());
    RECT cell = grid.GETEDITRECT(2, row, 0);
    // Leaving out the last column and row drops the grid lines, so they are not counted as text.
    cell.right -= 1;  // the lines between the cells
    cell.bottom -= 1;
    std::map<COLORREF, int> counts;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) ++counts[shown.At(x, y)];
    const COLORREF ground =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    int marks = 0;
    for (const auto& [color, count] : counts)
        if (std::abs(brightness(color) - brightness(ground)) > 3 * 96) marks += count;
    return {ground, marks};
}

// Every row of the pick list reads wherever the current row is: the rows
// stand white on the grid's black ground, the current one in the
// selection's colours, and the row that Down leaves shows as the others.
TEST_F(MemberFind, EveryRowOfThePickListReadsInTheGridsColours) {
    const int32_t first = AddMember("C-1", "Citra One");
    AddMember("C-2", "Citra Two");
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, false));
    // Builds a step that reads both rows, with `currentRow` fixed when the step is built.
    const auto rowsRead = [](uint32_t currentRow) {
        return [currentRow] {
            _BBROWSER& grid = *ShownPick()->Grid();
            for (int row = 1; row <= 2; ++row) {
                SCOPED_TRACE(::testing::Message() << "row " << row << ", the current row " << currentRow);
                const ShownCell cell = CellAsShown(grid, row);
                EXPECT_GE(cell.marks, 20) << "the name stands out from its ground";
                // The row is cast to compare with the grid's unsigned record number.
                if (uint32_t(row) == currentRow) EXPECT_NE(cell.ground, RGB(0, 0, 0)) << "the selection shows";
                else EXPECT_EQ(cell.ground, RGB(0, 0, 0)) << "the grid's own brush";
            }
            return true;
        };
    };
    // Each key press is followed by a wait until the grid's current row has moved, so the pixels
    // are read only after the move.
    std::vector<Step> steps{TypeInto(find, WINMEMBERFIND::kIdNama, "Citra"),
                            ClickOk(find),
                            WaitUntil([] { return ShownPick() != nullptr; }, "the pick list"),
                            rowsRead(1),
                            [] { return PressKey(VK_DOWN); },
                            WaitUntil([] { return ShownPick()->Grid()->CURRENTRECNO() == 2; }, "the second row"),
                            rowsRead(2),
                            [] { return PressKey(VK_UP); },
                            WaitUntil([] { return ShownPick()->Grid()->CURRENTRECNO() == 1; }, "the first row"),
                            rowsRead(1),
                            [] { return PressKey(VK_RETURN); }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, first);
}

TEST_F(MemberFind, CardOnlySearchFindsTheMemberOfTheCardAfterAStrangersCard) {
    // Turning on the branch's reader makes the dialog poll the simulated reader.
    TheBranch().LUSEACR120 = true;
    const int32_t id = AddMember("C-7", "Card Holder");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kKnownCardUid, id);
    MakeCard("stranger", kStrangerCardUid, 987654);
    // PresentCard answers an empty text on success.
    ASSERT_EQ(cards_.PresentCard("stranger"), "");

    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    // In card-only mode with a reader, every typed field is disabled, so the card is the only way
    // in.
    for (int control : {WINMEMBERFIND::kIdKode, WINMEMBERFIND::kIdNama, WINMEMBERFIND::kIdAlamat,
                        WINMEMBERFIND::kIdNoKtp, WINMEMBERFIND::kIdEmail, WINMEMBERFIND::kIdKodeText})
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(find.HANDLE(), control))) << control;
    EXPECT_NE(testing::TextOf(find.HANDLE(), WINMEMBERFIND::kIdReaderStatus), "") << "the firmware text";
    std::vector<Step> steps{WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                            [&] { return cards_.PresentCard("known").empty(); }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    ASSERT_FALSE(seam.messageBoxes.empty());
    // The stranger's card may be told more than once, but each box must say the same.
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
    // A card with member id 0 stands for one not issued to anyone.
    MakeCard("blank", kStrangerCardUid, 0);
    ASSERT_EQ(cards_.PresentCard("blank"), "");

    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    int readsWhileLying = 0;
    // Three more polls after the box give a card lying there time to be read again, were it read
    // again.
    std::vector<Step> steps{WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"), PolledAgain(3), [&] {
                                readsWhileLying = CallsOf("ACR120_Read");
                                return cards_.PresentCard("known").empty();
                            }};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    // A second read while the card lies there would show here as 2.
    EXPECT_EQ(readsWhileLying, 1) << "the blank card is read once while it lies there";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This card is not issued to a member !"});
    // The one request is the known card's look-up; the blank card caused none.
    EXPECT_EQ(Requests("/jsphp/pelangcari.php"), 1) << "only the member's card is looked up";
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
}

// The search of the card issue (and of the member edit and PIN reset) is not
// card-only: the blank card on the reader is the one about to be issued, and
// nothing is said of it. A factory card the session's key does not open gets
// the reader's box once.
TEST_F(MemberFind, TheIssuesSearchSaysNothingOfABlankCardAndTellsAnUnreadableOneOnce) {
    TheBranch().LUSEACR120 = true;
    const int32_t id = AddMember("C-9", "Card To Be");
    // Both cards carry member id 0. Only the foreign card is changed below, so its login fails.
    MakeCard("blank", kKnownCardUid, 0);
    MakeCard("foreign", kStrangerCardUid, 0);
    std::optional<reader_sim::CardImage> foreign = cards_.LoadCard("foreign");
    ASSERT_TRUE(foreign);
    const std::string trailer = "ZZ9Y8X" + std::string("\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF", 10);
    foreign->WriteBlock(43, reinterpret_cast<const uint8_t*>(trailer.data()));  // sector 10's key A
    ASSERT_TRUE(cards_.SaveCard("foreign", *foreign));
    ASSERT_EQ(cards_.PresentCard("blank"), "");

    WINMEMBERFIND find;
    // Not card-only, as the issue search is.
    ASSERT_TRUE(find.INIT(nullptr, false));
    int readsWhileLying = 0;
    // No box comes for the blank card, so the wait is on its first read instead.
    std::vector<Step> steps{WaitUntil([&] { return CallsOf("ACR120_Read") > 0; }, "the blank card read"),
                            PolledAgain(3),
                            [&] {
                                readsWhileLying = CallsOf("ACR120_Read");
                                EXPECT_TRUE(seam.messageBoxes.empty()) << "nothing said of the blank card";
                                return cards_.PresentCard("foreign").empty();
                            },
                            WaitUntil([&] { return !seam.messageBoxes.empty(); }, "the reader's box"),
                            PolledAgain(3),
                            TypeInto(find, WINMEMBERFIND::kIdKode, "C-9"),
                            ClickOk(find)};
    EXPECT_EQ(RunModal(find, std::move(steps)), 1);
    EXPECT_EQ(readsWhileLying, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ACR120: Login failed: \r\nLogin failed"});
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
    // The member is found through the typed code even though a card lay on the reader.
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "") << "typed, not by card";
}

// A card stands for the member whose id it carries: an answer that does not
// name exactly that member is "Data not found !" (no pick list, whose choice
// would carry no card), told once while the card lies there. Taken off and
// laid on again, the card is looked up again.
TEST_F(MemberFind, ACardNamesItsOwnMemberOrNoneAndAFailedLookUpIsToldOnce) {
    TheBranch().LUSEACR120 = true;
    const int32_t id = AddMember("C-10", "Card Holder");
    const int32_t other = AddMember("C-11", "Someone Else");
    GiveCard(id, "0AB12CD3");
    MakeCard("known", kKnownCardUid, id);
    // Both rows are built from the ids the server gave the two members, so the answers name real
    // members.
    const std::string row = R"({"id":)" + std::to_string(id) + R"(,"kode":"C-10","nama":"Card Holder"})";
    const std::string otherRow = R"({"id":)" + std::to_string(other) + R"(,"kode":"C-11","nama":"Someone Else"})";
    const struct {
        const char* name;
        bool cardOnly;
        std::string answer;
        std::string box;
    } cases[] = {
        {"server down", true, "HTTP: Connect error", "HTTP: Connect error"},
        {"the card's member among others", true, R"({"records":2,"rows":[)" + row + "," + otherRow + "]}",
         "Data not found !"},
        {"another member", false, R"({"records":1,"rows":[)" + otherRow + "]}", "Data not found !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text", c.answer), "Ok:1");
        // PresentCard lays the known card on again for each case. After the last case it stays
        // there for the look-up that follows.
        ASSERT_EQ(cards_.PresentCard("known"), "");
        WINMEMBERFIND find;
        ASSERT_TRUE(find.INIT(nullptr, c.cardOnly));
        size_t boxesWhileLying = 0;
        std::vector<Step> steps{WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                                PolledAgain(3),
                                [&] {
                                    EXPECT_EQ(ShownPick(), nullptr);
                                    boxesWhileLying = seam.messageBoxes.size();
                                    // An empty answer from RemoveCard means the card was taken
                                    // off.
                                    return cards_.RemoveCard().empty();
                                },
                                PolledAgain(1),
                                [&] { return cards_.PresentCard("known").empty(); },
                                WaitUntil([&] { return seam.messageBoxes.size() >= 2; }, "the second box"),
                                [&] {
                                    find.ENDDIALOG(0);
                                    return true;
                                }};
        EXPECT_EQ(RunModal(find, std::move(steps)), 0);
        EXPECT_EQ(boxesWhileLying, 1u) << "told once while the card lay there";
        // The same box twice: once for the first laying and once for the second.
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{c.box, c.box})) << "the card laid on again";
        EXPECT_EQ(find.OSELECTMEMBER, nullptr);
    }

    // The page itself names the card's member: found, with the card's serial.
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", ""), "Ok:1");
    seam.messageBoxes.clear();
    WINMEMBERFIND find;
    ASSERT_TRUE(find.INIT(nullptr, true));
    // No steps are needed: the known card still lies on the reader from the last case, so the
    // card-only dialog finds the member by itself and ends with 1.
    EXPECT_EQ(RunModal(find, {}), 1);
    EXPECT_TRUE(seam.messageBoxes.empty());
    ASSERT_NE(find.OSELECTMEMBER, nullptr);
    EXPECT_EQ(find.OSELECTMEMBER->LIID, id);
    EXPECT_EQ(find.OSELECTMEMBER->CSERIALNUM, "0AB12CD3");
}

}  // namespace
}  // namespace brinsolate::test
