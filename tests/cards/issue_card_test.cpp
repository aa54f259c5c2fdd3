// Issuing a card to a member and writing a card off, through the real
// WINISSUEACR120 against the simulated reader: what lands in block 41, the
// serial answered, and every card that must not be written.
#include <functional>
#include <memory>
#include <utility>

#include "cards_fixture.h"
#include "reader/simulated_reader.h"
#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/card_operations.h"
#include "cards/issue_window.h"
#include "cards/reader_picture.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using reader_sim::Fault;
using testing::TextOf;

constexpr const char* kIssueCaption = "Issue ACR120 Card";
constexpr const char* kClearCaption = "Clear ACR120 Card";
// A key other than the demo's, so logging in to a card laid with it fails.
const std::string kOtherKey = "ZZ9Y8X";

// Twelve capitals, none equal to the one before it.
void ExpectFillerLetters(const std::string& filler) {
    // ASSERT stops the check before indexing a filler of the wrong size.
    ASSERT_EQ(filler.size(), 12u);
    for (size_t i = 0; i < filler.size(); ++i) {
        EXPECT_TRUE(filler[i] >= 'A' && filler[i] <= 'Z') << filler;
        if (i > 0) {
            EXPECT_NE(filler[i], filler[i - 1]) << filler;
        }
    }
}

TEST_F(CardWindowTest, IssueWritesTheMemberIdAndFillerOntoABlankCard) {
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
    Present("blank");
    // An empty script is enough: the card already on the reader ends the window.
    ModalScript guard({});  // the card on the reader ends the window by itself
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(0x01020304), ""), kBlankCardSerial);

    const std::string record = CardBlock("blank", 41);
    EXPECT_EQ(record.substr(0, 4), std::string("\x04\x03\x02\x01", 4)) << "the id little-endian";
    ExpectFillerLetters(record.substr(4));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(CallsOf("ACR120_Write"), 1);
    EXPECT_EQ(folder_.Calls().back(), "ACR120_Close handle=1 -> 0") << "the reader is closed at the end";
}

TEST_F(CardWindowTest, IssueRefusesEveryCardItMustNotWriteAndWaitsForTheNext) {
    const std::string otherRecord = card_layout::MemberIdBytes(7) + "QWERTYUIOPAS";
    const struct {
        const char* name;
        std::function<void()> lay;  // the refused card "other" and its fault
        std::string box;
        bool writeTried;
    } cases[] = {
        {"card of a member", [&] { MakeCard("other", kMemberCardUid, kDemoCardKey, 7); },
         "This card already record with value, if want to rewrite please write off the card first !", false},
        // A read that fails after a good login must not count as a blank card.
        {"read fault",
         [&] {
             MakeCard("other", kMemberCardUid, kDemoCardKey, 7);
             folder_.SetFault(Fault::Read, acr120::kReaderFailure);
         },
         "Reader failure", false},
        {"foreign key", [&] { MakeCard("other", kMemberCardUid, kOtherKey, 7); },
         "ACR120: Login failed: \r\nLogin failed", false},
        {"other card type",
         [&] {
             MakeCard("other", kMemberCardUid, kDemoCardKey, 7);
             folder_.SetFault(Fault::TagType, 3);
         },
         "ACR120: SelectCard failed: \r\nOnly Mifare 1K Card accepted!", false},
        {"write fault",
         [&] {
             MakeCard("other", kMemberCardUid, kDemoCardKey, 0);
             folder_.SetFault(Fault::Write, acr120::kOperationFailure);
         },
         "ACR120: Write failed: \r\nOperation failure", true},
    };
    // Each case first presents the refused "other" card. The script waits for its one box and
    // three more polls, then counts writes, clears faults and presents "blank". The issue must
    // return the blank's serial with the refused card unchanged, and only the write-fault case, a
    // blank card, tries a write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam_.messageBoxes.clear();
        // Clears the previous case's fault before this case lays its own.
        ClearFaults();
        // Made anew each case, since the previous case wrote member 12 onto it.
        MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
        c.lay();
        // Taken after lay(), so it is this case's own card.
        const std::string before = CardBlock("other", 41);
        const int writesBefore = CallsOf("ACR120_Write");
        int writesWhileRefused = 0;
        Present("other");
        ModalScript script({BoxesShown(1), PolledAgain(3), [&] {
                                writesWhileRefused = CallsOf("ACR120_Write") - writesBefore;
                                ClearFaults();
                                Present("blank");
                                return true;
                            }});
        EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(12), ""), kBlankCardSerial)
            << "the window waited for the next card";
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << "one box while the refused card lay there";
        EXPECT_EQ(writesWhileRefused > 0, c.writeTried);
        EXPECT_EQ(CardBlock("other", 41), before) << "the refused card is unchanged";
        EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), 12);
    }
}

// A reader on which the operator lays another card just after the first read.
class CardSwappedAfterRead : public ACR120 {
public:
    explicit CardSwappedAfterRead(std::function<void()> swap) : ACR120(nullptr), swap_(std::move(swap)) {}
    std::shared_ptr<ACR120READ> READ(uint8_t sector, uint8_t block) override {
        std::shared_ptr<ACR120READ> record = ACR120::READ(sector, block);
        // exchange empties swap_ as it runs it, so only the first READ swaps the card.
        if (swap_) std::exchange(swap_, nullptr)();
        return record;
    }

private:
    std::function<void()> swap_;
};

