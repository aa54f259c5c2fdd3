#include "write_wall.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>

namespace brinsolate::tables::testing {
namespace {

struct Wall {
    std::string folder, file;
    int call;
    WriteWall::Kind kind;
    uint64_t room;
    int calls = 0;  // writes to the file so far
    bool standing = false;
    bool freed = false;
    uint64_t wall = 0;  // bytes: of the folder's files (a full disk) or of the file (a size limit)
    int cut = 0;
};
Wall* active = nullptr;

uint64_t FolderBytes(const std::string& folder) {
    uint64_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) bytes += entry.file_size(ec);
    return bytes;
}

// The bytes the write may make it hold at most; UINT64_MAX when there is no wall for it.
uint64_t Limit(int fd) {
    if (!active || active->freed) return UINT64_MAX;
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target);
    if (length <= 0) return UINT64_MAX;
    const std::string path(target, size_t(length));
    const size_t slash = path.find_last_of('/');
    if (path.substr(0, slash) != active->folder) return UINT64_MAX;
    const bool chosen = path.substr(slash + 1) == active->file;
    struct stat st {};
    if (fstat(fd, &st) != 0) return UINT64_MAX;
    const uint64_t size = uint64_t(st.st_size);
    if (!active->standing) {
        if (!chosen || ++active->calls < active->call) return UINT64_MAX;
        active->standing = true;
        active->wall = (active->kind == WriteWall::Kind::FullDisk ? FolderBytes(active->folder) : size) + active->room;
    }
    if (active->kind == WriteWall::Kind::FileSizeLimit) return chosen ? active->wall : UINT64_MAX;
    const uint64_t held = FolderBytes(active->folder);
    return held >= active->wall ? size : size + (active->wall - held);
}

}  // namespace

WriteWall::WriteWall(std::string folder, std::string file, int call, Kind kind, uint64_t room) {
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(folder, ec);
    active = new Wall{ec ? folder : canonical.string(), std::move(file), call, kind, room};
}

WriteWall::~WriteWall() {
    delete active;
    active = nullptr;
}

void WriteWall::Free() { active->freed = true; }

bool WriteWall::Standing() const { return active->standing && !active->freed; }

int WriteWall::Cut() const { return active->cut; }

}  // namespace brinsolate::tables::testing

// Comes before the C library's (and the sanitizer's) in the program's symbol lookup.
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    using Write = ssize_t (*)(int, const void*, size_t, off_t);
    static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite"));
    using brinsolate::tables::testing::active;
    const uint64_t limit = brinsolate::tables::testing::Limit(fd);
    const uint64_t end = uint64_t(offset) + count;
    if (limit == UINT64_MAX || end <= limit) return next(fd, bytes, count, offset);
    struct stat st {};
    // Within the file a write always goes through: only growth meets the wall.
    if (fstat(fd, &st) == 0 && end <= uint64_t(st.st_size)) return next(fd, bytes, count, offset);
    ++active->cut;
    if (limit > uint64_t(offset)) return next(fd, bytes, size_t(limit - uint64_t(offset)), offset);
    errno = active->kind == brinsolate::tables::testing::WriteWall::Kind::FullDisk ? ENOSPC : EFBIG;
    return -1;
}
