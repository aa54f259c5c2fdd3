// Saving a screen picture under the operator's file name, through the seam's
// Save-As dialog and boxes, onto the real file system.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/settings/global_settings.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "windows/capture/save_screen.h"
#include "windows/capture/screen_capture.h"

namespace brinsolate {
namespace {

// If the file is missing or shorter than two bytes, the read fails and an empty string is
// returned.
std::string FileStart(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(2, '\0');
    file.read(bytes.data(), 2);
    return file ? bytes : std::string();
}

// Language 2 is set before each test. The recording seam records save dialogs and boxes for the
// fixture's lifetime. The expected file lies in a scratch folder.
class SaveScreen : public ::testing::Test {
protected:
    SaveScreen() { LANGUAGESET(2); }

    RecordingServices seam;
    const testing::ScratchFolder folder{"save_screen"};
    const std::string saved = folder / "save_screen_test.JPG";
};

TEST_F(SaveScreen, CancelWritesNothingAndSaysNothing) {
    // With no file chosen, the seam cancels the dialog; SAVESCREENTOJPG still returns true.
    EXPECT_TRUE(SAVESCREENTOJPG(nullptr, nullptr));
    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    EXPECT_EQ(seam.saveDialogs[0].fileName, "20240404.JPG");  // the seam's today
    EXPECT_EQ(seam.saveDialogs[0].caption, "Fillup file name");
    EXPECT_EQ(seam.saveDialogs[0].flags, static_cast<std::uint32_t>(OFN_NONETWORKBUTTON | OFN_ENABLESIZING));
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(SaveScreen, WritesTheJpegUnderTheChosenNameAndConfirms) {
    {
        // An older file under the target name must be overwritten, which the check of its first
        // bytes shows.
        std::ofstream old(saved, std::ios::binary);
        old << "an older file of that name";
    }
    // The chosen .png name is saved as .JPG, so the result is the expected file.
    seam.ChooseFile(folder / "save_screen_test.png");
    EXPECT_TRUE(SAVESCREENTOJPG(nullptr, nullptr));

    EXPECT_EQ(FileStart(saved), "\xFF\xD8");
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Successfully");
    EXPECT_EQ(seam.messageBoxes[0].text, "File: " + saved + " created !");
}

// Language 1 switches the captions and texts. A picture passed in must still be valid afterwards:
// GetObjectA succeeds and reports width 32.
TEST_F(SaveScreen, GivenPictureStaysTheCallers) {
    LANGUAGESET(1);
    const BitmapHandle picture = COPYSCREENTOBITMAP(0, 0, 32, 16);
    seam.ChooseFile(folder / "save_screen_test");
    EXPECT_TRUE(SAVESCREENTOJPG(nullptr, picture.get()));

    ::BITMAP info{};
    EXPECT_TRUE(::GetObjectA(picture.get(), sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(FileStart(saved), "\xFF\xD8");
    EXPECT_EQ(seam.saveDialogs.at(0).caption, "Isikan nama file");
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Berhasil");
    EXPECT_EQ(seam.messageBoxes[0].text, "File: " + saved + " berhasil dibuat !");
}

TEST_F(SaveScreen, FileThatCannotBeWrittenIsReportedNotConfirmed) {
    // The folder does not exist, so writing fails. The box shows the error icon instead of the
    // confirmation, and the call still returns true.
    seam.ChooseFile("Z:\\no\\such\\folder\\shot.jpg");
    EXPECT_TRUE(SAVESCREENTOJPG(nullptr, nullptr));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].caption, "Successfully");
    EXPECT_EQ(seam.messageBoxes[0].text, "File: Z:\\no\\such\\folder\\shot.jpg could not be created !");
    EXPECT_NE(seam.messageBoxes[0].style & MB_ICONHAND, 0u);
}

}  // namespace
}  // namespace brinsolate