TEST_F(CardWindowTest, IssueRefusesACardSwappedBetweenItsReadAndItsWrite) {
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);
    MakeCard("member", kMemberCardUid, kDemoCardKey, 7);
    const std::string memberRecord = CardBlock("member", 41);
    Present("blank");
    // After the blank card is read, the member's card is laid before the write.
    CardSwappedAfterRead reader([&] { Present("member"); });
    ASSERT_TRUE(reader.OPEN(0));
    WINISSUEACR120 window;
    ASSERT_TRUE(window.INIT(nullptr, &reader));
    // The record is set on the window before SHOW, which runs until the window ends.
    window.CWRITEDATA = card_layout::FitRecord(card_layout::MemberIdBytes(12));
    // After the refusal box, the blank card is laid again so the window can finish by writing it.
    ModalScript script({BoxesShown(1), [&] {
                            Present("blank");
                            return true;
                        }});
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(window.RESULT(), 1) << "the blank card laid again is written";
    const std::vector<std::string> boxes = BoxTexts();
    EXPECT_EQ(boxes.empty() ? "no box" : boxes[0],
              "The card on the reader is not the card that was read; nothing was written. "
              "Hold one card on the reader until it is written !");
    EXPECT_EQ(CardBlock("member", 41), memberRecord) << "the member's card is untouched";
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("blank", 41)), 12);
    // The serial comes from the card actually written, not the member card laid in between.
    EXPECT_EQ(reader.SERIALNUMBERTRIM(), kBlankCardSerial) << "the serial reported is the written card's";
}

TEST_F(CardWindowTest, WriteOffClearsAnyCardWhichThenTakesANewMember) {
    MakeCard("member", kMemberCardUid, kDemoCardKey, 7);
    // Checks the clear window's texts and picture, then lays the member card.
    ModalScript script(
        {WindowShown(kClearCaption), [&] {
             HWND window = WindowCaptioned(kClearCaption);
             EXPECT_EQ(TextOf(window, WINISSUEACR120::kIdInfoText), "CLEAR ACR120 CARD");
             EXPECT_EQ(TextOf(window, WINISSUEACR120::kIdStatus), reader_sim::kFirmwareVersion);
             EXPECT_NE(::SendDlgItemMessageA(window, WINISSUEACR120::kIdPicture, STM_GETIMAGE, IMAGE_BITMAP, 0), 0)
                 << "the template shows the reader's picture";
             Present("member");
             return true;
         }});
    // A write-off takes a member's card without reading it. Afterwards its id reads 0 and the rest
    // is fresh filler.
    EXPECT_EQ(ACR120CLEARCARD(nullptr, ""), kMemberCardSerial);
    const std::string cleared = CardBlock("member", 41);
    EXPECT_EQ(card_layout::MemberIdOf(cleared), 0);
    ExpectFillerLetters(cleared.substr(4));
    EXPECT_EQ(CallsOf("ACR120_Read"), 0) << "a write-off does not look at the stored id";
    EXPECT_NE(BMPACR120().HANDLE(), nullptr) << "the class loads the templates' picture";

    ModalScript guard({});
    // The cleared card is then accepted as blank and takes member 9 with no box.
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(9), ""), kMemberCardSerial);
    EXPECT_EQ(card_layout::MemberIdOf(CardBlock("member", 41)), 9);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(CardWindowTest, WithoutAWrittenCardTheDefaultComesBack) {
    MakeCard("blank", kBlankCardUid, kDemoCardKey, 0);

    TheBranch().LUSEACR120 = false;
    // With the reader off, both calls hand back the default and touch no library call.
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(5), "keep"), "keep");
    EXPECT_EQ(ACR120CLEARCARD(nullptr, "keep"), "keep");
    EXPECT_EQ(folder_.Calls(), std::vector<std::string>{}) << "the reader off opens nothing";

    TheBranch().LUSEACR120 = true;
    folder_.SetFault(Fault::Open, acr120::kInvalidPort);
    // An open fault gives one box and no window, so Status is never called.
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(5), "keep"), "keep");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"ACR120: Open connection to reader on USB failed !\r\nInvalid port"});
    EXPECT_EQ(CallsOf("ACR120_Status"), 0) << "no window without a reader";

    ClearFaults();
    // A reader without a status gets no monitor: the card on it is never taken, only closing remains.
    folder_.SetFault(Fault::Status, acr120::kReaderNoResponse);
    Present("blank");
    seam_.messageBoxes.clear();
    ModalScript noStatus({WindowShown(kIssueCaption), ClickInWindow(kIssueCaption, WINISSUEACR120::kIdClose)});
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(5), "keep"), "keep");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"ACR120: Open connection to reader on USB failed !\r\nReader no response"});
    EXPECT_EQ(CallsOf("ACR120_Select"), 0);
    ClearFaults();
    // RemoveCard, like Present, returns an empty string on success.
    ASSERT_EQ(folder_.RemoveCard(), "");

    // With no card on the reader, the issue window is closed by its button.
    ModalScript script({WindowShown(kIssueCaption),
                        [] {
                            EXPECT_EQ(TextOf(WindowCaptioned(kIssueCaption), WINISSUEACR120::kIdInfoText),
                                      "ISSUE ACR120 CARD");
                            return true;
                        },
                        ClickInWindow(kIssueCaption, WINISSUEACR120::kIdClose)});
    EXPECT_EQ(ACR120ISSUECARD(nullptr, card_layout::MemberIdBytes(5), "keep"), "keep") << "closed without a card";
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(folder_.Calls().back(), "ACR120_Close handle=1 -> 0");
    // The blank card was never written, so block 41 is still sixteen zero bytes.
    EXPECT_EQ(CardBlock("blank", 41), std::string(16, '\0'));
}

}  // namespace
}  // namespace brinsolate::test
