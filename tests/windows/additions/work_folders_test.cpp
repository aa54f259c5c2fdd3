// The program's work folders: made when missing, left alone when there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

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

// Works in a folder and in a workstation folder until it goes, then where
// it worked before, also after a failed assertion: the later tests must not
// run in a scratch folder, which could not be removed while they do.
class WorkingIn {
public:
    WorkingIn(const std::string& folder, const std::string& workstation)
        : previousFolder_(std::filesystem::current_path()), previousWorkstation_(CDIRWORKSTATION) {
        std::filesystem::current_path(folder);
        DIR_WORKSTATION_SET(workstation);
    }
    ~WorkingIn() {
        DIR_WORKSTATION_SET(previousWorkstation_);
        std::error_code ignored;
        std::filesystem::current_path(previousFolder_, ignored);
    }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    std::filesystem::path previousFolder_;
    std::string previousWorkstation_;
};

TEST(CheckAppDir, MakesTheMissingWorkFoldersAndLeavesExistingOnes) {
    const testing::ScratchFolder folder("appdir");
    const std::string& root = folder.Path();
    const WorkingIn working(root, root + "\\Temp_Pay");  // the photo folder is named relative to the current one
    ::CreateDirectoryA("Photos", nullptr);

    RecordingServices seam;
    WINMEMBERS window;
    ASSERT_TRUE(window.Open(nullptr));
    EXPECT_TRUE(CHECKAPPDIR(&window));
    EXPECT_TRUE(IsFolder(root + "\\Temp_Pay"));
    EXPECT_TRUE(IsFolder(root + "\\Temp_Pay\\Rep_DB"));
    EXPECT_TRUE(CHECKAPPDIR(&window)) << "all there: nothing to do";
    EXPECT_TRUE(seam.messageBoxes.empty());
}

}  // namespace
}  // namespace brinsolate::test
