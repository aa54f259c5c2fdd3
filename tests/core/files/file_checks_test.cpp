/*
 * Tests the helpers that check whether a file or folder exists, find a file's size and read its
 * last-write time. ScratchFolder supplies temporary files and folders, and RecordingServices
 * captures the one message box, which comes from a missing file's timestamp.
 */
#include "core/files/file_checks.h"

#include <gtest/gtest.h>

#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

// Reads the working folder so the test can show that DIREXIST leaves it unchanged.
std::string CurrentFolder() {
    char folder[MAX_PATH];
    ::GetCurrentDirectoryA(sizeof folder, folder);
    return folder;
}

TEST(FileChecks, FilesAndFoldersExist) {
    testing::ScratchFolder scratch;
    const std::string file = scratch.Write("X.TXT", "abc");
    const std::string plainFolder = scratch / "PLAIN";
    const std::string hiddenFolder = scratch / "HIDDEN";
    ::CreateDirectoryA(plainFolder.c_str(), nullptr);
    ::CreateDirectoryA(hiddenFolder.c_str(), nullptr);
    ::SetFileAttributesA(hiddenFolder.c_str(), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);

    EXPECT_TRUE(VOFILE(file));
    // Only trailing blanks are trimmed; a leading blank makes a different path that is not found.
    EXPECT_TRUE(VOFILE(file + "  ")) << "trailing blanks are ignored";
    EXPECT_FALSE(VOFILE(" " + file)) << "leading blanks make another path";
    EXPECT_FALSE(VOFILE(scratch / "MISSING.TXT"));
    // VOFILE rejects a folder whose attributes are exactly "directory" but accepts a hidden one.
    // So it looks at the whole attribute value, not just the directory bit.
    EXPECT_FALSE(VOFILE(plainFolder)) << "a folder with the directory attribute alone";
    EXPECT_TRUE(VOFILE(hiddenFolder)) << "a folder with one more attribute counts";

    const std::string before = CurrentFolder();
    EXPECT_TRUE(DIREXIST("C:\\"));
    EXPECT_TRUE(DIREXIST(plainFolder));
    // A trailing backslash followed by blanks still names the folder.
    EXPECT_TRUE(DIREXIST(plainFolder + "\\  "));
    EXPECT_FALSE(DIREXIST(file));
    EXPECT_FALSE(DIREXIST(scratch / "MISSING"));
    EXPECT_EQ(CurrentFolder(), before);
    ::SetFileAttributesA(hiddenFolder.c_str(), FILE_ATTRIBUTE_DIRECTORY);
}

// A hidden file still counts for its size. A wildcard gives the size of the first match, and no
// match gives 0.
TEST(FileChecks, SizeOfTheFirstMatchHiddenFilesIncluded) {
    testing::ScratchFolder scratch;
    const std::string hidden = scratch.Write("SECRET.DAT", std::string(1500, 'x'));
    ::SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(VOFILESIZE(hidden), 1500);
    EXPECT_EQ(VOFILESIZE(scratch / "*.DAT"), 1500);
    EXPECT_EQ(VOFILESIZE(scratch / "*.NONE"), 0);
}

TEST(FileChecks, LastWriteTimeAsTheFileSystemStoresIt) {
    RecordingServices seam;
    testing::ScratchFolder scratch;
    const std::string file = scratch.Write("STAMP.TXT", "x");
    HANDLE handle = ::CreateFileA(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The SYSTEMTIME fields are year, month, weekday, day, hour, minute, second and milliseconds,
    // in UTC.
    SYSTEMTIME universal = {2024, 4, 4, 4, 10, 20, 30, 0};
    FILETIME stamp;
    ::SystemTimeToFileTime(&universal, &stamp);
    ASSERT_TRUE(::SetFileTime(handle, nullptr, nullptr, &stamp));
    ::CloseHandle(handle);

    // The first element is the date and the second the time as hhmmss. 10:20:30 becomes 102030,
    // the same clock time set in UTC, so no shift to local time is expected.
    const Array dateTime = VOFILEDATETIME(nullptr, file);
    EXPECT_EQ(dateTime[0].AsDate(), Date::FromYMD(2024, 4, 4));
    EXPECT_EQ(dateTime[1].AsLong(), 102030);
    EXPECT_TRUE(seam.messageBoxes.empty());

    // A missing file gives two zeros and one message box. The box starts with the routine name and
    // path and includes a programmer-information section.
    const Array missing = VOFILEDATETIME(nullptr, scratch / "MISSING.TXT");
    EXPECT_EQ(missing[0], Value(0));
    EXPECT_EQ(missing[1], Value(0));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("VOFileDateTime: Error Opening file: " + scratch / "MISSING.TXT", 0), 0u);
    EXPECT_NE(seam.messageBoxes[0].text.find("PROGRAMMER INFORMATION"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate
