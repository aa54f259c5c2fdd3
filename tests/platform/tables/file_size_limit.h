// A full disk, natively: while a FileSizeLimit lives no file of this process
// grows past the limit (RLIMIT_FSIZE). As on a full disk, bytes below it can
// be written over and a write that would grow a file is cut short and fails.
// The signal a cut write would raise is ignored, so the write just fails.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>

namespace brinsolate::tables::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(uintmax_t limit) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit cut = old_;
        cut.rlim_cur = rlim_t(limit);
        setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace brinsolate::tables::testing
