// 64-bit positions and sizes of C streams: fseek and ftell take a long, which is 32 bits on Windows.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace brinsolate::tables {

inline int Seek64(std::FILE* f, uint64_t offset, int origin) {
#ifdef _WIN32
    return _fseeki64(f, int64_t(offset), origin);
#else
    return fseeko(f, off_t(offset), origin);
#endif
}

inline int64_t Tell64(std::FILE* f) {
#ifdef _WIN32
    return _ftelli64(f);
#else
    return ftello(f);
#endif
}

// Cuts the stream's file to `size` bytes through its own handle (flush first); 0 when done.
inline int Truncate64(std::FILE* f, uint64_t size) {
#ifdef _WIN32
    return _chsize_s(_fileno(f), int64_t(size));
#else
    return ftruncate(fileno(f), off_t(size));
#endif
}

// Reads up to `count` bytes at `offset` of the stream's file; answers the
// count read (0 on an error). Outside Windows one call that reads just these
// bytes, past the stream's buffer: a seek followed by a buffered read costs
// two system calls and a 4 KB refill, and the buffer may hold what another
// program has written over since. On Windows the seek drops the buffer.
inline size_t ReadAt(std::FILE* f, uint64_t offset, char* bytes, size_t count) {
#ifdef _WIN32
    if (Seek64(f, offset, SEEK_SET) != 0) return 0;
    return std::fread(bytes, 1, count, f);
#else
    const ssize_t read = ::pread(fileno(f), bytes, count, off_t(offset));
    return read < 0 ? 0 : size_t(read);
#endif
}

// Writes the bytes at `offset` of the stream's file and hands them to the
// system; the stream must hold no buffered writes. 0 when done.
inline int WriteAt(std::FILE* f, uint64_t offset, const char* bytes, size_t count) {
#ifdef _WIN32
    return Seek64(f, offset, SEEK_SET) == 0 && std::fwrite(bytes, 1, count, f) == count && std::fflush(f) == 0 ? 0 : -1;
#else
    // One call: a seek on a stream costs a seek, a read of the block up to the
    // offset, and the write at the flush.
    while (count > 0) {
        const ssize_t written = ::pwrite(fileno(f), bytes, count, off_t(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return -1;
        bytes += written;
        offset += uint64_t(written);
        count -= size_t(written);
    }
    return 0;
#endif
}

}  // namespace brinsolate::tables
