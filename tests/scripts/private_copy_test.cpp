// The Windows tests' command runs each test program from a copy of its build
// folder of the run's own (scripts/run-from-private-copy.sh): what a program
// writes beside itself, as the program does its error log, and what a test
// changes there never reaches the build folder that another run of the same
// build runs from, and the build's own files beside the program are there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/system/program_path.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

// The build folder of this test program, seen through Wine's drive Z: (the host's root).
const std::string kBuildFolder = std::string("Z:") + BRI_BUILD_FOLDER + "\\";

bool Exists(const std::string& file) { return ::GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(PrivateCopy, WhatTheProgramWritesBesideItselfStaysOutOfTheBuildFolder) {
    const std::string name = "beside_" + std::to_string(::GetCurrentProcessId()) + ".log";
    std::ofstream(ProgramFolder() + name) << "this run's";
    ASSERT_TRUE(Exists(ProgramFolder() + name));
    EXPECT_FALSE(Exists(kBuildFolder + name)) << "the program runs from its build folder " << ProgramFolder();
    ::DeleteFileA((ProgramFolder() + name).c_str());
}

TEST(PrivateCopy, TheCopyHoldsWhatTheBuildPutBesideTheProgram) {
    ASSERT_TRUE(Exists(kBuildFolder + "QZXLS.TEM"));
    EXPECT_TRUE(Exists(ProgramFolder() + "QZXLS.TEM"));
    ASSERT_TRUE(::SetFileAttributesA((ProgramFolder() + "QZXLS.TEM").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(::GetFileAttributesA((kBuildFolder + "QZXLS.TEM").c_str()) & FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesA((ProgramFolder() + "QZXLS.TEM").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace brinsolate
