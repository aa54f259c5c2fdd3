/*
 * Tests the default-button rule for message box styles and the RecordingServices seam. A
 * RecordingServices takes over Services() while it lives and puts back the previous one when it
 * ends, so nested seams unwind in order. It records every message box and file dialog, answers
 * them from scripted values or callbacks in turn, and once the script runs out falls back to the
 * style's default button or to a cancel. Its tick count moves by tickStep between reads.
 */
#include <gtest/gtest.h>

#include "platform/runtime/message_box_buttons.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

TEST(MessageBoxButtons, DefaultButtonIsWhatEnterPresses) {
    struct Case {
        uint32_t style;
        int button;
        const char* what;
    };
    // Each style combines a button-set value with a default-button value, as each case's text
    // spells out; the expected number is the ID of the button that Enter presses.
    const Case cases[] = {
        {0x0, 1, "OK"},
        {0x1 | 0x100, 2, "OK/Cancel, second default"},
        {0x4, 6, "Yes/No"},
        {0x4 | 0x100, 7, "Yes/No, No default"},
        {0x23 | 0x200, 2, "Yes/No/Cancel, Cancel default"},
        {0x2 | 0x100, 4, "Abort/Retry/Ignore, Retry default"},
        {0x5, 4, "Retry/Cancel"},
        {0x4 | 0x200, 6, "a third default on two buttons gives the first"},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultButtonOf(c.style), c.button) << c.what;
}

TEST(RecordingServices, RecordsAndAnswersFromTheScript) {
    RecordingServices seam;
    // Fixed answers and callbacks are taken in turn: the three boxes below use the 7, then the
    // callback, then nothing.
    seam.AnswerMessageBoxes({7});
    std::string seenInside;
    seam.messageBoxScript.push_back([&](const MessageBoxRequest& r) {
        seenInside = r.text;  // a step runs while the box is "open"
        return 2;
    });
    EXPECT_EQ(Services().ShowMessageBox({0, "First ?", "App", 0x24}), 7);
    EXPECT_EQ(Services().ShowMessageBox({0, "Second ?", "App", 0x23}), 2);
    EXPECT_EQ(Services().ShowMessageBox({0, "Third ?", "App", 0x24}), 6);  // unscripted: default button
    EXPECT_EQ(seenInside, "Second ?");
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "App");

    FileDialogRequest save;
    // With no file chosen the save dialog cancels; ChooseFile scripts the next answer, and both
    // attempts are recorded.
    EXPECT_FALSE(Services().ShowSaveDialog(save));  // unscripted: cancelled
    seam.ChooseFile("C:\\shots\\20240404.JPG");
    EXPECT_TRUE(Services().ShowSaveDialog(save));
    EXPECT_EQ(save.chosen, std::vector<std::string>{"C:\\shots\\20240404.JPG"});
    EXPECT_EQ(seam.saveDialogs.size(), 2u);
}

TEST(RecordingServices, PutsBackThePreviousServices) {
    RuntimeServices* before = &Services();
    {
        RecordingServices outer;
        {
            RecordingServices inner;
            EXPECT_EQ(&Services(), &inner);
        }
        EXPECT_EQ(&Services(), &outer);
    }
    EXPECT_EQ(&Services(), before);
}

TEST(RecordingServices, TickCountAdvancesSoWaitsEnd) {
    RecordingServices seam;
    const uint32_t start = Services().TickCount();
    // Two reads differ by exactly tickStep, so a loop that waits on the tick count ends under the
    // seam.
    EXPECT_EQ(Services().TickCount() - start, seam.tickStep);
}

}  // namespace
}  // namespace brinsolate
