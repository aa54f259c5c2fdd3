/*
 * Tests deleting and copying files, including what happens when a file is locked, when an
 * overwrite is refused and when disk space runs short. The fixture sets language 2 so texts are
 * English. RecordingServices records message boxes and exit codes and can answer boxes by script.
 * LockedFile holds a file open so that delete and overwrite fail until it is released.
 * RecordedMessageWindow swaps in a retry-window factory to count how often the window is opened
 * and closed and to capture each message it shows.
 */
#include <gtest/gtest.h>

#include "core/files/file_checks.h"
#include "core/files/file_copy.h"
#include "core/files/file_erase.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/testing/recording_services.h"
#include "locked_file.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

class EnglishTexts : public ::testing::Test {
protected:
    // LANGUAGESET changes a global setting, so each test starts back in English even if an earlier
    // one switched language.
    EnglishTexts() { LANGUAGESET(2); }
    RecordingServices seam;
    testing::ScratchFolder scratch;
};

using FileErase = EnglishTexts;
using FileCopy = EnglishTexts;

// Records what the retry message window showed and whether it was closed.
struct RecordedMessageWindow {
    std::vector<std::string> texts;
    // These count windows built and destroyed. One window per retry run means opened and closed
    // both end at 1.
    int opened = 0;
    int closed = 0;

    RecordedMessageWindow() {
        // The factory builds a window that writes into this record, so the record must outlive
        // every window it makes.
        SetRetryMessageWindowFactory([this](VOBJECT*) {
            struct Window : RetryMessageWindow {
                RecordedMessageWindow* record;
                explicit Window(RecordedMessageWindow* r) : record(r) { ++record->opened; }
                ~Window() override { ++record->closed; }
                void SetMessage(const std::string& text) override { record->texts.push_back(text); }
            };
            return std::make_unique<Window>(this);
        });
    }
    // Clearing the factory keeps later tests from reaching a destroyed record through the captured
    // this.
    ~RecordedMessageWindow() { SetRetryMessageWindowFactory(nullptr); }
};

TEST_F(FileErase, DeletesOrReportsInTheUsersLanguage) {
    // A file that is not there counts as erased, and no box is shown.
    EXPECT_TRUE(VOFERASE(nullptr, scratch / "NEVER.TXT")) << "a missing file is no failure";
    const std::string file = scratch.Write("GONE.TXT", "x");
    EXPECT_TRUE(VOFERASE(nullptr, file));
    EXPECT_FALSE(VOFILE(file));
    EXPECT_TRUE(seam.messageBoxes.empty());

    const std::string locked = scratch.Write("LOCKED.TXT", "x");
    testing::LockedFile hold(locked);
    EXPECT_FALSE(VOFERASE(nullptr, locked));
    // The same locked file gives a second box with the same meaning in language 1's texts.
    LANGUAGESET(1);
    EXPECT_FALSE(VOFERASE(nullptr, locked));
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("[VOFErase] Cannot delete file : " + locked +
                                                  " !\r\nStill using by system/accessed by somebody else!\r\n",
                                              0),
              0u);
    EXPECT_EQ(seam.messageBoxes[1].text.rfind("[VOFErase] Tidak bisa hapus file : " + locked +
                                                  " !\r\nMasih digunakan oleh sistem/diakses oleh orang lain!\r\n",
                                              0),
              0u);
}

TEST_F(FileErase, GivesUpAfterTheTriesWithoutEndingTheProgram) {
    RecordedMessageWindow window;
    const std::string locked = scratch.Write("R_PAYTOP.CDX", "x");
    testing::LockedFile hold(locked);
    bool erased = true;
    // With one try, VOFERASEEX returns false and shows one box. The retry window reports try 1 and
    // is closed, and no exit code is recorded.
    EXPECT_NO_THROW(erased = VOFERASEEX(nullptr, locked, 1));
    EXPECT_FALSE(erased);
    EXPECT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(window.texts,
              std::vector<std::string>{"VOFEraseEx Trying Delete File : \r\n" + locked + "\r\nTrying: 1 Time(s) !"});
    EXPECT_EQ(window.closed, 1);
    EXPECT_TRUE(seam.exitCodes.empty());
}

