/*
 * Checks that ProgramFolder is ProgramFilePath cut after its last backslash, keeping that
 * backslash, and that the file exists and is not a directory.
 */
#include <gtest/gtest.h>

#include "core/system/program_path.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

TEST(ProgramPath, NamesTheRunningProgramAndItsFolder) {
    const std::string file = ProgramFilePath();
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(file.substr(0, folder.size()), folder);
    EXPECT_EQ(file.find('\\', folder.size()), std::string::npos) << "the folder ends at the last backslash";
    const DWORD attributes = ::GetFileAttributesA(file.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << file;
    EXPECT_FALSE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
}  // namespace brinsolate
