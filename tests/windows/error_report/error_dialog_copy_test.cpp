// Runs with drive A: on a temporary folder (with_diskette.sh).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/errors/error_log.h"
#include "error_log_file.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/error_report/error_dialog.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;

// The file is read in binary mode, so the \r\n pairs are compared exactly as written.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ErrorDialogCopy, CopiesTheLogToTheDisketteAndErasesItOnlyWhenAsked) {
    // The same run happens twice: the second time, the delete-log button is clicked before the
    // copy.
    for (bool erase : {false, true}) {
        RecordingServices seam;
        testing::ErrorLogFile log("first report\r\nsecond report\r\n");
        // An older copy already on A: must be overwritten by the log's full contents.
        std::ofstream("A:\\VOError.log") << "an older copy";
        ERRORDIALOG dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, nullptr, "", 0));
        std::vector<ModalScript::Step> steps;
        // Delete-log is clicked before copy, yet the log is still copied, and it is erased only in
        // this round.
        if (erase) steps.push_back([&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdDeleteLog); });
        steps.push_back([&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdCopyLog); });
        ModalScript script(steps);
        // SHOW does not return normally here; it ends by throwing ProgramEnded.
        EXPECT_THROW(dialog.SHOW(), ProgramEnded);

        EXPECT_EQ(Contents("A:\\VOError.log"), "first report\r\nsecond report\r\n");
        // Two message boxes are expected, and the second confirms the copy.
        ASSERT_EQ(seam.messageBoxes.size(), 2u);
        EXPECT_EQ(seam.messageBoxes[1].caption, "Copy Error");
        EXPECT_EQ(seam.messageBoxes[1].text, "Error LOG already copied into drive A:");
        EXPECT_EQ(testing::ErrorLogFile::Exists(), !erase);
    }
}

TEST(ErrorDialogCopy, AFailedCopyIsReportedAndKeepsTheLog) {
    RecordingServices seam;
    seam.tickStep = 500;  // the erase's waits between its tries pass at once
    testing::ErrorLogFile log;
    // An old copy held open by someone else: it cannot be replaced.
    std::ofstream("A:\\VOError.log") << "an older copy";
    // Share mode 0 lets no other open of the file succeed, so the copy cannot replace it while
    // this handle stays open.
    HANDLE held = ::CreateFileA("A:\\VOError.log", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ERRORDIALOG dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, nullptr, "", 0));
    ModalScript script({
        [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdDeleteLog); },
        [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdCopyLog); },
        [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdExit); },
    });
    EXPECT_THROW(dialog.SHOW(), ProgramEnded);
    ::CloseHandle(held);
    ASSERT_FALSE(seam.messageBoxes.empty());
    EXPECT_EQ(seam.messageBoxes.back().text, "Copy Error LOG into drive A: failed !");
    // Because the copy failed, the log survives even though its deletion was asked for.
    EXPECT_TRUE(testing::ErrorLogFile::Exists());
}

}  // namespace
}  // namespace brinsolate
