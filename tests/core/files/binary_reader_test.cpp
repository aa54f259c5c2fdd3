/*
 * Tests FILEOPEN, a reader whose open measures the file size. After that, each read moves a shared
 * position and stops at the end of the file, and a failed open leaves every call answering as if
 * closed. RecordingServices captures message boxes instead of showing them, and ScratchFolder
 * supplies temporary files. Numbers are read little-endian: a short end is padded with blanks for
 * numbers but simply cut short for strings. ISERROR is asked of the class rather than of a reader.
 * For SEEK, origin 0 counts from the start, 1 from the current position and 2 from the end.
 */
#include "core/files/binary_reader.h"

#include <gtest/gtest.h>

#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

// A missing file shows one message box naming the path. Every later call then gives its closed
// answer: size 0, position -1, an empty string, byte -1, seek 0 and end-of-file true.
TEST(BinaryReader, AMissingFileIsReportedAndAnswersAsClosed) {
    RecordingServices seam;
    testing::ScratchFolder folder;
    const std::string missing = folder / "missing.bin";
    FILEOPEN reader(nullptr, missing);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Error opening file " + missing);
    EXPECT_FALSE(reader.ISOPEN());
    EXPECT_TRUE(FILEOPEN::ISERROR());
    EXPECT_EQ(reader.SIZE(), 0);
    EXPECT_EQ(reader.POSITION(), -1);
    EXPECT_EQ(reader.READSTR(4), "");
    EXPECT_EQ(reader.READBYTE(), -1);
    EXPECT_EQ(reader.SEEK(2, 0), 0);
    EXPECT_TRUE(reader.ISEOF());
}

TEST(BinaryReader, ReadsLittleEndianNumbersBytesAndTexts) {
    RecordingServices seam;
    testing::ScratchFolder folder;
    FILEOPEN reader(nullptr, folder.Write("three.bin", std::string("\x01\x02\x03", 3)));
    ASSERT_TRUE(reader.ISOPEN());
    EXPECT_EQ(reader.SIZE(), 3);
    // The bytes 01 02 read as a little-endian word give 0x0201, which is 513.
    EXPECT_EQ(reader.READWORD(), 513);
    EXPECT_FALSE(reader.ISEOF());
    EXPECT_EQ(reader.READBYTE(), 3);
    // At the end READBYTE returns -1, so it never clashes with a real 0 byte.
    EXPECT_EQ(reader.READBYTE(), -1);
    EXPECT_TRUE(reader.ISEOF());

    EXPECT_EQ(reader.GOTO(0), 0);
    EXPECT_EQ(reader.READSTR(2), std::string("\x01\x02", 2));
    EXPECT_EQ(reader.READSTR(5), std::string("\x03", 1)) << "only what the file still holds";
    EXPECT_EQ(reader.POSITION(), 3);
    EXPECT_EQ(reader.READSTR(5), "");
    EXPECT_TRUE(seam.messageBoxes.empty());
}

// A huge count must be capped by what is left in the file. From position 2 of "abcdef" only the 4
// bytes "cdef" remain.
TEST(BinaryReader, ACountFromADamagedFileReadsNoMoreThanTheFile) {
    testing::ScratchFolder folder;
    FILEOPEN reader(nullptr, folder.Write("count.bin", "abcdef"));
    reader.GOTO(2);
    // A length field of 0xFFFFFFFF must neither allocate 4 GiB nor fail.
    EXPECT_EQ(reader.READSTR(0xFFFFFFFFu), "cdef");
    EXPECT_TRUE(reader.ISEOF());
    reader.GOTO(100);  // past the end
    // A position past the end reads an empty string rather than failing.
    EXPECT_EQ(reader.READSTR(0x7FFFFFFFu), "");
}

