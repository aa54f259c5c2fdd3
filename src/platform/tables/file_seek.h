// 64-bit positions in C streams: fseek and ftell take a long, which is 32 bits on Windows.
#pragma once

#include <cstdint>
#include <cstdio>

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

}  // namespace brinsolate::tables
