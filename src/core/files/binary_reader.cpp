/*
 * Implements FILEOPEN over a Win32 file handle. The constructor opens an existing file, records
 * its length and rewinds, and every later read and seek goes through that handle by byte offset.
 * Each Win32 call passes through Track, which stores the outcome in one process-wide error code
 * that ISERROR reports, so ISERROR reflects whichever reader ran last. The number readers build on
 * ReadPadded and READSTR, which build on READBLOCK; because READBLOCK, SEEK and GOTO are virtual,
 * a derived reader changes all of them.
 */
#include "core/files/binary_reader.h"

#include <algorithm>

#include "core/boxes/message_boxes.h"

namespace brinsolate {
namespace {

// The error state of the latest file operation of the process.
DWORD lastFileError = 0;

// Keeps the error state of the operation that just ran.
bool Track(BOOL succeeded) {
    // A success clears the code, so ISERROR answers only for the latest call, never for an earlier
    // failure.
    lastFileError = succeeded ? 0 : ::GetLastError();
    return succeeded != FALSE;
}

DWORD AccessOf(std::uint32_t mode) {
    switch (mode & 3) {
        case file_open_mode::kWrite: return GENERIC_WRITE;
        case file_open_mode::kReadWrite: return GENERIC_READ | GENERIC_WRITE;
        default: return GENERIC_READ;
    }
}

DWORD SharingOf(std::uint32_t mode) {
    switch (mode & 0x70) {
        case file_open_mode::kDenyAll: return 0;
        case file_open_mode::kDenyWrite: return FILE_SHARE_READ;
        case file_open_mode::kDenyRead: return FILE_SHARE_WRITE;
        case file_open_mode::kDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default: return FILE_SHARE_READ;  // compatibility mode: others may read
    }
}

}  // namespace

FILEOPEN::FILEOPEN(VOBJECT* oOwner, std::string cFileName, std::uint32_t nMode)
    : owner_(oOwner), fileName_(std::move(cFileName)) {
    handle_.reset(::CreateFileA(fileName_.c_str(), AccessOf(nMode), SharingOf(nMode), nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Track(ISOPEN())) {
        BOXERROR(owner_, "Error opening file " + fileName_);
        return;
    }
    // Seeking 0 from the end answers the length; the second seek returns to the start so reading
    // begins at offset 0.
    size_ = SEEK(0, 2);
    SEEK(0, 0);
}

FILEOPEN::~FILEOPEN() { CLOSE(); }

void FILEOPEN::CLOSE() {
    if (!ISOPEN()) return;
    // Track sees the result of the reset, so a failed close shows in ISERROR.
    Track(handle_.reset());
}

std::int64_t FILEOPEN::Length() const {
    LARGE_INTEGER size;
    return Track(::GetFileSizeEx(handle_.get(), &size)) ? size.QuadPart : -1;
}

bool FILEOPEN::ISEOF() const {
    if (!ISOPEN()) return true;
    const std::int64_t length = Length();
    // An unknown length counts as the end, so a loop that reads until ISEOF stops.
    return length < 0 || POSITION() >= length;
}

bool FILEOPEN::ISERROR() { return lastFileError != 0; }

std::string FILEOPEN::READSTR(std::uint32_t nCount) {
    if (!ISOPEN()) return {};
    // Clamped at 0 so a position past the end gives an empty text rather than a negative count;
    // with length 10, position 7 and nCount 5, it reads 3 bytes.
    const std::int64_t left = std::max<std::int64_t>(0, Length() - POSITION());
    std::string text(static_cast<std::size_t>(std::min<std::int64_t>(nCount, left)), '\0');
    // Shrinks the text to what ReadFile actually delivered.
    text.resize(READBLOCK(text.data(), static_cast<std::uint32_t>(text.size())));
    return text;
}

std::string FILEOPEN::ReadPadded(std::uint32_t nCount) {
    std::string bytes = READSTR(nCount);
    // Only an open reader pads, so a READSTR(2) that gives "A" becomes "A "; a closed reader keeps
    // the empty text, which the number readers turn into 0.
    if (ISOPEN()) bytes.resize(nCount, ' ');
    return bytes;
}

std::int32_t FILEOPEN::READBYTE() {
    unsigned char byte;
    return READBLOCK(&byte, 1) == 1 ? byte : -1;
}

std::uint16_t FILEOPEN::READWORD() {
    const std::string bytes = ReadPadded(2);
    if (bytes.size() < 2) return 0;
    // Low byte first: bytes 0x34 0x12 give 0x1234, and a last byte 0x41 at the end is padded to
    // 0x41 0x20, giving 0x2041.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      static_cast<unsigned char>(bytes[1]) << 8);
}

std::int32_t FILEOPEN::READLONG() {
    const std::string bytes = ReadPadded(4);
    if (bytes.size() < 4) return 0;
    std::uint32_t value = 0;
    // Walks from the highest byte down, shifting each one in: bytes 01 00 00 80 give 0x80000001,
    // which is negative as a signed value.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

std::uint32_t FILEOPEN::READBLOCK(void* pBuffer, std::uint32_t nCount) {
    if (!ISOPEN() || nCount == 0) return 0;
    DWORD read = 0;
    // The count returned is what ReadFile reported, so a failed or short read shows as a smaller
    // count.
    Track(::ReadFile(handle_.get(), pBuffer, nCount, &read, nullptr));
    return read;
}

std::int64_t FILEOPEN::POSITION() const {
    if (!ISOPEN()) return -1;
    LARGE_INTEGER none{}, position{};
    // A move of zero from the current position answers the position without changing it.
    Track(::SetFilePointerEx(handle_.get(), none, &position, FILE_CURRENT));
    return position.QuadPart;
}

std::int64_t FILEOPEN::POSITION(std::int64_t nPosition) {
    // Answers the requested offset even when no file is open or the seek fails.
    if (ISOPEN()) GOTO(nPosition);
    return nPosition;
}

std::int64_t FILEOPEN::SEEK(std::int64_t nOffset, std::uint32_t nOrigin) {
    if (!ISOPEN()) return 0;
    LARGE_INTEGER distance{}, position{};
    distance.QuadPart = nOffset;
    // Any origin other than 1 or 2 counts as from the start.
    const DWORD method = nOrigin == 1 ? FILE_CURRENT : nOrigin == 2 ? FILE_END : FILE_BEGIN;
    // A failed move leaves the pointer where it was, so the current offset is answered instead.
    if (!Track(::SetFilePointerEx(handle_.get(), distance, &position, method))) return POSITION();
    return position.QuadPart;
}

}  // namespace brinsolate