// A sparse file just over 3 GiB checks that sizes, seeks and positions above 2^31 are not cut to
// 32 bits. Only the last five bytes are written.
TEST(BinaryReader, OffsetsBeyondTwoGibibytesKeepAllTheirBits) {
    testing::ScratchFolder folder;
    const std::string path = folder / "big.bin";
    constexpr std::int64_t kSize = (std::int64_t(3) << 30) + 5;  // sparse: nothing is written but the tail
    {
        HANDLE file =
            ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER at{};
        at.QuadPart = kSize - 5;
        DWORD written = 0;
        const bool made =
            ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ::WriteFile(file, "tail!", 5, &written, nullptr);
        ::CloseHandle(file);
        ASSERT_TRUE(made);
    }
    FILEOPEN reader(nullptr, path);
    EXPECT_EQ(reader.SIZE(), kSize);
    // Origin 2 counts from the end, so -5 lands on the first byte of "tail!".
    EXPECT_EQ(reader.SEEK(-5, 2), kSize - 5);
    EXPECT_EQ(reader.POSITION(), kSize - 5);
    EXPECT_EQ(reader.READSTR(0xFFFFFFFFu), "tail!");
    EXPECT_EQ(reader.POSITION(std::int64_t(1) << 31), std::int64_t(1) << 31);
    EXPECT_EQ(reader.POSITION(), std::int64_t(1) << 31);
    // Bytes inside the unwritten sparse range read as 0 and do not signal the end of the file.
    EXPECT_EQ(reader.READBYTE(), 0);
    EXPECT_FALSE(reader.ISEOF());
}

// READLONG is a signed 32-bit read and READWORD an unsigned 16-bit one. For example, a lone 01
// byte is padded with 0x20 blanks, giving 0x20202001 and 0x2001.
TEST(BinaryReader, NumbersKeepTheirSignAndBlanksFillAShortEnd) {
    testing::ScratchFolder folder;
    const struct {
        std::string bytes;
        std::int32_t asLong;
        std::uint16_t asWord;
    } cases[] = {
        {std::string("\xFF\xFF\xFF\xFF", 4), -1, 65535},
        {std::string("\x00\x00\x00\x80", 4), INT32_MIN, 0},
        {std::string("\x01", 1), 0x20202001, 0x2001},  // missing bytes count as blanks
    };
    for (const auto& c : cases) {
        FILEOPEN reader(nullptr, folder.Write("n.bin", c.bytes));
        EXPECT_EQ(reader.READLONG(), c.asLong) << c.bytes.size();
        reader.GOTO(0);
        EXPECT_EQ(reader.READWORD(), c.asWord) << c.bytes.size();
    }
}

// Blanks, tabs, line ends and NUL come back as their byte codes; nothing is trimmed.
TEST(BinaryReader, BytesThatLookBlankAreStillBytes) {
    testing::ScratchFolder folder;
    FILEOPEN reader(nullptr, folder.Write("blank.bin", std::string(" \t\r\n\0", 5)));
    for (int expected : {32, 9, 13, 10, 0}) EXPECT_EQ(reader.READBYTE(), expected);
    EXPECT_EQ(reader.READBYTE(), -1);
}

TEST(BinaryReader, PositionsAndReadsBlocks) {
    testing::ScratchFolder folder;
    FILEOPEN reader(nullptr, folder.Write("abc.bin", "abcdef"));
    EXPECT_EQ(reader.POSITION(2), 2);
    EXPECT_EQ(reader.POSITION(), 2);
    // From position 2, SEEK(1, 1) moves 1 ahead to 3. SEEK(-2, 2) then goes 2 back from size 6 to
    // 4.
    EXPECT_EQ(reader.SEEK(1, 1), 3);
    EXPECT_EQ(reader.SEEK(-2, 2), 4);
    char block[8] = {};
    // READBLOCK returns the count it actually read: only 2 of the 8 asked for remain from position
    // 4.
    EXPECT_EQ(reader.READBLOCK(block, 8), 2u);
    EXPECT_STREQ(block, "ef");
    EXPECT_EQ(reader.READBLOCK(block, 0), 0u);
    EXPECT_FALSE(FILEOPEN::ISERROR());

    // After CLOSE, the position is -1 and reads return 0. SIZE still keeps the value measured when
    // the file was opened.
    reader.CLOSE();
    EXPECT_FALSE(reader.ISOPEN());
    EXPECT_EQ(reader.POSITION(), -1);
    EXPECT_EQ(reader.READBLOCK(block, 8), 0u);
    EXPECT_EQ(reader.SIZE(), 6);  // measured at the open
}

// The reader's open must let writers share the file. A writer opening for write with read and
// write sharing succeeds while the reader is still open.
TEST(BinaryReader, SharesTheFileWithWritersByDefault) {
    testing::ScratchFolder folder;
    const std::string path = folder.Write("shared.bin", "12");
    FILEOPEN reader(nullptr, path);
    HANDLE writer = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(writer, INVALID_HANDLE_VALUE);
    ::CloseHandle(writer);
}

}  // namespace
}  // namespace brinsolate
