// A full disk or a file size limit met at a chosen write, natively: from the
// `call`-th positioned write (pwrite: every write of the engine to a table,
// memo file or bag natively) to the file `file` of `folder` on, a write that
// would grow a file past the wall is cut short at the wall and fails, as the
// system cuts it: the bytes that fit are written, the rest refused (ENOSPC on
// a full disk, EFBIG past a file size limit). Writes within a file always go
// through. On a full disk the wall is the bytes the folder's files held at
// that write plus `room`, whichever file grows (cutting a file frees room,
// and other programs' writes take it); under a file size limit it is that
// file's size at that write plus `room`, for that file alone. Free() takes
// the wall away (the disk is freed). One WriteWall at a time; the program's
// own pwrite stands before the C library's, so refused_writes.cpp, which
// does the same, is not linked beside it.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate::tables::testing {

class WriteWall {
public:
    enum class Kind { FullDisk, FileSizeLimit };

    WriteWall(std::string folder, std::string file, int call, Kind kind, uint64_t room);
    ~WriteWall();
    WriteWall(const WriteWall&) = delete;
    WriteWall& operator=(const WriteWall&) = delete;

    void Free();
    // The wall stands: the chosen write was made, and the disk is not freed.
    bool Standing() const;
    // Writes cut short or refused so far.
    int Cut() const;
};

}  // namespace brinsolate::tables::testing
