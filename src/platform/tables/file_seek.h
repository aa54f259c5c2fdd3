// 64-bit positions and sizes of C streams: fseek and ftell take a long, which is 32 bits on Windows.
#pragma once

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

}  // namespace brinsolate::tables
