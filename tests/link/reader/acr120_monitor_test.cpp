// The monitor thread: one card message per card, a clean stop, a restart
// straight from the card message, and no thread outliving its reader.
#include <memory>

#include "acr120_fixture.h"
#include "platform/runtime/program_end.h"
#include "link/reader/acr120_library.h"

namespace brinsolate::testing_support {
namespace {

// Longer than one poll of the monitor (300 ms).
constexpr DWORD kSeveralPolls = 800;
constexpr DWORD kCardMessageTimeout = 5000;

TEST_F(Acr120Test, MonitorPostsOneCardMessageForACardAndEnds) {
    ASSERT_EQ(folder_.RemoveCard(), "");
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    ASSERT_TRUE(reader.STARTMONITOR());
    EXPECT_FALSE(reader.STARTMONITOR()) << "a second monitor while one runs";

    window_.Pump(kSeveralPolls);
    EXPECT_EQ(window_.CardMessages(), 0);
    EXPECT_GE(CallsOf("ACR120_Select"), 2) << "the monitor polls";

    ASSERT_EQ(folder_.PresentCard("member"), "");
    ASSERT_TRUE(window_.WaitForCardMessages(1, kCardMessageTimeout));
    window_.Pump(kSeveralPolls);
    EXPECT_EQ(window_.CardMessages(), 1) << "the monitor ends after its card";

    const std::vector<std::string> calls = folder_.Calls();
    EXPECT_EQ(calls.back(), "ACR120_Select handle=1 -> 0") << "the card's select was the monitor's last call";
    EXPECT_EQ(CallsOf("ACR120_Login") + CallsOf("ACR120_Read") + CallsOf("ACR120_Write"), 0);
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

TEST_F(Acr120Test, MonitorOwnerGetsTheCardMessageInsteadOfTheOwner) {
    CARDTESTWINDOW monitorOwner;
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    reader.OWNERMONITOR(&monitorOwner);
    ASSERT_TRUE(reader.STARTMONITOR());
    ASSERT_TRUE(monitorOwner.WaitForCardMessages(1, kCardMessageTimeout));
    window_.Pump(100);
    EXPECT_EQ(window_.CardMessages(), 0);
}

TEST_F(Acr120Test, RestartRightAfterTheCardMessageIsNeverRefused) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    constexpr int kCards = 40;
    for (int card = 1; card <= kCards; ++card) {
        ASSERT_TRUE(reader.STARTMONITOR()) << "card " << card;
        // The next start comes while the thread that posted may still be ending.
        ASSERT_TRUE(window_.WaitForCardMessages(card, kCardMessageTimeout)) << "card " << card;
    }
    reader.STOPMONITOR();
    window_.Pump(100);
    EXPECT_EQ(window_.CardMessages(), kCards);
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

// A card the window has worked on (selected) is not reported again while it
// lies on the reader: the window would tell the operator the same thing at
// every poll. Another card laid on, or the same card taken off and laid on
// again, is reported.
TEST_F(Acr120Test, ACardTheWindowWorkedOnIsReportedAgainOnlyOnceItLeftOrAnotherCame) {
    ASSERT_EQ(folder_.CreateFactoryCard("other", {0x01, 0x02, 0x03, 0x04}), "");
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    ASSERT_TRUE(reader.STARTMONITOR());
    ASSERT_TRUE(window_.WaitForCardMessages(1, kCardMessageTimeout));
    ASSERT_TRUE(reader.SELECTCARD());

    const auto selectsSoFar = [&] { return CallsOf("ACR120_Select"); };
    const auto stillLying = [&](int messages) {
        const int selects = selectsSoFar();
        EXPECT_TRUE(reader.STARTMONITOR());
        window_.Pump(kSeveralPolls);
        EXPECT_EQ(window_.CardMessages(), messages) << "the card the window worked on, still lying there";
        EXPECT_GE(selectsSoFar(), selects + 2) << "the monitor goes on polling";
    };
    stillLying(1);
    ASSERT_EQ(folder_.PresentCard("other"), "");
    ASSERT_TRUE(window_.WaitForCardMessages(2, kCardMessageTimeout)) << "another card is reported";
    ASSERT_TRUE(reader.SELECTCARD());
    stillLying(2);

    ASSERT_EQ(folder_.RemoveCard(), "");
    const int selects = selectsSoFar();
    window_.Pump(kSeveralPolls);
    ASSERT_GE(selectsSoFar(), selects + 1) << "the monitor saw the reader empty";
    ASSERT_EQ(folder_.PresentCard("other"), "");
    ASSERT_TRUE(window_.WaitForCardMessages(3, kCardMessageTimeout)) << "the card laid on again is reported";

    // A tag the driver refuses was still worked on: refused once, not at every poll.
    folder_.SetFault(reader_sim::Fault::TagType, 3);
    EXPECT_FALSE(reader.SELECTCARD());
    stillLying(3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ACR120: SelectCard failed: \r\nOnly Mifare 1K Card accepted!"});
    reader.STOPMONITOR();  // the library reads the fault file at every poll: it could not be removed
    folder_.ClearFaults();

    // A call of the window that finds no card ("No Tag") tells that the card
    // has left, although the monitor did not run to see it: laid on again
    // before the monitor starts, it is new.
    ASSERT_TRUE(reader.SELECTCARD());
    folder_.SetFault(reader_sim::Fault::Read, acr120::kNoTag);
    const std::shared_ptr<ACR120READ> read = reader.READ(1, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CDATA, "");
    folder_.ClearFaults();
    EXPECT_TRUE(reader.STARTMONITOR());
    EXPECT_TRUE(window_.WaitForCardMessages(4, kCardMessageTimeout));
}

TEST_F(Acr120Test, StopEndsTheMonitorBeforeItReturns) {
    ASSERT_EQ(folder_.RemoveCard(), "");
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    for (int run = 0; run < 50; ++run) {
        ASSERT_TRUE(reader.STARTMONITOR()) << "run " << run;
        if (run % 2) ::Sleep(run % 7);
        reader.STOPMONITOR();
    }
    const int selects = CallsOf("ACR120_Select");
    ASSERT_EQ(folder_.PresentCard("member"), "");
    window_.Pump(kSeveralPolls);
    EXPECT_EQ(CallsOf("ACR120_Select"), selects) << "no monitor polls after STOPMONITOR";
    EXPECT_EQ(window_.CardMessages(), 0);

    ASSERT_TRUE(reader.STARTMONITOR()) << "a stopped monitor starts again";
    EXPECT_TRUE(window_.WaitForCardMessages(1, kCardMessageTimeout));
}

TEST_F(Acr120Test, DestroyingOrClosingTheReaderStopsItsMonitor) {
    ASSERT_EQ(folder_.RemoveCard(), "");
    auto reader = std::make_unique<ACR120>(&window_);
    ASSERT_TRUE(reader->OPEN(0));
    ASSERT_TRUE(reader->STARTMONITOR());
    reader.reset();
    const int selects = CallsOf("ACR120_Select");
    EXPECT_EQ(folder_.Calls().back(), "ACR120_Close handle=1 -> 0") << "a reader left open is given back";

    ACR120 next(&window_);
    ASSERT_TRUE(next.OPEN(0)) << "the port is free for the next window";
    ASSERT_TRUE(next.STARTMONITOR());
    next.CLOSE();
    const int selectsAfterClose = CallsOf("ACR120_Select");
    ASSERT_EQ(folder_.PresentCard("member"), "");
    window_.Pump(kSeveralPolls);
    EXPECT_EQ(CallsOf("ACR120_Select"), selectsAfterClose);
    EXPECT_GE(selectsAfterClose, selects);
    EXPECT_EQ(window_.CardMessages(), 0);
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

TEST_F(Acr120Test, ProgramEndFreesTheLibraryWithoutPullingItFromARunningMonitor) {
    ASSERT_EQ(folder_.RemoveCard(), "");
    {
        ACR120 reader(&window_);
        ASSERT_TRUE(reader.OPEN(0));
        ASSERT_TRUE(reader.STARTMONITOR());
        EXPECT_THROW(EndProgram(0), ProgramEnded);
        EXPECT_FALSE(Acr120LibraryLoaded());
        window_.Pump(kSeveralPolls);  // the monitor goes on polling through its own reference
    }
    EXPECT_EQ(::GetModuleHandleA("ACR120U.DLL"), nullptr) << "the last reference went with the monitor";

    ACR120 next(&window_);
    EXPECT_TRUE(Acr120LibraryLoaded()) << "the next reader binds the library again";
    EXPECT_TRUE(next.OPEN(0));
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

}  // namespace
}  // namespace brinsolate::testing_support
