// The program's work folders: made when missing, left alone when there.
#include <gtest/gtest.h>

#include <string>

#include "additions_dialogs.h"
#include "core/files/folder_make.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate::test {
namespace {

bool IsFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(CheckAppDir, MakesTheMissingWorkFoldersAndLeavesExistingOnes) {
    const testing::ScratchFolder folder("appdir");
    const std::string& root = folder.Path();
    char previousFolder[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previousFolder);
    ::SetCurrentDirectoryA(root.c_str());  // the photo folder is named relative to it
    ::CreateDirectoryA("Photos", nullptr);
    const std::string previousWorkstation = CDIRWORKSTATION;
    DIR_WORKSTATION_SET(root + "\\Temp_Pay");

    RecordingServices seam;
    WINMEMBERS window;
    ASSERT_TRUE(window.Open(nullptr));
    EXPECT_TRUE(CHECKAPPDIR(&window));
    EXPECT_TRUE(IsFolder(root + "\\Temp_Pay"));
    EXPECT_TRUE(IsFolder(root + "\\Temp_Pay\\Rep_DB"));
    EXPECT_TRUE(CHECKAPPDIR(&window)) << "all there: nothing to do";
    EXPECT_TRUE(seam.messageBoxes.empty());

    DIR_WORKSTATION_SET(previousWorkstation);
    ::SetCurrentDirectoryA(previousFolder);  // before the folder goes
}

}  // namespace
}  // namespace brinsolate::test