TEST_F(FileErase, TriesAgainUntilTheFileIsFree) {
    RecordedMessageWindow window;
    const std::string locked = scratch.Write("R_PAYTOP.CDX", "x");
    testing::LockedFile hold(locked);
    // The first failure's box is answered OK. The script then releases the lock while the second
    // failure's box is up, so the third try deletes the file. One window is updated after each
    // failure.
    seam.AnswerMessageBoxes({IDOK});
    seam.messageBoxScript.push_back([&](const MessageBoxRequest&) {
        hold.Release();  // the other user lets go during the second failure
        return IDOK;
    });
    EXPECT_TRUE(VOFERASEEX(nullptr, locked, 50));
    EXPECT_FALSE(VOFILE(locked));
    EXPECT_EQ(seam.messageBoxes.size(), 2u);
    ASSERT_EQ(window.texts.size(), 2u);
    EXPECT_NE(window.texts[1].find("Trying: 2 Time(s) !"), std::string::npos);
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.closed, 1);
}

TEST_F(FileCopy, CopiesAndOverwritesWithoutAQuestionWhenAsked) {
    const std::string source = scratch.Write("SOURCE.TXT", "new");
    const std::string target = scratch.Write("TARGET.TXT", "old");
    // With the last argument false, an existing target is replaced without any box.
    EXPECT_TRUE(VOFCOPY(nullptr, source, target, false, false));
    EXPECT_EQ(testing::ScratchFolder::Read(target), "new");
    EXPECT_TRUE(seam.messageBoxes.empty());

    EXPECT_TRUE(VOFCOPY(nullptr, source, scratch / "SHELL.TXT", true, true));
    EXPECT_EQ(testing::ScratchFolder::Read(scratch / "SHELL.TXT"), "new");
    // VOSHCOPY copies to a new target just as well.
    EXPECT_TRUE(VOSHCOPY(source, scratch / "DIRECT.TXT", false));
    EXPECT_EQ(testing::ScratchFolder::Read(scratch / "DIRECT.TXT"), "new");
}

TEST_F(FileCopy, RefusalsLeaveTheTargetInPlace) {
    const std::string source = scratch.Write("SOURCE.TXT", "new");
    const std::string target = scratch.Write("TARGET.TXT", "old");

    EXPECT_FALSE(VOFCOPY(nullptr, scratch / "MISSING.TXT", target, false, false));
    EXPECT_EQ(
        seam.messageBoxes.back().text.rfind("[VOFCopy] File source missing : " + scratch / "MISSING.TXT" + " !", 0),
        0u);

    // With the last argument true, an existing target raises a question. Answering No keeps the
    // target and the call returns false.
    seam.AnswerMessageBoxes({IDNO});
    EXPECT_FALSE(VOFCOPY(nullptr, source, target, false, true));
    EXPECT_EQ(seam.messageBoxes.back().text,
              "Same file name found in the destination folder !\r\n" + target + "\r\nOverwrite it ?");
    EXPECT_NE(seam.messageBoxes.back().style & MB_DEFBUTTON2, 0u) << "No is the default";

    // While the target is held open the copy fails, and the target keeps its old text.
    testing::LockedFile hold(target);
    EXPECT_FALSE(VOFCOPY(nullptr, source, target, false, false));
    hold.Release();
    EXPECT_EQ(testing::ScratchFolder::Read(target), "old");
}

// DiskSpaceRefusal gives a refusal unless free space is strictly greater than the space required.
// Both amounts are shown in whole KB by integer division: 1023 becomes 0 and 5000 becomes 4.
TEST(DiskSpace, AnEqualAmountIsNotEnough) {
    EXPECT_EQ(DiskSpaceRefusal('D', 2048, 2048),
              "[VOFCopy] Disk Space (Drive: D) is not enough !\r\nSpace Left: 2 KB\r\nSpace Required: 2 KB");
    EXPECT_EQ(DiskSpaceRefusal('C', 1023, 5000),
              "[VOFCopy] Disk Space (Drive: C) is not enough !\r\nSpace Left: 0 KB\r\nSpace Required: 4 KB");
    EXPECT_FALSE(DiskSpaceRefusal('C', 2049, 2048).has_value());
}

}  // namespace
}  // namespace brinsolate
