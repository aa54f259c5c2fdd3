/*
 * For tests, fails chosen positioned writes with EIO: RefusedWrites installs a global refusal, and
 * the pwrite below names each descriptor's file through /proc/self/fd, asks the refusal's
 * predicate, then either forwards to the next pwrite or returns -1, counting the refusal.
 */
#include "refused_writes.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace brinsolate::tables::testing {
namespace {

struct Refusal {
    std::function<bool(const std::string&, uint64_t)> refuse;
    bool landing = false;
    int refused = 0;
};
// Null outside a RefusedWrites lifetime, so pwrite then lets every write through.
Refusal* active = nullptr;

bool Refuses(int fd, uint64_t offset) {
    if (!active) return false;
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target);
    if (length <= 0) return false;
    const std::string path(target, size_t(length));
    // The predicate sees only the part after the last slash: "/tmp/x/MEMBER.CDX" gives
    // "MEMBER.CDX".
    if (!active->refuse(path.substr(path.find_last_of('/') + 1), offset)) return false;
    ++active->refused;
    return true;
}

}  // namespace

RefusedWrites::RefusedWrites(std::function<bool(const std::string&, uint64_t)> refuse, bool landing) {
    active = new Refusal{std::move(refuse), landing};
}

RefusedWrites::~RefusedWrites() {
    delete active;
    active = nullptr;
}

int RefusedWrites::Refused() const { return active->refused; }

}  // namespace brinsolate::tables::testing

// Comes before the C library's (and the sanitizer's) in the program's symbol lookup.
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    using Write = ssize_t (*)(int, const void*, size_t, off_t);
    // Resolved once, on the first call, to the pwrite that follows this one in symbol lookup.
    static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite"));
    if (brinsolate::tables::testing::Refuses(fd, uint64_t(offset))) {
        // With landing, the bytes reach the file, yet the caller still sees the failure.
        if (brinsolate::tables::testing::active->landing) next(fd, bytes, count, offset);
        errno = EIO;
        return -1;
    }
    return next(fd, bytes, count, offset);
}
