// The single-instance lock in the program's folder (a folder on drive C:,
// see from_drive_c.sh).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/win32/handles.h"
#include "shell/startup/lock_file.h"

namespace brinsolate {
namespace {

// Reads the whole file in binary, so line-break bytes are kept as they are.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// With share mode 0 the open succeeds only while no other handle is open on the file.
FileHandle OpenExclusively(const std::string& file) {
    return FileHandle(
        ::CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

class LockFile : public ::testing::Test {
protected:
    void SetUp() override { ::DeleteFileA(AppLockFileName().c_str()); }
    void TearDown() override {
        // Closes the lock even if a test left it open, so the file can be deleted.
        APPLOCKFILECLOSE();
        ::DeleteFileA(AppLockFileName().c_str());
    }
};

TEST_F(LockFile, IsMadeWith34BytesAndHeldExclusively) {
    ASSERT_TRUE(APPLOCKFILEOPEN());
    EXPECT_FALSE(OpenExclusively(AppLockFileName())) << "the lock is not held";
    // Held so tightly that even an open sharing both read and write is refused.
    EXPECT_FALSE(FileHandle(::CreateFileA(AppLockFileName().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)))
        << "others may still read it";
    APPLOCKFILECLOSE();
    EXPECT_TRUE(OpenExclusively(AppLockFileName())) << "the lock is not released";
    // The file the lock makes is 34 bytes long and contains no line break.
    EXPECT_EQ(Contents(AppLockFileName()).size(), 34u);
    EXPECT_EQ(Contents(AppLockFileName()).find_first_of("\r\n"), std::string::npos);
}

TEST_F(LockFile, AnExistingFileIsNeverRewritten) {
    // A file that already exists before the lock is taken.
    std::ofstream(AppLockFileName(), std::ios::binary) << "made by an older copy";
    ASSERT_TRUE(APPLOCKFILEOPEN());
    APPLOCKFILECLOSE();
    // Opening the lock keeps the existing content as it was.
    EXPECT_EQ(Contents(AppLockFileName()), "made by an older copy");
}

TEST_F(LockFile, IsRefusedWhileSomeoneElseHoldsIt) {
    ASSERT_TRUE(APPLOCKFILEOPEN());
    APPLOCKFILECLOSE();
    FileHandle other = OpenExclusively(AppLockFileName());
    ASSERT_TRUE(other);
    // The lock is refused while another handle holds the file exclusively.
    EXPECT_FALSE(APPLOCKFILEOPEN());
    other.reset();
    EXPECT_TRUE(APPLOCKFILEOPEN()) << "the lock is free again";
}

TEST_F(LockFile, ADeletedFileIsMadeAgain) {
    ASSERT_TRUE(APPLOCKFILEOPEN());
    APPLOCKFILECLOSE();
    ASSERT_TRUE(::DeleteFileA(AppLockFileName().c_str()));
    ASSERT_TRUE(APPLOCKFILEOPEN());
    APPLOCKFILECLOSE();
    // A deleted lock file is made anew, again with 34 bytes.
    EXPECT_EQ(Contents(AppLockFileName()).size(), 34u);
}

}  // namespace
}  // namespace brinsolate
