/*
 * Covers the runtime's error path. An installed ErrorBlock receives each raised ERROR and can set
 * CHOICE to retry, and RetryUntilDone repeats the operation while the error allows it and the
 * block asks. Raising with no block shows the description, records exit code 1 and throws
 * ProgramEnded. Exit procedures run once each, the last registered first. BRI_FRAME and BRI_LINE
 * keep the stack of activations that a raised error copies into STACK.
 */
#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// Installs a block for the test and puts the previous one back.
class ErrorBlockFixture : public ::testing::Test {
protected:
    // The block this replaces is kept and put back by the destructor, so a block never leaks into
    // another test.
    void Install(ErrorBlock block) { previous_ = InstallErrorBlock(std::move(block)); }
    ~ErrorBlockFixture() override { InstallErrorBlock(std::move(previous_)); }

private:
    ErrorBlock previous_;
};

using RetryLoop = ErrorBlockFixture;

TEST_F(RetryLoop, RepeatsTheOperationWhileTheBlockAsksForIt) {
    std::vector<uint32_t> triesSeen;
    // TRIES counts from 1. The block asks for a retry on tries 1 and 2 but not on 3, so the
    // operation runs three times.
    Install([&](ERROR& e) {
        triesSeen.push_back(e.TRIES);
        if (e.TRIES < 3) e.CHOICE = ERROR::kRetry;
    });
    ERROR error;
    error.CANRETRY = true;
    int attempts = 0;
    EXPECT_FALSE(RetryUntilDone(error, [&](ERROR& e) {
        e.OSCODE = 32;  // filled in by the failing attempt
        ++attempts;
        return false;
    }));
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(triesSeen, (std::vector<uint32_t>{1, 2, 3}));
    // The value the failing attempt set is still there after the loop ends.
    EXPECT_EQ(error.OSCODE, 32u);
}

TEST_F(RetryLoop, SucceedsOnTheAttemptAfterARetry) {
    Install([](ERROR& e) { e.CHOICE = ERROR::kRetry; });
    ERROR error;
    error.CANRETRY = true;
    int attempts = 0;
    // The second attempt succeeds, so the block is called only once and TRIES stays at 1.
    EXPECT_TRUE(RetryUntilDone(error, [&](ERROR&) { return ++attempts == 2; }));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(error.TRIES, 1u);
}

TEST_F(RetryLoop, NoRetryWhenTheErrorDoesNotAllowIt) {
    Install([](ERROR& e) { e.CHOICE = ERROR::kRetry; });
    ERROR error;  // CANRETRY is FALSE
    int attempts = 0;
    // CANRETRY is false by default, so there is one attempt even though the block asks for a
    // retry.
    EXPECT_FALSE(RetryUntilDone(error, [&](ERROR&) { return ++attempts > 5; }));
    EXPECT_EQ(attempts, 1);
}

TEST_F(RetryLoop, RaiseRecordsTheCallStack) {
    std::string stack;
    Install([&](ERROR& e) { stack = e.STACK; });
    BRI_FRAME("OPENTABLE", "Func  Table");
    ERROR error;
    RaiseError(error);
    // The recorded line is the line of BRI_FRAME, three lines up, because nothing after it sets a
    // line.
    EXPECT_EQ(stack, "Func  Table: OPENTABLE (Line: " + std::to_string(__LINE__ - 3) + ")\r\n");
}

TEST(ProgramEnd, WithoutABlockAnErrorIsShownAndEndsTheProgram) {
    RecordingServices seam;
    ERROR error;
    error.DESCRIPTION = "Disk full";
    // RecordingServices records the message box and exit code, and ProgramEnded unwinds the test
    // in place of the process ending.
    EXPECT_THROW(RaiseError(error), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text.substr(0, 9), "Disk full");
    EXPECT_EQ(seam.exitCodes, std::vector<int>{1});
}

// The exit procedures append to this shared list. Each test clears it first.
std::vector<std::string> ran;
void FreeReader() { ran.push_back("reader"); }
void FreeMail() { ran.push_back("mail"); }
void EndAgain() {
    ran.push_back("again");
    EndProgram(3);
}

TEST(ProgramEnd, RunsExitProceduresOnceLastFirst) {
    RecordingServices seam;
    ran.clear();
    AddExitProcedure(FreeReader);
    AddExitProcedure(FreeMail);
    // Registering the same procedure twice has no effect, and the order run is mail then reader,
    // the last registered first.
    AddExitProcedure(FreeReader);  // already registered
    EXPECT_THROW(EndProgram(0), ProgramEnded);
    EXPECT_EQ(ran, (std::vector<std::string>{"mail", "reader"}));
    EXPECT_EQ(seam.exitCodes, std::vector<int>{0});

    // The procedures already ran, so a second end runs none.
    EXPECT_THROW(EndProgram(0), ProgramEnded);  // nothing runs twice
    EXPECT_EQ(ran.size(), 2u);
}

TEST(ProgramEnd, AnExitProcedureThatEndsTheProgramRunsOnce) {
    RecordingServices seam;
    ran.clear();
    AddExitProcedure(FreeMail);
    AddExitProcedure(EndAgain);
    EXPECT_THROW(EndProgram(0), ProgramEnded);
    // EndAgain was registered last and runs first. Its EndProgram(3) runs the remaining procedure,
    // and 3 is the only exit code recorded.
    EXPECT_EQ(ran, (std::vector<std::string>{"again", "mail"}));  // the inner end ran the rest
    EXPECT_EQ(seam.exitCodes, std::vector<int>{3});
}

void Inner() {
    BRI_FRAME("INNER", "Module B");
    BRI_LINE();
    const Activation self = ActivationAt(0);
    EXPECT_EQ(self.routine, "INNER");
    // BRI_LINE sets the current line, so the line seen is the BRI_LINE line, three lines up.
    EXPECT_EQ(self.line, static_cast<uint32_t>(__LINE__ - 3));
    const Activation caller = ActivationAt(1);
    EXPECT_EQ(caller.routine, "OUTER");
    EXPECT_EQ(caller.module, "Module A");
    // Past the outermost frame, ActivationAt gives a zero line.
    EXPECT_EQ(ActivationAt(2).line, 0u);
}

TEST(FrameStack, ActivationsFromTheInnermostOutward) {
    {
        BRI_FRAME("OUTER", "Module A");
        Inner();
        EXPECT_EQ(ActivationAt(0).routine, "OUTER");
    }
    // Once the scope is closed the frames are gone and the stack text is empty.
    EXPECT_EQ(ActivationAt(0).line, 0u);
    EXPECT_EQ(FrameStackText(), "");
}

}  // namespace
}  // namespace brinsolate
