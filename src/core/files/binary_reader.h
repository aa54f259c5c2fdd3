// FILEOPEN: reads a file as raw bytes (texts of a given length, bytes,
// little-endian 16- and 32-bit numbers, blocks) with positioning.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/handles.h"

namespace brinsolate {

class VOBJECT;

// Open modes: the access in the low two bits (0 read, 1 write, 2 read and
// write) combined with one sharing flag.
namespace file_open_mode {
inline constexpr std::uint32_t kRead = 0;
inline constexpr std::uint32_t kWrite = 1;
inline constexpr std::uint32_t kReadWrite = 2;
inline constexpr std::uint32_t kDenyAll = 0x10;
inline constexpr std::uint32_t kDenyWrite = 0x20;
inline constexpr std::uint32_t kDenyRead = 0x30;
inline constexpr std::uint32_t kDenyNone = 0x40;
}  // namespace file_open_mode

// A failed open is reported once in an error box owned by `oOwner`; the
// reader then answers as closed. A text read near the end holds only what
// the file still has; numbers read past the end take blanks for the missing
// bytes. Offsets are 64-bit, so files beyond 2 GiB are measured and reached.
// The file is closed by CLOSE() or, at the latest, when the reader goes.
class FILEOPEN {
public:
    FILEOPEN(VOBJECT* oOwner, std::string cFileName,
             std::uint32_t nMode = file_open_mode::kRead | file_open_mode::kDenyNone);
    virtual ~FILEOPEN();
    FILEOPEN(const FILEOPEN&) = delete;
    FILEOPEN& operator=(const FILEOPEN&) = delete;

    void CLOSE();
    bool ISOPEN() const { return static_cast<bool>(handle_); }
    // TRUE at or past the end of the file, and when no file is open.
    bool ISEOF() const;
    // TRUE when the latest file operation of any reader failed.
    static bool ISERROR();

    // nCount characters, or only those the file still holds from the current
    // position (so a count taken from a damaged file allocates no more than
    // the file); the empty text when no file is open.
    std::string READSTR(std::uint32_t nCount);
    // The next byte 0-255; -1 at the end of the file or when none is open.
    std::int32_t READBYTE();
    // Little-endian; bytes missing at the end of the file count as blanks (0x20).
    std::uint16_t READWORD();
    std::int32_t READLONG();
    // Reads up to nCount bytes into pBuffer (at least nCount bytes long);
    // answers how many were read.
    virtual std::uint32_t READBLOCK(void* pBuffer, std::uint32_t nCount);

    // The current offset; -1 when no file is open.
    std::int64_t POSITION() const;
    std::int64_t POSITION(std::int64_t nPosition);
    // The length measured at the open; 0 after a failed open.
    std::int64_t SIZE() const { return size_; }
    const std::string& FILENAME() const { return fileName_; }

    // nOrigin: 0 from the start, 1 from the current position, 2 from the
    // end. Answers the new offset; 0 when no file is open.
    virtual std::int64_t SEEK(std::int64_t nOffset, std::uint32_t nOrigin);
    virtual std::int64_t GOTO(std::int64_t nOffset) { return SEEK(nOffset, 0); }

private:
    std::int64_t Length() const;  // the file's length now; -1 when unknown
    std::string ReadPadded(std::uint32_t nCount);

    VOBJECT* owner_;
    std::string fileName_;
    FileHandle handle_;
    std::int64_t size_ = 0;
};

}  // namespace brinsolate
