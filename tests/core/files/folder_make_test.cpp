/*
 * Tests folder creation and the drive-ready check. VODIRMAKE creates each missing level of a path,
 * and DIRMAKE_NOEXIST accepts a folder that already exists. A true last argument makes folder
 * creation try again after the operator closes the failure box. VOISDRIVEREADY keeps asking about
 * an unready drive until the operator says No. RecordingServices records the boxes and runs
 * scripted answers.
 */
#include "core/files/folder_make.h"

#include <gtest/gtest.h>

#include "core/files/file_checks.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

TEST(FolderMake, MakesEveryMissingLevel) {
    RecordingServices seam;
    testing::ScratchFolder scratch;
    EXPECT_TRUE(VODIRMAKE(nullptr, scratch / "A\\B\\C", false));
    EXPECT_TRUE(DIREXIST(scratch / "A\\B\\C"));
    // Trailing blanks are trimmed, and only the levels still missing are made.
    EXPECT_TRUE(VODIRMAKE(nullptr, scratch / "A\\D\\E\\  ", false)) << "A exists; D and E are made";
    EXPECT_TRUE(DIREXIST(scratch / "A\\D\\E"));
    EXPECT_TRUE(DIRMAKE_NOEXIST(nullptr, scratch / "A\\B", false));
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST(FolderMake, MakesARelativeFolderInTheCurrentFolder) {
    RecordingServices seam;
    testing::ScratchFolder scratch;
    // The current folder is restored before any check, so a failure cannot leave later tests in
    // the scratch folder.
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::SetCurrentDirectoryA(scratch.Path().c_str());
    const bool made = VODIRMAKE(nullptr, "Photos\\Day", false);
    ::SetCurrentDirectoryA(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(DIREXIST(scratch / "Photos\\Day")) << "not cut up as if it began with a drive";
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST(FolderMake, ReportsAFolderItCannotMake) {
    RecordingServices seam;
    testing::ScratchFolder scratch;
    scratch.Write("BLOCK", "a file where a folder should be");
    // A file named BLOCK stands where the first level should be, so creation fails at that level.
    EXPECT_FALSE(VODIRMAKE(nullptr, scratch / "BLOCK\\INNER", false));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    const std::string& text = seam.messageBoxes[0].text;
    // The box names the level that failed, BLOCK rather than INNER, and a call stack naming the
    // routine follows it.
    EXPECT_EQ(text.rfind("[VODirMake] Failed creating directory " + scratch / "BLOCK" + " !", 0), 0u) << text;
    EXPECT_NE(text.find("VODIRMAKE"), std::string::npos) << "the call stack names the routine";
}

TEST(FolderMake, RetriesAfterTheOperatorClosedTheBox) {
    RecordingServices seam;
    testing::ScratchFolder scratch;
    const std::string blocker = scratch.Write("BLOCK", "");
    seam.messageBoxScript.push_back([&](const MessageBoxRequest&) {
        ::DeleteFileA(blocker.c_str());  // the operator clears the way meanwhile
        return IDOK;
    });
    // With the last argument true, closing the box leads to one more try. The script removes the
    // blocking file first, so that try succeeds.
    EXPECT_TRUE(DIRMAKE_NOEXIST(nullptr, scratch / "BLOCK\\INNER", true));
    EXPECT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_TRUE(DIREXIST(scratch / "BLOCK\\INNER"));
}

TEST(FolderMake, DriveReadyAsksUntilTheOperatorGivesUp) {
    RecordingServices seam;
    // A bare letter and a letter with a colon are both accepted for a ready drive.
    EXPECT_TRUE(VOISDRIVEREADY(nullptr, "C"));
    EXPECT_TRUE(VOISDRIVEREADY(nullptr, "C:"));
    EXPECT_TRUE(seam.messageBoxes.empty());

    // Yes asks again and No gives up, so two boxes are shown and the call returns false. Yes is
    // the default button.
    seam.AnswerMessageBoxes({IDYES, IDNO});
    EXPECT_FALSE(VOISDRIVEREADY(nullptr, "Q"));
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Drive : Q: is not ready! Try again ?");
    EXPECT_EQ(seam.messageBoxes[0].style & MB_DEFBUTTON2, 0u) << "Yes is the default";
}

}  // namespace
}  // namespace brinsolate
